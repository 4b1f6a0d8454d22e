/*
 * Lays out the casino hub once in init, then brings its changing parts up to date in
 * viewDidAppear: the coin amount, the free ticket row and the light behind blackjack. The layer
 * takes the touches itself. It offers a new touch to the menu, then to the buy-chips button, and
 * passes that touch's later events to whichever took it. Taps on the icons and the rules button
 * meet in selectMachineClick, which pushes a page or, for the bonus table, checks the player's
 * coins and sends a join request.
 */
#include "casino/hub/VegasLobbyLayer.h"

#include "casino/blackjack/BlackJackLayer.h"
#include "casino/common/BuyChipsButton.h"
#include "casino/common/LedLayer.h"
#include "casino/slots/SlotLayer.h"
#include "core/app/Seams.h"
#include "core/bridge/DataProcess.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/session/ProfileData.h"
#include "core/data/table/GameData.h"
#include "core/pagestack/PageStackScene.h"
#include "core/toolbox/LoadingView.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/BvNumberLabel.h"
#include "core/widgets/TmControlButton.h"
#include "lobby/guides/EntertainmentIntroLayer.h"

namespace morvo {
namespace {

// The plist is what pictures_ loads for the life of the page; the picture below is what the batch
// nodes of the coins and rays are created from.
constexpr std::string_view kSheet = "vegasLobby/vegasLobby.plist";
constexpr std::string_view kSheetPicture = "vegasLobby/vegasLobby.png";

// The light lies under the menu, so the rays and sparks show behind the blackjack icon and not
// over it.
enum Z : int {
    kBackgroundZ = INT_MIN,
    kRowZ = 1,
    kLightZ = 1,
    kJackpotPanelZ = 2,
    kJackpotZ = 6,
    kMenuZ = 10,
    kBarZ = 11,
};

// From the centre of the screen.

/// The coins scattered over the background: place, scale, opacity and turn.
struct Coin {
    Point at;
    float scale = 1;
    Opacity opacity = kOpaque;
    float rotation = 0;
};
constexpr std::array<Coin, 7> kCoins{{
    {{53.5f, 113.5f}, 0.6f, 45, 45},
    {{-55.5f, 139.5f}, 0.8f, 77, -45},
    {{-181.5f, 41}, 0.8f, 153, 200},
    {{203.5f, 20.5f}, 1, 153, 145},
    {{-207.5f, -87}, 1, 153, 140},
    {{-33, -122.5f}, 0.8f, 102, -70},
    {{167, -73}, 0.8f, 77, 30},
}};

// The panel's lower left corner, not its middle: 190 wide from -93.5, it ends at 96.5.
constexpr Point kJackpotPanel{-93.5f, 52};
constexpr Size kJackpotPanelSize{190, 34};
// The right-hand star. The left one is placed by negating x, so moving this moves both.
constexpr Point kJackpotStar{67.5f, 95};
constexpr Point kJackpotTitle{2, 98};
constexpr Point kJackpotDigits{82, 69.5f};

struct Icon {
    VegasLobbyLayer::Game game;
    std::string_view frame;
    float x;
};
constexpr float kIconY = -6;
// The game, not the position in this table, decides where a button is kept in icons_. The icons
// stand about 105 points apart.
constexpr std::array<Icon, 4> kIcons{{
    {VegasLobbyLayer::Game::Bonus, "vegasLobby_bonus_icon.png", -157.5f},
    {VegasLobbyLayer::Game::SlotA, "vegasLobby_slot_icon0.png", -52.5f},
    {VegasLobbyLayer::Game::SlotB, "vegasLobby_slot_icon1.png", 52},
    {VegasLobbyLayer::Game::BlackJack, "vegasLobby_blackJack_Icon.png", 157},
}};
constexpr float kPressedScale = 1.05f;
/// The "new" tag's place from the icon's upper right corner.
constexpr Point kNewTagInset{25, 21};

// A lower left corner again: the row spans -96 to 79 across, so the free mark, centred at 82, sits
// just past its right end.
constexpr Point kTicketRow{-96, -101};
constexpr Size kTicketRowSize{175, 30};
constexpr Point kTicketText{-16, -85};
constexpr Point kFreeMark{82, -81.5f};
constexpr Color kTicketTextColor{255, 255, 195};
constexpr float kTicketTextSize = 14;
constexpr float kFreeMarkSeconds = 0.2f;

// From the screen's corners.
constexpr Point kBackFromTopLeft{18, -18};
// Only x counts from an edge here; y counts up from the centre of the screen.
constexpr Point kRulesFromRight{-20, 126};
constexpr Size kRulesSize{30, 30};

constexpr float kBarHeight = 28;
constexpr Point kBuyChipsFromBottomRight{-34, 14};
constexpr Point kChipMark{14, 14};
constexpr Point kMoneyPlace{42, 16};
constexpr float kMoneyTextSize = 14;
constexpr float kMoneyBoxWiderThanMargin = 100;
constexpr float kMoneyBoxHeight = 18;

// The light behind blackjack: two rings of twelve rays that breathe half a beat apart.
constexpr std::string_view kPromoteParticles = "vegasLobby/promoteLight.plist";
// Twelve rays at 30 degrees close the full 360, so the count and the step must change together.
constexpr int kRayCount = 12;
constexpr int kRayAngleStep = 30;
// Half a breath: growing and shrinking take this long each, so a whole cycle lasts one second.
constexpr float kRayBreathSeconds = 0.5f;
constexpr float kSecondRingDelay = 0.2f;
constexpr std::string_view kSecondRingTimer = "createPromoteLight2";

/// An icon's face, its picture grown about its centre.
Ref<Node> iconFace(std::string_view frame, float scale, bool tagged) {
    // The face keeps the picture's unscaled size. The pressed face, drawn at 1.05, therefore takes
    // the same room as the normal one, and the picture swells without shifting the button.
    Ref<Sprite> picture = Sprite::create(frame);
    const Size size = picture->getContentSize();
    Ref<Node> face = Node::create();
    face->setContentSize(size);
    face->setCascadeOpacity(true);
    face->setCascadeColor(true);
    picture->setScale(scale);
    face->addChild(picture, size.center());
    if (tagged) {
        // The tag hangs on the picture and not on the face, so it grows with the picture when
        // pressed.
        picture->addChild(Sprite::create("newLabel.png"),
                          Point{size.width - kNewTagInset.x, size.height - kNewTagInset.y});
    }
    return face;
}

Ref<Node> squareFace(std::string_view frame) {
    Ref<NineSlice> face = NineSlice::create(frame, kRulesSize);
    face->setCascadeColor(true);
    face->setCascadeOpacity(true);
    face->addChild(Sprite::create("rate_table_btn.png"), kRulesSize.center());
    return face;
}

}  // namespace

// The sheet is loaded here because init already asks for its frames by name.
VegasLobbyLayer::VegasLobbyLayer() : pictures_(*this, {kSheet}) {
    backKey_.claim();
}

// The order matters: menu_ must exist before buildIcons and buildButtons add to it, and touches
// are enabled last, when the menu and the buy-chips button that onTouchBegan asks are both in
// place.
bool VegasLobbyLayer::init() {
    setCascadeOpacity(true);
    const Size visible = visibleSize();
    setContentSize(visible);
    const Point centre = visible.center();
    buildDecor(centre);
    buildJackpot(centre);
    promoteLight_ = addChild(Layer::create(), Point{}, kLightZ);
    menu_ = addChild(Menu::create(), Point{}, kMenuZ);
    // The layer hands touches to the menu itself, so the menu must not listen on its own as well.
    menu_->setTouchEnabled(false);
    buildIcons(centre);
    buildButtons(visible, centre);
    buildBottomBar(visible);
    buildTicketRow(centre);
    enableTouches(kTouchPriority, true);
    return true;
}

void VegasLobbyLayer::buildDecor(Point centre) {
    addChild(Sprite::create("background/lobby_background.jpg"), centre, kBackgroundZ);
    Ref<SpriteBatchNode> coins = SpriteBatchNode::create(kSheetPicture);
    for (const Coin& coin : kCoins) {
        Ref<Sprite> sprite = Sprite::create("vegasLobby_money.png");
        sprite->setScale(coin.scale);
        sprite->setOpacity(coin.opacity);
        sprite->setRotation(coin.rotation);
        coins->addChild(sprite, centre + coin.at);
    }
    // The coins share the background's z, so they are added after it to lie on top.
    addChild(coins, kBackgroundZ);
}

void VegasLobbyLayer::buildJackpot(Point centre) {
    addChild(NineSlice::create("vegasLobby_led_bg.png", kJackpotPanelSize), centre + kJackpotPanel, anchor::BottomLeft,
             kJackpotPanelZ);
    addChild(Sprite::create("vegasLobby_jackpot_star.png"), centre + Point{-kJackpotStar.x, kJackpotStar.y},
             kJackpotPanelZ);
    Ref<Sprite> mirrored = Sprite::create("vegasLobby_jackpot_star.png");
    mirrored->setFlipX(true);
    addChild(mirrored, centre + kJackpotStar, kJackpotPanelZ);
    addChild(Sprite::create("vegasLobby_jackpot.png"), centre + kJackpotTitle, kJackpotPanelZ);
    jackpot_ = addChild(LedLayer::createWithPoint(centre + kJackpotDigits, true), kJackpotZ);
}

void VegasLobbyLayer::buildIcons(Point centre) {
    for (const Icon& icon : kIcons) {
        const bool tagged = icon.game == Game::BlackJack;
        // All four icons share one handler, which tells them apart by comparing the sender with
        // the buttons stored in icons_. A button that is not stored there would match nothing.
        Ref<MenuButton> button = MenuButton::create(
            {.normal = iconFace(icon.frame, 1, tagged), .pressed = iconFace(icon.frame, kPressedScale, tagged)},
            [this](MenuItem& sender) { selectMachineClick(sender); });
        icons_[static_cast<std::size_t>(icon.game)] = menu_->addChild(button, centre + Point{icon.x, kIconY});
    }
}

void VegasLobbyLayer::buildButtons(Size visible, Point centre) {
    backButton_ = menu_->addChild(MenuButton::create({.normal = Sprite::create("btn_back_on.png"),
                                                      .pressed = Sprite::create("btn_back_down.png")},
                                                     [this] { popLayer(); }),
                                  Point{0, visible.height} + kBackFromTopLeft);
    rulesButton_ = menu_->addChild(
        MenuButton::create({.normal = squareFace("btn_square_up.png"), .pressed = squareFace("btn_square_down.png")},
                           [this](MenuItem& sender) { selectMachineClick(sender); }),
        Point{visible.width + kRulesFromRight.x, centre.y + kRulesFromRight.y});
}

void VegasLobbyLayer::buildBottomBar(Size visible) {
    addChild(NineSlice::create("common_bg1.png", {visible.width, kBarHeight}), Point{}, anchor::BottomLeft, kBarZ);

    buyChipsButton_ = createBuyChipsButton([this] { buyChipsClick(); });
    // Like the menu, this button gets its touches from the layer's onTouchBegan and not from a
    // listener of its own.
    buyChipsButton_->setTouchEnabled(false);
    addChild(buyChipsButton_, Point{visible.width, 0} + kBuyChipsFromBottomRight, kBarZ);

    addChild(Sprite::create("chip_pic.png"), kChipMark, kBarZ);
    moneyLabel_ = BvNumberLabel::create({}, CodeUtility::getDefaultFontname(true), kMoneyTextSize,
                                        {CodeUtility::nScreen_Bonus_Width + kMoneyBoxWiderThanMargin, kMoneyBoxHeight},
                                        HAlign::Left, VAlign::Center);
    moneyLabel_->useCurrencyString = true;
    moneyLabel_->setToNumber(ownProfile().getTMoney(), false);
    addChild(moneyLabel_, kMoneyPlace, anchor::Left, kBarZ);
}

void VegasLobbyLayer::buildTicketRow(Point centre) {
    // The row is a full layer at the origin, so its children use the same centre-based places as
    // the rest of the hub, and one call shows or hides them together. It stays hidden until
    // refreshFreeStatus finds a ticket.
    ticketRow_ = addChild(Layer::create(), Point{}, kRowZ);
    ticketRow_->setCascadeOpacity(true);
    ticketRow_->setVisible(false);
    ticketRow_->addChild(NineSlice::create("vegasLobby_ticket_bg.png", kTicketRowSize), centre + kTicketRow,
                         anchor::BottomLeft, 1);
    ticketText_ = ticketRow_->addChild(
        Label::create(
            {}, {.size = kTicketTextSize, .font = CodeUtility::getDefaultFontname(true), .color = kTicketTextColor}),
        centre + kTicketText, 2);
    freeMark_ = ticketRow_->addChild(Sprite::create("vegasLobby_free.png"), centre + kFreeMark, 3);
    freeMark_->setScale(kTicketMarkScale);
}

// The enum value is the index, so a fifth game needs a larger icons_ as well as an entry in
// kIcons.
MenuItem* VegasLobbyLayer::getIcon(Game game) const {
    return icons_[static_cast<std::size_t>(game)];
}

// Taps

void VegasLobbyLayer::selectMachineClick(MenuItem& sender) {
    // While the page of a first tap slides in, a second tap opens nothing and asks nothing.
    const auto* stack = dynamic_cast<const PageStackScene*>(LayerPushScene::running());
    // The cast gives null when the running scene is not a page stack, and then the slide check is
    // passed over.
    if (stack && !stack->isSlideIdle()) return;
    // The bonus table is tested before the running scene because it sends a request and pushes no
    // page from here.
    if (&sender == getIcon(Game::Bonus)) return joinBonusTable();
    // Checked before the pages below are created, so none is built without a scene to receive it.
    if (!LayerPushScene::running()) return;
    if (&sender == getIcon(Game::BlackJack)) return pushPage(BlackJackLayer::create());
    if (&sender == rulesButton_) return pushPage(EntertainmentIntroLayer::create());
    if (&sender == getIcon(Game::SlotA)) return pushPage(SlotLayer_A::create());
    if (&sender == getIcon(Game::SlotB)) return pushPage(SlotLayer_B::create());
}

void VegasLobbyLayer::joinBonusTable() {
    // The limit itself is enough: 30,000 coins join, 29,999 bring up the dialog and send nothing.
    if (ownProfile().getTMoney() < kBonusTableCoins) {
        post(ShowLobbyDialog, LobbyDialogParam::create(LobbyDialogType::NotEnoughChipsCasino,
                                                       std::string(localized("3萬", Table::Bonus)).c_str()));
        return;
    }
    CodeUtility::addLoadingView(true);
    DataProcess::sendString("joinBonusP single");
}

void VegasLobbyLayer::buyChipsClick() {
    pushPage(PushLayer::Purchase);
}

void VegasLobbyLayer::popLayer() {
    popPage();
}

// Coming back

void VegasLobbyLayer::viewDidAppear() {
    // Coins and tickets may have changed on the page just left, so both are read afresh at each
    // appearance.
    moneyLabel_->setToNumber(ownProfile().getTMoney(), false);
    refreshFreeStatus();
    show_PromoteLight();
}

void VegasLobbyLayer::refreshFreeStatus() {
    // Hidden first, so that the early return for no tickets also clears a row left from an earlier
    // visit.
    ticketRow_->setVisible(false);
    const int tickets = gameData().getFreePlay_1();
    if (tickets <= 0) return;
    ticketText_->setString(fmt::format("{} x {}", localized("10,000 免費券", Table::Slots), tickets));
    ticketRow_->setVisible(true);
    // An earlier pop may still be running and would go on changing the scale, so it is stopped
    // before the mark shrinks to 0. The ease then overshoots the final 0.54 a little and settles
    // back.
    freeMark_->stopAllActions();
    freeMark_->setScale(0);
    freeMark_->runAction(act::easeBackOut(act::scaleTo(kFreeMarkSeconds, kTicketMarkScale)));
}

void VegasLobbyLayer::show_PromoteLight() {
    // Each appearance rebuilds the light from nothing. The timer must go too: a second ring still
    // pending from the last appearance would otherwise be added on top of the new one.
    promoteLight_->removeAllChildren();
    promoteLight_->unscheduleAll();
    const Point at = getIcon(Game::BlackJack)->getPosition();
    // The sparks are optional: if the emitter cannot be created, the rays are still shown.
    if (Ref<ParticleEmitter> sparks = ParticleEmitter::create(kPromoteParticles)) promoteLight_->addChild(sparks, at);
    addRays({.firstAngle = 0, .start = 1, .high = 1.1f, .low = 0.9f, .glow = true}, INT_MIN);
    promoteLight_->scheduleOnce(kSecondRingTimer, kSecondRingDelay, [this](float) { createPromoteLight2(); });
}

void VegasLobbyLayer::createPromoteLight2() {
    // Starting at 15 degrees puts these rays at 15, 45, 75 and so on, midway between those of the
    // first ring at 0, 30, 60. Its z is one higher, so it lies over the first ring.
    addRays({.firstAngle = kRayAngleStep / 2, .start = 0.8f, .high = 1, .low = 0.8f}, INT_MIN + 1);
}

void VegasLobbyLayer::addRays(const RayRing& ring, int z) {
    const Point at = getIcon(Game::BlackJack)->getPosition();
    Ref<SpriteBatchNode> rays = SpriteBatchNode::create(kSheetPicture);
    // Added before the rays so that they are drawn over the glow.
    if (ring.glow) rays->addChild(Sprite::create("vegasLobby_light0.png"), at);
    for (int ray = 0; ray < kRayCount; ++ray) {
        Ref<Sprite> sprite = Sprite::create("vegasLobby_light1.png");
        // Anchored at its foot, a ray turns about the icon's centre and points outwards.
        sprite->setAnchorPoint(anchor::Bottom);
        sprite->setRotation(static_cast<float>(ring.firstAngle + kRayAngleStep * ray));
        sprite->setScale(ring.start);
        sprite->runAction(act::forever(
            act::sequence({act::scaleTo(kRayBreathSeconds, ring.high), act::scaleTo(kRayBreathSeconds, ring.low)})));
        rays->addChild(sprite, at);
    }
    promoteLight_->addChild(rays, z);
}

// Touches

bool VegasLobbyLayer::onTouchBegan(const Touch& touch) {
    if (!isVisibleInTree()) return false;
    // A second finger is taken but not followed: its id never matches trackedTouch_, so its later
    // events are ignored.
    if (trackedTouch_) return true;
    touchHandler_ = nullptr;
    if (menu_->onTouchBegan(touch)) {
        touchHandler_ = menu_.get();
    } else if (buyChipsButton_->onTouchBegan(touch)) {
        touchHandler_ = buyChipsButton_.get();
    }
    // Followed even when neither the menu nor the button wanted it, so a touch on the bare
    // background is also kept from what lies below.
    trackedTouch_ = touch.id;
    return true;
}

void VegasLobbyLayer::onTouchMoved(const Touch& touch) {
    if (trackedTouch_ != touch.id) return;
    // The handler is held weakly, since it may be destroyed while the finger is still down.
    if (Layer* handler = touchHandler_.get()) handler->onTouchMoved(touch);
}

void VegasLobbyLayer::onTouchEnded(const Touch& touch) {
    if (trackedTouch_ != touch.id) return;
    trackedTouch_.reset();
    if (Layer* handler = touchHandler_.get()) {
        // Both fields are cleared before the call, because lifting the finger can run a click that
        // leaves this page. Nothing here uses the layer after it.
        touchHandler_ = nullptr;
        handler->onTouchEnded(touch);
    }
}

void VegasLobbyLayer::onTouchCancelled(const Touch& touch) {
    if (trackedTouch_ != touch.id) return;
    trackedTouch_.reset();
    if (Layer* handler = touchHandler_.get()) {
        // The same order as in onTouchEnded: the tracking is over before the handler hears of it.
        touchHandler_ = nullptr;
        handler->onTouchCancelled(touch);
    }
}

}  // namespace morvo
