/*
 * Draws the still scenery of the table: the tinted background, the chairs, the dealer and the
 * table top. The game type and the account's restriction are read once at the start of init, and
 * the build steps pick pictures, chairs and the dealer button's state from them, so they must be
 * set first. Stacking uses the lowest orders there are, with the background at the bottom, chairs
 * and dealer above it, then the table, then its labels. After that only the dealer's picture
 * changes, when a notification reports it. Chair positions are also offered to other code through
 * a static method.
 */
#include "table/decor/ChairsLayer.h"

#include <array>

#include <fmt/format.h>

#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/SettingData.h"
#include "core/data/table/GameData.h"
#include "core/toolbox/LiveInstance.h"
#include "core/toolbox/Screen.h"
#include "core/widgets/Buttons.h"

namespace morvo {
namespace {

constexpr int kChairs = 9;
constexpr int kTableTypes = 5;

/// Chairs as shares of the visible width and height, by display position.
constexpr std::array<Point, kChairs> kChairShares{{
    {0.45833334f, 0.21180557f},
    {0.2638889f, 0.21180557f},
    {0.074074075f, 0.39930555f},
    {0.074074075f, 0.6875f},
    {0.2638889f, 0.8854167f},
    {0.7361111f, 0.8854167f},
    {0.9282407f, 0.6875f},
    {0.9282407f, 0.39930555f},
    {0.7361111f, 0.21180557f},
}};
/// Each chair faces the table.
constexpr std::array<float, kChairs> kChairTurns{180, 180, 235, 305, 0, 0, 55, 125, 180};
// Returned for a display position that does not exist, so whatever is placed there stays out of
// sight.
constexpr Point kOffScreen{-4000, -4000};

struct TableLook {
    Color tint;
    const char* table = nullptr;
    const char* chair = nullptr;
};
// Indexed by game type, so the order of the rows matters.
constexpr std::array<TableLook, kTableTypes> kLooks{{
    {{0, 90, 158}, "background/table_basic.png", "chair_basic_01.png"},
    {{160, 100, 50}, "background/table_vip.png", "chair_vip.png"},
    {{100, 0, 0}, "background/table_red.png", "chair_red.png"},
    {{180, 80, 0}, "background/table_orange.png", "chair_orange.png"},
    {{20, 95, 90}, "background/table_sng.png", "chair_sng.png"},
}};
/// The basic table's front chairs, where the own seat and its neighbours sit.
constexpr const char* kFrontChair = "chair_basic_02.png";

constexpr Point kDealerAt{216, 253};
constexpr Point kTableAt{216, 157};
constexpr Point kUpperLabelShift{0, 2}, kLowerLabelShift{0, -16};
constexpr const char* kBlackListedDealer = "common/dealer/dealer_basic_04.png";

const TableLook& look(int gameType) {
    // A negative type, or one of 5 and above, gets the basic look instead of reading past the
    // array.
    return kLooks[gameType >= 0 && gameType < kTableTypes ? gameType : 0];
}

/// Sit-and-go tables have five chairs.
bool hasChair(int gameType, int display) {
    // Positions 0, 2, 4, 5 and 7 remain.
    return gameType != GameData::kSitAndGo || (display != 1 && display != 3 && display != 6 && display != 8);
}

// Both faces use the same picture; the pressed one is only tinted.
Ref<MenuButton> dealerButton(std::string_view picture, MenuHandler handler) {
    Ref<Sprite> pressed = Sprite::create(picture);
    pressed->setColor(Buttons::kPressedTint);
    return MenuButton::create({.normal = Sprite::create(picture), .pressed = pressed}, std::move(handler));
}

}  // namespace

// The instance registered at the end of init.
ChairsLayer* ChairsLayer::chairsLayer() {
    return liveInstance<ChairsLayer>().get();
}

Point ChairsLayer::getChairPos(int display) {
    if (display < 0 || display >= kChairs) return kOffScreen;
    const Size visible = visibleSize();
    // Shares keep the chairs in proportion on any screen. On a visible area of 432 by 288,
    // position 2 lands at about (32, 115).
    return Point{visible.width * kChairShares[display].x, visible.height * kChairShares[display].y};
}

bool ChairsLayer::init() {
    // The build steps below read the session data without checking it again, so the layer refuses
    // to start without it.
    if (!GameGlobal::dataModal) return false;
    // Lets opacity set on the layer carry down to its children.
    setCascadeOpacity(true);
    gameType_ = GameGlobal::dataModal->gameData->getGameType();
    blackListed_ = GameGlobal::dataModal->profileData->profileParam->getIsBlackAccount();
    buildBackground();
    // A batch draws its children from a single texture, so every chair picture has to be part of
    // this one.
    chairs_ = SpriteBatchNode::create("game/gameLayer.png");
    addChild(chairs_, INT_MIN + 1);
    for (int display = 0; display < kChairs; ++display) createChairByPos(display);
    buildDealer();
    buildTable();
    observe(ChangeDealerSprite, [this] { notifyChangeDealerSprite(); });
    // Registered last, so a layer that failed to start is never handed out.
    liveInstance<ChairsLayer>() = this;
    return true;
}

ChairsLayer::~ChairsLayer() = default;

void ChairsLayer::buildBackground() {
    Ref<Sprite> background = Sprite::create("background/game_bg.jpg");
    background->setColor(look(gameType_).tint);
    addChild(background, screenCenter(), INT_MIN);
}

std::string ChairsLayer::hiredDealerPicture() const {
    // The player's chosen dealer is stored as a serial, and the picture goes by its index. Index 3
    // gives dealer_basic_03.png; index 0 has a picture of its own at the VIP table.
    const int index = DealerParam::getArrayIndexBySerial(
        GameGlobal::dataModal->settingData->getDealerParam()->getDefaultDealerSerial());
    if (gameType_ == GameData::kVipTable && index == 0) return "common/dealer/dealer_vip.png";
    return fmt::format("common/dealer/dealer_basic_{:02d}.png", index);
}

void ChairsLayer::buildDealer() {
    std::string picture;
    // Types 2, 3 and sit-and-go have a fixed dealer; the other types show the one the player has
    // chosen.
    switch (gameType_) {
    case 2: picture = "common/dealer/dealer_red.png"; break;
    case 3: picture = "common/dealer/dealer_orange.png"; break;
    case GameData::kSitAndGo: picture = "common/dealer/dealer_basic_00.png"; break;
    default: picture = hiredDealerPicture(); break;
    }
    // Comes after the switch because it overrides the picture for every table type.
    if (blackListed_) picture = kBlackListedDealer;
    dealer_ = dealerButton(picture, [this](MenuItem&) { dealerButtonOnclick(); });
    // The button works only at table types up to VIP, for an unrestricted account whose dealer
    // list has arrived. This is decided once, when the button is built.
    const bool hirable = gameType_ <= GameData::kVipTable && !blackListed_ &&
                         GameGlobal::dataModal->settingData->getDealerParam()->getReceiveSocketKey_getDealerInfo();
    dealer_->setEnabled(hirable);
    Ref<Menu> menu = Menu::create();
    // With the menu at the origin, the dealer's position counts from the layer's own corner.
    menu->setPosition({});
    menu->addChild(dealer_, centered(kDealerAt));
    addChild(menu, INT_MIN + 1);
}

void ChairsLayer::buildTable() {
    // The labels are placed relative to this point, 2 above it and 16 below, so they move with the
    // table.
    const Point at = centered(kTableAt);
    addChild(Sprite::create(look(gameType_).table), at, INT_MIN + 2);
    if (blackListed_) return;
    addChild(Sprite::create("table_label_0.png"), at + kUpperLabelShift, INT_MIN + 3);
    addChild(Sprite::create("table_label_1.png"), at + kLowerLabelShift, INT_MIN + 3);
}

void ChairsLayer::createChairByPos(int display) {
    // Lets init loop over all nine positions and leaves out the ones this table type does not
    // have.
    if (display < 0 || display >= kChairs || !hasChair(gameType_, display)) return;
    // These three share the lowest row. Only the basic table has a separate picture for them;
    // other types use one picture for all their chairs.
    const bool front = display == 0 || display == 1 || display == 8;
    const char* picture = gameType_ == GameData::kBasicTable && front ? kFrontChair : look(gameType_).chair;
    Ref<Sprite> chair = Sprite::create(picture);
    chair->setRotation(kChairTurns[display]);
    chairs_->addChild(chair, getChairPos(display), INT_MIN);
}

void ChairsLayer::dealerButtonOnclick() {
    // The same notification that the option menu's settings item posts.
    post(ShowSettingEnvironmentLayer);
}

void ChairsLayer::notifyChangeDealerSprite() {
    // Nothing to change until the dealer button has been built.
    if (!dealer_) return;
    const std::string picture = hiredDealerPicture();
    Ref<Sprite> pressed = Sprite::create(picture);
    pressed->setColor(Buttons::kPressedTint);
    // Only the two faces are replaced, so the button keeps its handler, place and enabled state.
    dealer_->setNormalFace(Sprite::create(picture));
    dealer_->setPressedFace(pressed);
}

}  // namespace morvo
