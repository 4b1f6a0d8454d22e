/*
 * Builds a hidden column of five menu items and turns each press into a notification or a
 * confirmation dialog. Leaving, standing up and changing table happen outside this layer: the
 * handlers either post the request at once or post a dialog request instead, depending on the
 * table type and the player's stake. Other parts of the table switch the stand and change items
 * through notifications, and can also trigger the back and close steps that way. Opening and
 * closing work by scaling the whole layer, with touches and menu switched on or off before the
 * animation starts.
 */
#include "table/controls/UIOptionLayer.h"

#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/session/DealerParam.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/SettingData.h"
#include "core/data/table/GameData.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "lobby/LobbyDialogLayer.h"
#include "table/controls/ControlItems.h"
#include "table/controls/ControlLinks.h"
#include "table/controls/ControlNotifications.h"
#include "table/decor/ChairsLayer.h"
#include "table/seats/SeatNotifications.h"

namespace morvo {
namespace {

// Places from the top left corner of the screen.
constexpr Point kPanelFromTopLeft{8, -4};
// The height holds five items of 25 with four gaps of 5, which is 145, and leaves 5 above and
// below.
constexpr Size kPanel{97, 155};
constexpr Point kLightFromTopLeft{1.75f, 3.5f};
constexpr float kLightWide = 2.93f, kLightHigh = 5.058f;
constexpr Opacity kLightOpacity = 200;
constexpr float kSeparatorX = 56.5f, kFirstSeparatorY = -35.5f, kSeparatorSpacing = 31;
constexpr float kSeparatorTurn = 90, kSeparatorLength = 2.7f;
constexpr Point kMenuFromTopLeft{56.5f, -80.5f};
constexpr Size kItem{83, 25};
constexpr float kItemGap = 5;
constexpr float kItemTextSize = 14;

// The menu shows itself 0.15 seconds after opening starts and reaches full size at 0.4 seconds.
constexpr float kGrowDelay = 0.15f, kGrowSeconds = 0.25f, kShrinkSeconds = 0.25f;

/// Ring tables and the sit-and-go table, as the game types go; the rest are tournaments.
constexpr unsigned kLastRingType = 1, kSitAndGoType = 4;

// The handlers do nothing more after asking, so the notification that acts at once is not posted
// on this path.
void ask(LobbyDialogType type) {
    post(ShowLobbyDialog, LobbyDialogParam::create(type, ""));
}

/// Restricted accounts, and players whose dealer list has not arrived, are shown the hand ranks instead of the
/// settings.
bool offersSettings() {
    // Without session data the answer is no, so the item falls back to the hand ranks.
    if (!GameGlobal::dataModal) return false;
    const DataModal& data = *GameGlobal::dataModal;
    const DealerParam* dealers = data.settingData->getDealerParam();
    return !data.profileData->profileParam->getIsBlackAccount() && dealers &&
           dealers->getReceiveSocketKey_getDealerInfo();
}

// Zero without session data, which callers then treat as a ring table.
int gameType() {
    return GameGlobal::dataModal ? GameGlobal::dataModal->gameData->getGameType() : 0;
}

}  // namespace

bool UIOptionLayer::init() {
    setVisible(false);
    buildPanel();
    buildMenu();
    enableTouches(kTouchPriority, true);
    observeTable();
    return true;
}

void UIOptionLayer::buildPanel() {
    panel_ = NineSlice::create("bg_slim.png", kPanel);
    addChild(panel_, fromScreen(anchor::TopLeft, kPanelFromTopLeft), anchor::TopLeft);
    Ref<Sprite> light = Sprite::create("bg_light.png");
    light->setScale(kLightWide, kLightHigh);
    light->setOpacity(kLightOpacity);
    addChild(light, fromScreen(anchor::TopLeft, kLightFromTopLeft), anchor::TopLeft);
    for (int i = 0; i < 4; ++i) {
        Ref<Sprite> line = Sprite::create("btn_function_line.png");
        // The quarter turn lays the picture across the panel, so the scale along its own height
        // sets the length of the line. The four lines sit at y -35.5, -66.5, -97.5 and -128.5.
        line->setRotation(kSeparatorTurn);
        line->setScaleY(kSeparatorLength);
        addChild(line, fromScreen(anchor::TopLeft, {kSeparatorX, kFirstSeparatorY - kSeparatorSpacing * i}));
    }
}

void UIOptionLayer::buildMenu() {
    // Wraps a member function as the item's handler. The handler captures this layer, which also
    // owns the menu that holds the items.
    const auto item = [this](std::string_view text, void (UIOptionLayer::*handler)()) {
        return createMainItemSprite(kItem, localized(text, Table::Game), kItemTextSize,
                                    [this, handler](MenuItem&) { (this->*handler)(); });
    };
    // Standing up and changing table start disabled, and a notification from the table enables
    // them. Both items are kept as members for that; the others are reached only through the menu.
    standItem_ = item("站起觀戰", &UIOptionLayer::menuStandDown);
    standItem_->setEnabled(false);
    replaceItem_ = item("更換牌桌", &UIOptionLayer::menuReplaceDown);
    replaceItem_->setEnabled(false);
    // Chosen once, when the menu is built; a dealer list that arrives later does not swap the
    // item.
    const Ref<MenuItem> settings = offersSettings() ? item("遊戲設定", &UIOptionLayer::menuSettingDown)
                                                    : item("觀看說明", &UIOptionLayer::menuSettingDownBlackAccount);
    // Tournament tables have no settings to change.
    settings->setEnabled(gameType() <= static_cast<int>(kLastRingType));

    menu_ = Menu::create();
    for (const Ref<MenuItem>& entry :
         std::vector<Ref<MenuItem>>{item("關閉選單", &UIOptionLayer::closeMainOption), standItem_, replaceItem_,
                                    settings, item("返回大廳", &UIOptionLayer::menuBackDown)}) {
        menu_->addChild(entry);
    }
    // Stacks the items in the order they were added, so the close item comes first.
    menu_->alignItemsVertically(kItemGap);
    menu_->setPosition(fromScreen(anchor::TopLeft, kMenuFromTopLeft));
    addChild(menu_);
}

void UIOptionLayer::observeTable() {
    observe(OpenStand, [this] { standItem_->setEnabled(true); });
    observe(CloseStand, [this] { standItem_->setEnabled(false); });
    observe(OpenReplace, [this] { replaceItem_->setEnabled(true); });
    observe(CloseReplace, [this] { replaceItem_->setEnabled(false); });
    // Takes the same path as pressing the back item, so it may also end in a dialog.
    observe(BackDown, [this] { notifyBackDown(); });
    observe(CloseOption, [this] { notifyCloseOption(); });
    observe(CloseGameDialog, [this] { closeMainOption(); });
}

// Reads the item itself, which the notifications switch, and not the separate isCanStand_ flag.
bool UIOptionLayer::isStandEnabled() const {
    return standItem_->isEnabled();
}

bool UIOptionLayer::isReplaceEnabled() const {
    return replaceItem_->isEnabled();
}

// Opening and closing

void UIOptionLayer::open() {
    // Undoes what closing switched off; without it the menu would grow back but take no presses.
    setTouchEnabled(true);
    menu_->setEnabled(true);
    // A shrink still running would otherwise go on to hide the menu that is being opened.
    stopAllActions();
    setScale(0);
    setVisible(false);
    runAction(act::sequence({act::delay(kGrowDelay), act::show(), act::easeBackOut(act::scaleTo(kGrowSeconds, 1))}));
}

void UIOptionLayer::closeMainOption() {
    // Switched off before the shrink, so no item can be pressed while the menu is disappearing.
    setTouchEnabled(false);
    menu_->setEnabled(false);
    stopAllActions();
    runAction(act::sequence({act::easeBackIn(act::scaleTo(kShrinkSeconds, 0)), act::hide()}));
    // Posted as the shrink starts, not when it ends.
    post(ShowOpenMainBtn);
}

// The items

bool UIOptionLayer::mayLeaveAtOnce() {
    const ControlLinks* table = ControlLinks::current();
    // With no table or no chips layer the stake cannot be read, so the answer is no and the player
    // is asked.
    return table && table->hasChipsLayer() && !table->checkWasSpent();
}

void UIOptionLayer::menuStandDown() {
    if (mayLeaveAtOnce()) {
        post(GameStandUp);
    } else {
        ask(LobbyDialogType::StandUp);
    }
}

void UIOptionLayer::menuReplaceDown() {
    if (mayLeaveAtOnce()) {
        post(GameChangeRoom);
        // Posted only when the change goes ahead at once, after the request itself.
        post(FrozeScratchCountDown);
    } else {
        ask(LobbyDialogType::ChangeTable);
    }
}

void UIOptionLayer::menuBackDown() {
    // Type 0 or 1 depends on the stake, type 4 on whether the sit-and-go is open, and any other
    // type always asks.
    const auto type = static_cast<unsigned>(gameType());
    bool leaveAtOnce = false;
    if (type <= kLastRingType) {
        leaveAtOnce = mayLeaveAtOnce();
    } else if (type == kSitAndGoType) {
        // Before a sit-and-go starts, nothing is lost by leaving.
        leaveAtOnce = !GameGlobal::dataModal->gameData->getIsSNGopen();
    }
    if (leaveAtOnce) {
        post(GameBackToLobby);
    } else {
        // A sit-and-go under way is type 4, above the last ring type of 1, so it gets the
        // tournament dialog.
        ask(type <= kLastRingType ? LobbyDialogType::LeaveTable : LobbyDialogType::LeaveTournament);
    }
}

void UIOptionLayer::menuSettingDown() {
    post(ShowSettingEnvironmentLayer);
    closeMainOption();
}

void UIOptionLayer::menuSettingDownBlackAccount() {
    post(ShowCardRankLayer);
    closeMainOption();
}

// Touches

bool UIOptionLayer::onTouchBegan(const Touch& touch) {
    if (!isVisibleInTree()) return false;
    // Another finger is claimed while one is tracked, so it can neither press a second item nor
    // close the menu.
    if (touches_.isTracking()) return true;
    if (!panel_->containsWorldPoint(touch.location)) {
        // A touch elsewhere closes the menu and reaches the table.
        closeMainOption();
        return false;
    }
    // A touch on the panel is claimed even between the items, so it does not reach the table
    // behind.
    touches_.begin(touch, {menu_.get()});
    return true;
}

void UIOptionLayer::onTouchMoved(const Touch& touch) {
    touches_.moved(touch);
}

void UIOptionLayer::onTouchEnded(const Touch& touch) {
    // The tracker reports whether the release had a target; nothing here depends on it.
    bool hadTarget = false;
    touches_.ended(touch, hadTarget);
}

void UIOptionLayer::onTouchCancelled(const Touch& touch) {
    touches_.cancelled(touch);
}

}  // namespace morvo
