#pragma once

#include "core/Prelude.h"
#include "table/sitting/BringInDialog.h"

namespace morvo {

/// The bring-in chosen when the chips ran out; the table controller turns it into "bring_in %lld".
class BringMoneyParam : public Object {
public:
    static Ref<BringMoneyParam> create() { return make<BringMoneyParam>(); }

    Money amount = 0;
    bool autoBringIn = true;
};

/// Confirmed with the choice, or cancelled (the countdown too) with no object.
inline constexpr Notification<BringMoneyParam> BringInDone{"NotifyBringInDone"};
/// The table controller asks the scene to open the dialog.
inline constexpr Notification<> ShowBringMoneyLayer{"NotifyShowBringMoneyLayer"};

/// The dialog of bringing more chips to the own seat, before the server's bring-in time runs out.
class BringMoneyLayer : public Creatable<BringMoneyLayer, BringInDialog> {
public:
    /// Its place on the table scene: over everything.
    static constexpr int kZOrder = INT_MAX;

    bool init();

    int getSecondsLeft() const { return secondsLeft_; }

    void menuItemGoBringIn();
    /// The close button and the back key: cancelled.
    void closeDialog() override;
    void bringInTimeout();
    /// One second of the countdown.
    void refreshTimeLabel();

protected:
    void confirm() override { menuItemGoBringIn(); }

private:
    void buildCountdown();

    int secondsLeft_ = 0;
    Ref<Label> lead_;
    Ref<Label> number_;
    Ref<Label> tail_;
};

}  // namespace morvo
