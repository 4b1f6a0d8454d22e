/*
 * Puts a sit button at each chair, shows those whose seats are free and turns a tap into a buy-in
 * dialog. A tap goes from the button to the live SitsLayer with its display position, which
 * receiveSitDown translates into a server seat for the dialog. checkStand sets the buttons and the
 * control bar's menu by whether the player is seated. A lock lets one tap through at a time, and
 * after a dialog has opened it stays shut until OpenSitLock is posted.
 */
#include "table/sitting/SitsLayer.h"

#include "core/app/Seams.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/session/ProfileData.h"
#include "core/data/table/GameData.h"
#include "core/toolbox/LiveInstance.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/Buttons.h"
#include "table/decor/ChairsLayer.h"
#include "table/decor/TableLinks.h"
#include "table/seats/SeatRing.h"
#include "table/sitting/BuyInLayer.h"

namespace morvo {
namespace {

constexpr Point kLabelAt{17.5f, 10};
constexpr Size kLabelBox{51, 16};
constexpr float kLabelSize = 10;
constexpr Color kLabelColour{150, 150, 150};
constexpr Point kBobTop{0, 4};
constexpr float kBobSeconds = 0.25f;
/// A player short of coins may tap again after this.
constexpr float kRefusedLockSeconds = 1;
// Marks the pending unlock, so that a newer refusal can replace it.
constexpr int kUnlockActionTag = 322;

// Makes a new node per call, as a button needs two faces. Colour and opacity cascade so that the
// pressed tint reaches the label too.
Ref<Node> sitFace() {
    Ref<Sprite> picture = Sprite::create("btn_sit.png");
    picture->setCascadeColor(true);
    picture->setCascadeOpacity(true);
    picture->addChild(Label::create(localized("Sit", Table::Game), {.size = kLabelSize,
                                                                    .font = CodeUtility::getDefaultFontname(true),
                                                                    .color = kLabelColour,
                                                                    .box = kLabelBox,
                                                                    .align = HAlign::Center,
                                                                    .verticalAlign = VAlign::Center}),
                      kLabelAt);
    return picture;
}

// Needs the session data to exist; callers get a reference without a check.
GameData& table() {
    return *GameGlobal::dataModal->gameData;
}

}  // namespace

bool SitBtnLayer::init() {
    setCascadeOpacity(true);
    menu_ = Menu::create();
    menu_->setPosition({});
    addChild(menu_, INT_MIN);
    return true;
}

void SitBtnLayer::setSitBtnPos(int display) {
    display_ = display;
    // A repeated call replaces the old button; otherwise two would lie on each other and both take
    // taps.
    if (item_) item_->removeFromParent();
    Ref<Node> pressed = sitFace();
    pressed->setColor(Buttons::kPressedTint);
    item_ = MenuButton::create({.normal = sitFace(), .pressed = pressed}, [this](MenuItem&) { sitBtnDown(); });
    menu_->addChild(item_, Point{});
}

void SitBtnLayer::sitBtnAni(bool show) {
    // Before setSitBtnPos has made the button, this does nothing, not even change the visibility.
    if (!item_) return;
    item_->stopAllActions();
    // A bob stopped halfway would leave the button up to four points too high.
    item_->setPosition({});
    if (show) {
        item_->runAction(
            act::forever(act::sequence({act::moveTo(kBobSeconds, kBobTop), act::moveTo(kBobSeconds, Point{})})));
    }
    setVisible(show);
}

void SitBtnLayer::sitBtnDown() const {
    if (SitsLayer* sits = SitsLayer::sitsLayer()) sits->receiveSitDown(display_);
}

SitsLayer* SitsLayer::sitsLayer() {
    return liveInstance<SitsLayer>().get();
}

bool SitsLayer::init() {
    setCascadeOpacity(true);
    for (int display = 0; display < kSeats; ++display) {
        Ref<SitBtnLayer> button = SitBtnLayer::create();
        // Must come before sitBtnAni, which needs the button made here.
        button->setSitBtnPos(display);
        button->setPosition(ChairsLayer::getChairPos(display));
        button->sitBtnAni(false);
        addChild(button);
        buttons_.push_back(button);
    }
    sitsAllVisible(false);
    observe(OpenSitLock, [this] { openSitLock(); });
    liveInstance<SitsLayer>() = this;
    return true;
}

SitsLayer::~SitsLayer() = default;

// Gives null for a position outside the ring, so callers must test the result.
SitBtnLayer* SitsLayer::getOneSeat(int display) const {
    return display >= 0 && display < kSeats ? buttons_[display].get() : nullptr;
}

void SitsLayer::sitsAllVisible(bool visible) {
    for (const Ref<SitBtnLayer>& button : buttons_) {
        // The two directions differ: showing leaves the bobbing as it is, while hiding also stops
        // it.
        if (visible) {
            button->setVisible(true);
        } else {
            button->sitBtnAni(false);
        }
    }
}

void SitsLayer::sitProcess() {
    sitsAllVisible(false);
    if (TableLinks* links = TableLinks::current(); links && links->hasControlBar()) {
        links->menuSetting(MenuTags::HandStarting);
    }
}

void SitsLayer::checkStand(bool seated) {
    const seams::PokerTable* controller = seams::PokerTable::current();
    TableLinks* links = TableLinks::current();
    // In these cases the buttons and the menu stay as they were: a game type above kVipTable, no
    // controller or links, or a room change under way.
    if (table().getGameType() > GameData::kVipTable || !controller || !links || links->getIsReplaceRoomFlag()) return;
    const bool barShown = links->hasControlBar();
    if (seated) {
        sitsAllVisible(false);
        // Leaves the seat-choosing menu only; another menu that is up stays.
        if (barShown && links->getMenuC() == MenuTags::ChooseSeat) links->menuSetting(MenuTags::HandStarting);
        return;
    }
    setVisible(true);
    sitsAllVisible(true);
    const int own = controller->getMyPos();
    for (int display = 0; display < kSeats; ++display) {
        // Before the own player has ever sat, seats are drawn where they are numbered.
        const int seat = seatAt(display, isSeat(own) ? own : 0);
        // Sets each button by its own seat: free ones bob, and those where a player is shown are
        // hidden.
        buttons_[display]->sitBtnAni(!links->isPlayerShown(seat));
    }
    if (barShown && links->getMenuC() != MenuTags::ChooseSeat) links->menuSetting(MenuTags::ChooseSeat);
}

void SitsLayer::receiveSitDown(int display) {
    const seams::PokerTable* controller = seams::PokerTable::current();
    Scene* scene = director().getRunningScene();
    // Besides a held lock, an open buy-in dialog on the scene also stops a second one.
    if (!controller || !scene || scene->getChildByTag<Node>(BuyInLayer::kTag) || sitLock_) return;
    // Taken before the checks below, so each way out without a dialog has to release it, at once
    // or by the timer.
    sitLock_ = true;
    const int own = controller->getMyPos();
    if (own == -1) {
        sitLock_ = false;
        return;
    }
    // Coins equal to the minimum are enough. With fewer, a notice is posted instead of opening the
    // buy-in dialog.
    if (GameGlobal::dataModal->profileData->profileParam->getTMoney() < table().getMinBringIn()) {
        post(ShowLobbyDialog, LobbyDialogParam::create(LobbyDialogType::NotEnoughChipsAtTable, ""));
        // A timer left from an earlier refusal would open the lock before this one's second is
        // over.
        stopActionByTag(kUnlockActionTag);
        runAction(act::after(kRefusedLockSeconds, [this] { openSitLock(); }), kUnlockActionTag);
        return;
    }
    Ref<BuyInLayer> dialog = BuyInLayer::create();
    if (!dialog) {
        sitLock_ = false;
        return;
    }
    // The dialog ignores its confirm button while its seat is negative, so the seat is set before
    // the dialog is shown.
    dialog->setSitPos(seatAt(display, own));
    scene->addChild(dialog, BuyInLayer::kZOrder);
}

void SitsLayer::openSitLock() {
    sitLock_ = false;
}

}  // namespace morvo
