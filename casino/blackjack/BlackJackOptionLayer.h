#pragma once

#include <optional>

#include "core/Prelude.h"

namespace morvo {

/// The blackjack page's drop-down menu: close it, change to the other table, or go back to the lobby. It grows out
/// of the page's option button, and asks first while a hand is in progress.
class BlackJackOptionLayer : public Creatable<BlackJackOptionLayer, Layer> {
public:
    /// Ahead of the page and its menu.
    static constexpr int kTouchPriority = -132;

    bool init();

    /// Opens it from the option button.
    void open();
    bool isOpen() const { return open_; }

    void closeMainOption();
    void menuReplaceToSmall();
    void menuReplaceToBig();
    void menuBackDown();

    void notifyCloseOption();
    void notifyShowWithBigBtn();
    void notifyShowWithSmallBtn();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    MenuItem* getBigTableEntry() const { return bigTableEntry_; }
    MenuItem* getSmallTableEntry() const { return smallTableEntry_; }

private:
    /// Leaves at once between hands, or asks with the message box during one.
    void leaveOrAsk(Notification<> leave, int dialogType);
    bool onPanel(const Touch& touch) const;

    bool open_ = false;
    Ref<NineSlice> panel_;
    Ref<Menu> menu_;
    Ref<MenuItem> bigTableEntry_;
    Ref<MenuItem> smallTableEntry_;
    bool inside_ = false;
    Weak<Layer> touchHandler_;
    std::optional<int> trackedTouch_;
};

}  // namespace morvo
