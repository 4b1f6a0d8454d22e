#pragma once

#include "core/Prelude.h"
#include "table/controls/PanelTouches.h"

namespace morvo {

/// The small menu that drops out of the control bar's option button: close, stand up, change table, the settings (or,
/// for some accounts, the hand-rank instructions) and back to the lobby. Leaving asks first while the player has money
/// at stake in the hand, and at tournament tables always, except before a sit-and-go has started.
class UIOptionLayer : public Creatable<UIOptionLayer, Layer> {
public:
    /// Asked before the engine's menus.
    static constexpr int kTouchPriority = -132;

    /// Hidden, with touches on.
    bool init();

    bool getIsCanReplace() const { return isCanReplace_; }
    void setIsCanReplace(bool can) { isCanReplace_ = can; }
    bool getIsCanStand() const { return isCanStand_; }
    void setIsCanStand(bool can) { isCanStand_ = can; }

    /// Whether the stand-up and change-table items can be used now.
    bool isStandEnabled() const;
    bool isReplaceEnabled() const;

    /// Grows out of the option button; the control bar calls it.
    void open();
    /// Shrinks away, then asks the bar for its option button back; also when already closed.
    void closeMainOption();

    void menuStandDown();
    void menuReplaceDown();
    void menuSettingDown();
    void menuSettingDownBlackAccount();
    void menuBackDown();
    void notifyBackDown() { menuBackDown(); }
    void notifyCloseOption() { closeMainOption(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void buildPanel();
    void buildMenu();
    void observeTable();
    /// Whether the player may leave at once, having no money at stake in the hand.
    static bool mayLeaveAtOnce();

    bool isCanReplace_ = false;
    bool isCanStand_ = false;

    Ref<Node> panel_;
    Ref<Menu> menu_;
    Ref<MenuItem> replaceItem_;
    Ref<MenuItem> standItem_;
    PanelTouches touches_;
};

}  // namespace morvo
