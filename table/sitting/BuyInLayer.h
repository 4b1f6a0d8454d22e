#pragma once

#include "core/Prelude.h"
#include "table/sitting/BringInDialog.h"

namespace morvo {

/// The buy-in chosen when sitting down; the table controller turns it into "sit %d %lld".
class BuyInParam : public Object {
public:
    static Ref<BuyInParam> create() { return make<BuyInParam>(); }

    Money amount = 0;
    bool autoBuyIn = true;
    /// The server seat.
    int sitPos = -1;
};

/// Confirmed with the choice, or cancelled with no object.
inline constexpr Notification<BuyInParam> BuyInDone{"NotifyBuyInDone"};

/// The dialog of sitting down: how much to bring to the table, and whether to bring in again by itself.
class BuyInLayer : public Creatable<BuyInLayer, BringInDialog> {
public:
    /// While a node with this tag is on the running scene, no second dialog opens.
    static constexpr int kTag = 8799;
    /// Its place on the table scene.
    static constexpr int kZOrder = INT_MIN + 2;

    bool init();

    virtual int getSitPos() const { return sitPos_; }
    virtual void setSitPos(int seat) { sitPos_ = seat; }

    void menuItemGoBuyIn();
    /// The close button, the back key and a tap outside: cancelled.
    void closeDialog() override;

protected:
    void confirm() override { menuItemGoBuyIn(); }

private:
    int sitPos_ = -1;
};

}  // namespace morvo
