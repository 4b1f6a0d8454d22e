#pragma once

#include <array>
#include <string_view>

#include "core/Prelude.h"
#include "table/controls/MenuTags.h"
#include "table/controls/RaiseLayer.h"
#include "table/controls/UIOptionLayer.h"
#include "table/emotes/EmoticonsLayer.h"

namespace morvo {

/// The player's strip of controls along the bottom of the table: the betting buttons of the own turn, the pre-action
/// check boxes while the others act, or a status text between hands, with the amount to call over the call button;
/// the option and hand-rank buttons at the top left and the emoticon button at the bottom left. It owns the raise
/// panel and the option menu, plays a short tutorial for new players, and runs leaving the table, standing up and
/// changing table. One per table scene; the table reaches it through `uiLayer()`.
class UILayer : public Creatable<UILayer, Layer> {
public:
    using MenuTags = morvo::MenuTags;

    /// The pre-actions that a check box arms.
    static constexpr int kWaitNone = 0, kWaitFold = 1, kWaitCheck = 2, kWaitCall = 3;
    /// The states of the icon toggles (raise, all-in, emoticons).
    static constexpr int kToggleUp = 0, kToggleDown = 1, kToggleGrey = 2;

    /// Null outside a table scene.
    static UILayer* uiLayer();

    bool init();
    ~UILayer() override;

    int getMenuWaitCmd() const { return menuWaitCmd_; }
    void setMenuWaitCmd(int command) { menuWaitCmd_ = command; }
    bool getIsRaiseAllIn() const { return isRaiseAllIn_; }
    void setIsRaiseAllIn(bool allIn) { isRaiseAllIn_ = allIn; }
    bool getIsCanFace() const { return isCanFace_; }
    void setIsCanFace(bool can) { isCanFace_ = can; }
    bool getInGameFlag() const { return inGameFlag_; }
    MenuTags getMenuC() const { return menuC_; }

    /// Shows a state and remembers it; a value that is no state is only remembered.
    void menuSetting(MenuTags tag);
    /// Hides the menus and strips, closes the raise panel and lets its toggle up.
    void menuInvisible();

    /// The figures of the own turn, from which the raise panel picks the turn state and the amount to call.
    void setRaiseInfo(Money myMoney, Money minRaise, Money followMoney, Money tableMoney);
    void setCallMoney(Money amount);
    /// Disarms the pre-actions and unticks their check boxes.
    void cleanAllWait();
    /// Carries out the armed pre-action when the own turn comes, and disarms it; a check against a bet is dropped
    /// with a vibration, and with nothing armed the phone vibrates.
    void carryOutPreAction(Money followMoney);

    /// Composes the result line of a hand: the winner's name and hand, or a split pot for an empty name; a negative
    /// category names no hand. `menuSetting(MenuTags::CustomText)` shows it.
    void setScore(std::string_view name, int handCategory);
    /// Plays the tutorial over the betting buttons for a player of level 1, or hides it.
    void displaySimpleTutorial(bool show);

    /// The emoticon button's state: `kToggleUp`, `kToggleDown` or `kToggleGrey`.
    void setFaceButtonState(int state);
    /// The raise toggle of the menu shown goes up again; the raise panel calls it when it closes.
    void releaseRaiseToggle();

    RaiseLayer* getRaiseLayer() const { return raiseLayer_; }
    UIOptionLayer* getOptionLayer() const { return optionLayer_; }
    EmoticonsLayer* getEmoticonsLayer() const { return emoticonsLayer_; }

    void foldTouched();
    void checkTouched();
    void callTouched();
    void raiseSelectTouched(MenuItem& item);
    void waitFoldTouched();
    void waitCheckTouched();
    void waitCallTouched();
    void faceSelectTouched();
    void openMainOption();
    void openCardRankLayer();

private:
    void buildCornerButtons();
    void buildPreActionMenu();
    void buildCheckMenu();
    void buildCallMenu();
    void buildStatus();
    void buildTutorial();
    void buildChildLayers();
    void observeTable();
    void showTurnMenu(MenuTags tag);
    void untickOthers(int armed);

    void notifyFaceCloseDone();
    void notifyToLobbyProcess();
    void notifyStandProcess();
    void notifyReplaceProcess();
    void notifyGameSceneBackKey();
    void notifyShowOpenMainBtn();
    void notifySNGLeaveProcess();

    int menuWaitCmd_ = kWaitNone;
    bool isRaiseAllIn_ = false;
    bool isCanFace_ = true;
    bool inGameFlag_ = true;
    MenuTags menuC_ = MenuTags::WaitNextHand;

    Ref<Menu> cornerMenu_;
    Ref<MenuItem> optionButton_;
    Ref<MenuToggle> faceToggle_;
    Ref<Menu> preActionMenu_;
    /// Wait-fold, wait-check and call-anything.
    std::array<Ref<MenuToggle>, 3> waitToggles_;
    Ref<Menu> checkMenu_;
    Ref<MenuToggle> checkRaiseToggle_;
    Ref<Menu> callMenu_;
    Ref<MenuToggle> callRaiseToggle_;
    Ref<MenuToggle> allInToggle_;
    Ref<Node> statusStrip_;
    /// "The hand is about to start", "wait for the next hand", "please select a seat".
    std::array<Ref<Label>, 3> statusLabels_;
    Ref<Node> resultContainer_;
    Ref<Label> callMoneyLabel_;
    Ref<Node> tutorial_;
    float teachBubbleScale_ = 1;
    Ref<RaiseLayer> raiseLayer_;
    Ref<UIOptionLayer> optionLayer_;
    Ref<EmoticonsLayer> emoticonsLayer_;
};

}  // namespace morvo
