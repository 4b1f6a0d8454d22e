/*
 * Runs one slot page: it builds the scene from a SlotTheme, turns a lever pull or the toggle into
 * a spin command, and times the reels, lights and sounds around the answer. A spin goes from
 * sendCmd through spinProcess to notifySlotCmd, then to notifyWheelStop as reels two and three
 * come to rest, and resetMachine makes the page ready again. spinning_, commandLock_,
 * leverBlocked_ and autoSpin_ together decide what the player may do, so a path that ends a spin
 * has to leave them consistent. Leaving or buying chips during a spin is remembered and carried
 * out by resetMachine.
 */
#include "casino/slots/SlotMachine.h"

#include <cmath>

#include "casino/common/BuyChipsButton.h"
#include "casino/common/LedLayer.h"
#include "casino/hub/VegasIntroLayer.h"
#include "core/bridge/DataProcess.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/ProfileParam.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataNotifications.h"
#include "core/toolbox/CodeUtility.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/BvNumberLabel.h"
#include "core/widgets/TmControlButton.h"
#include "lobby/pages/WinnerMarqueeLayer.h"
#include "table/rewards/AntennaLayer.h"

namespace morvo {
namespace {

// Layout, from the visible centre (c) or a corner of the screen; z orders among the page's children.
enum Z : int {
    kBackgroundZ = 1,
    kDecorationZ = 2,
    kMachineZ = 3,
    kTitleZ = 4,
    kPoleZ = 5,
    kKnobZ = 6,
    kMenuZ = 10,
    kControlsZ = 11,
    kEffectsZ = 12,
    kPayChartZ = 13,
    // The hit box above everything else is invisible; it exists for testing touches on the reels,
    // not for drawing.
    kHitBoxZ = 100,
};
constexpr Color kBackgroundEdge{40, 0, 0};
constexpr Color kBackgroundMiddle{105, 0, 15};

// The x offset is minus half of kPedestalWidth, which centres the pedestal; change the two
// together.
constexpr Point kPedestalAt{-158, 0};  // x from the centre, y from the bottom
constexpr float kPedestalWidth = 316;
constexpr float kPedestalTopBelowCentre = 116.5f;
constexpr Point kMachineAt{0, -6.5f};
constexpr Point kTitleAt{1.5f, 111.5f};
constexpr Point kJackpotWordAt{0, 85};
constexpr Size kShadeSize{66.5f, 16};
constexpr std::array<Point, 3> kShadesUp{{{-105.5f, 24.5f}, {-33.5f, 24.5f}, {38.5f, 24.5f}}};
constexpr std::array<Point, 3> kShadesDown{{{-105.5f, -59}, {-33.5f, -59}, {39, -59}}};
// Covers all three reels, x from -105 to 105 and y from -59 to 39 around the centre. It is the
// area that shows the stop hint when touched during automatic play.
constexpr Rect kReelWindow{{-105, -59}, {210, 98}};
constexpr Point kJackpotAt{105.5f, 85};
constexpr Rect kTicker{{-129, 60}, {258, 14}};

// The lever: the knob travels from its rest down to the lowest grab height, and the pole follows at 0.628 of it.
constexpr float kLeverX = 179.5f;
// The lever values depend on each other. The knob travels 63.5 + 56 = 119.5 and the pole 30 + 45 =
// 75, which gives the ratio 75 / 119.5 = 0.6276. kPoleMiddleY is the middle of the knob's travel,
// (63.5 - 56) / 2 = 3.75, and kPoleHalfTravel is 119.5 / 2 = 59.75. Moving a knob limit means
// recomputing all three.
constexpr float kKnobRestY = 63.5f;
constexpr float kKnobLowestY = -56;
constexpr float kPoleRestY = 30;
constexpr float kPoleLowestY = -45;
constexpr float kPoleTravelPerKnob = 0.62761503f;
constexpr float kPoleMiddleY = 3.75f;
constexpr float kPoleHalfTravel = 59.75f;
constexpr float kPoleFlattest = 0.1f;
// The spin is sent once the knob is below this height, which is a pull of 23.5 from its rest.
constexpr float kPullBelowY = 40;
// The pole's height when the knob is at the middle of its travel: -45 + 59.75 * 0.6276 = -7.5.
constexpr float kPoleBounceY = -7.5f;
constexpr float kPoleBounceScale = 0.3f;
constexpr float kKnobBackSeconds = 0.2f;
constexpr float kPoleBackSeconds = 0.1f;
constexpr float kLeverEase = 2;
constexpr float kBallLightScale = 1.1f;

// The controls.
constexpr Point kBackAt{18, -18};       // from the top left
constexpr Point kPayChartAt{-38, -18};  // from the top right
constexpr Size kPayChartSize{75, 30};
constexpr Point kPayChartIconAt{12, 15};
constexpr Point kPayChartWordsAt{48, 15};
constexpr Point kLeftArrowAt{-133, -97.5f};
constexpr Point kRightArrowAt{25, -97.5f};
constexpr Point kToggleAt{93.5f, -96.5f};
constexpr Point kToggleUpWordsAt{58, 26};
constexpr Point kToggleDownWordsAt{58, 22};
constexpr float kButtonWordSize = 12;

constexpr Point kPlateAt{-119, -114};
constexpr Size kPlateSize{130.5f, 36};
constexpr Size kPlateInsetSize{120, 16};
constexpr Point kPlateInsetAt{5, 4.5f};
constexpr Point kPlateCaptionAt{68, 26.5f};
constexpr Point kPlateWordsAt{68, 13};
constexpr float kPlateCaptionSize = 7;
constexpr Color kTopStakeColour{250, 220, 0};
struct Plate {
    std::string_view frame;
    std::string_view caption;
    std::string_view words;
};
// The order is the stake: entry 0 is shown for stake 1 and entry 2 for stake 3. The last entry
// gets the top stake colour.
constexpr std::array<Plate, 3> kPlates{{
    {"slot_btn_bet1.png", "最高贏得500萬", "押1注 10,000"},
    {"slot_btn_bet1.png", "最高贏得1000萬", "押2注 20,000"},
    {"slot_btn_bet3.png", "最高贏得Jackpot總額", "押3注 30,000"},
}};

constexpr float kBarHeight = 28;
constexpr Point kChipAt{14, 14};
constexpr Point kMoneyAt{42, 16};
constexpr float kMoneySize = 14;
constexpr Size kMoneyBox{100, 18};  // the width grows by the screen's extra width
constexpr Point kBuyAt{-34, 14};    // x from the right

constexpr Point kTicketAt{-54, -95.5f};
constexpr Point kTicketWordsAt{-54, -94.5f};
constexpr float kTicketSize = 16;
constexpr Color kTicketColour{255, 255, 193};
constexpr Point kFreeBadgeAt{167, -43};
constexpr float kBadgeSeconds = 0.2f;

// The stop hint that blinks over the toggle while spinning goes on by itself.
constexpr int kHintBlinks = 3;
constexpr float kHintStepSeconds = 0.2f;
constexpr Opacity kHintWordsOpacity = 150;

constexpr Opacity kBallLightHigh = 250;
constexpr Opacity kBallLightLow = 140;
constexpr float kBallLightSeconds = 0.2f;

// The last reel's frame while a long spin waits for it.
constexpr Rect kLastReelLight{{32, -67}, {81, 115}};
constexpr Opacity kLastReelStart = 120;
constexpr Opacity kLastReelHigh = 250;
constexpr Opacity kLastReelLow = 140;
constexpr float kLastReelSeconds = 0.3f;

// The timers of a spin.
constexpr float kGoSoundDelay = 1.0f;
constexpr float kUnlockDelay = 2.0f;
// Counted from the arrival of the answer, not from the start of the spin, so a slow answer
// lengthens the whole spin.
constexpr std::array<float, 3> kStopDelays{1.8f, 2.5f, 3.3f};
// Replaces the third delay on a long spin, which leaves 5.3 - 2.5 = 2.8 seconds between the stop
// calls for reels two and three, instead of 0.8.
constexpr float kLongLastStopDelay = 5.3f;
constexpr float kJackpotEffectDelay = 3.0f;
constexpr float kFireworkSoundDelay = 3.0f;
constexpr float kBuyAfterReset = 0.5f;
constexpr float kLeaveAfterReset = 0.75f;
constexpr float kAutoSpinAfterReset = 0.75f;
// Three different codes for the reels to stop on when there is no answer to show.
constexpr std::array<std::string_view, 3> kRefusedStops{"2", "3", "4"};

constexpr int kTouchPriority = 3;
constexpr int kToggleOff = 0;
constexpr int kToggleOn = 1;
// This state has the same face as kToggleOff, and rateOnClick turns it into kToggleOff at once, so
// the player sees two states.
constexpr int kToggleWrap = 2;

std::string_view slotText(std::string_view key) {
    return localized(key, Table::Slots);
}

TextStyle boldText(float size, Color color = kWhite) {
    return {.size = size, .font = CodeUtility::getDefaultFontname(true), .color = color};
}

Point centred(Point offset) {
    return screenCenter() + offset;
}

Ref<Node> toggleFace(std::string_view frame, std::string_view words, Point wordsAt) {
    Ref<Sprite> face = Sprite::create(frame);
    face->addChild(Label::create(slotText(words), boldText(kButtonWordSize)), wordsAt);
    return face;
}

// Fades from whatever opacity the node has now, so callers set the starting value first. It
// repeats until the node's actions are stopped or the node goes away.
Ref<Action> pulse(float seconds, Opacity high, Opacity low) {
    return act::forever(act::sequence({act::fadeTo(seconds, high), act::fadeTo(seconds, low)}));
}

}  // namespace

// The order matters. The theme is stored first because the builders and the observers read it. The
// nodes must exist before observeNotifications, checkBet, notifyFreeTicketStatus and
// ballLightBlink, which use them without testing for null.
bool SlotMachine::init(const SlotTheme& theme) {
    theme_ = theme;
    // A clear layer: nothing fades the page as a whole.
    setColor(kBlack);
    setOpacity(0);
    buildBackground();
    buildMachine();
    buildLever();
    buildMenu();
    buildStakePlates();
    buildBottomBar();
    buildTickets();
    effects_ = addChild(ColorLayer::create(kBlack, 0), kEffectsZ);
    // An empty node with a size and a place, used by onTouchBegan for its bounds alone.
    reelWindow_ = Node::create();
    reelWindow_->setContentSize(kReelWindow.size);
    reelWindow_->setVisible(false);
    addChild(reelWindow_, centred(kReelWindow.origin), anchor::BottomLeft, kHitBoxZ);

    observeNotifications();
    backKey_.claim();
    enableTouches(kTouchPriority, true);
    // checkBet has to follow each change of stake_, because the visible plate is not derived from
    // it anywhere else.
    stake_ = 1;
    checkBet();
    notifyFreeTicketStatus();
    ballLightBlink(true);
    return true;
}

// The timers and observers hold callbacks that capture this, so both are dropped before the
// members go away.
SlotMachine::~SlotMachine() {
    unscheduleAll();
    stopObservingAll();
}

void SlotMachine::viewDidAppear() {
    // The file name comes from the theme word, for example slot_Horse.ogg, so a new theme needs a
    // matching music file.
    MusicUtility::playBackgroundMusic(fmt::format("Music/Background/slot_{}.ogg", theme_.themeWord).c_str(), true,
                                      true);
}

void SlotMachine::viewDidDisappear() {
    MusicUtility::playBackgroundMusic("Music/Background/Lobbymix.ogg", true, true);
}

// Takes the same path as the back button, so the key cannot leave in the middle of a spin either.
void SlotMachine::keyBackClicked() {
    popLayer();
}

// Building

void SlotMachine::buildBackground() {
    const Size half{visibleSize().width, visibleSize().height / 2};
    // The two halves swap their colours, so they meet in the same colour at half height and no
    // seam shows.
    addChild(GradientLayer::create({kBackgroundMiddle}, {kBackgroundEdge}, half), Point{}, kBackgroundZ);
    addChild(GradientLayer::create({kBackgroundEdge}, {kBackgroundMiddle}, half), Point{0, half.height}, kBackgroundZ);
    addChild(AntennaLayer::create(), kBackgroundZ);

    Ref<Node> decorations = Node::create();
    for (const SlotDecoration& item : theme_.decorations) {
        Ref<Sprite> sprite = Sprite::create(item.frame);
        sprite->setScale(item.scale);
        sprite->setOpacity(item.opacity);
        sprite->setRotation(item.rotation);
        sprite->setFlipX(item.mirrored);
        decorations->addChild(sprite, centred(item.offset));
    }
    addChild(decorations, kDecorationZ);
}

void SlotMachine::buildMachine() {
    // The pedestal fills the gap between the bottom of the screen and the machine. With the centre
    // at y 160 it is 43.5 high; with the centre at 100 the difference would be negative, and the
    // lower limit keeps the nine-slice at a height of 1.
    const float pedestalHeight = std::max(screenCenter().y - kPedestalTopBelowCentre, 1.0f);
    addChild(NineSlice::create("slot1_pedestal.png", {kPedestalWidth, pedestalHeight}),
             Point{screenCenter().x + kPedestalAt.x, kPedestalAt.y}, anchor::BottomLeft, kMachineZ);
    addChild(Sprite::create(theme_.machinePicture), centred(kMachineAt), kMachineZ);
    if (theme_.reelType == 0) {
        reels_ = addChild(WheelsLayer::createWithSlotType(theme_.reelType), kMachineZ);
    } else {
        reels_ = addChild(Ref<WheelsLayer>(WheelsLayer_B::createWithSlotType(theme_.reelType)), kMachineZ);
    }

    addChild(Sprite::create(theme_.title), centred(kTitleAt), kTitleZ);
    addChild(Sprite::create("slot_word_jackpot.png"), centred(kJackpotWordAt), kTitleZ);
    // One upper and one lower shade for each reel. They lie above the reels in z order, so symbols
    // pass beneath them.
    for (const Point at : kShadesUp)
        addChild(NineSlice::create("golden-slot_up.png", kShadeSize), centred(at), anchor::BottomLeft, kTitleZ);
    for (const Point at : kShadesDown)
        addChild(NineSlice::create("golden-slot_down.png", kShadeSize), centred(at), anchor::BottomLeft, kTitleZ);

    addChild(LedLayer::createWithPoint(centred(kJackpotAt), false), kKnobZ);
    ticker_ = addChild(
        WinnerMarqueeLayer::createWithRect(screenCenter().x + kTicker.origin.x, screenCenter().y + kTicker.origin.y,
                                           kTicker.size.width, kTicker.size.height, false),
        kKnobZ);
}

void SlotMachine::buildLever() {
    pole_ = addChild(Sprite::create("slot_pole.png"), centred({kLeverX, kPoleRestY}), kPoleZ);
    ballLight_ = Sprite::create("slot_balllight.png");
    ballLight_->setScale(kBallLightScale);
    knob_ = Node::create();
    // The knob takes the size of the light sprite, not of the ball, and this size is what
    // containsWorldPoint tests when the player grabs it. The light's own scale of 1.1 is not
    // included.
    knob_->setContentSize(ballLight_->getContentSize());
    knob_->setCascadeOpacity(true);
    const Point middle{knob_->getContentSize().width / 2, knob_->getContentSize().height / 2};
    knob_->addChild(ballLight_, middle);
    // Added after the light at the same z order, so the ball is drawn over its glow.
    ball_ = knob_->addChild(Sprite::create("slot_ball.png"), middle);
    addChild(knob_, centred({kLeverX, kKnobRestY}), anchor::Center, kKnobZ);
}

void SlotMachine::buildMenu() {
    menu_ = Menu::create();
    // The menu does not listen for touches itself: onTouchBegan offers it the touch first and
    // passes on the rest of the gesture. With its own listening on as well, one touch could reach
    // it twice. The buy button is handled the same way.
    menu_->setTouchEnabled(false);
    menu_->addChild(MenuButton::create(
                        {.normal = Sprite::create("btn_back_on.png"), .pressed = Sprite::create("btn_back_down.png")},
                        [this](MenuItem&) { popLayer(); }),
                    fromScreen(anchor::TopLeft, kBackAt));

    auto payChartFace = [](std::string_view frame) {
        Ref<NineSlice> face = NineSlice::create(frame, kPayChartSize);
        face->addChild(Sprite::create("rate_table_btn.png"), kPayChartIconAt);
        face->addChild(Label::create(slotText("賠付表"), boldText(kButtonWordSize)), kPayChartWordsAt);
        return face;
    };
    menu_->addChild(MenuButton::create(
                        {.normal = payChartFace("btn_square_up.png"), .pressed = payChartFace("btn_square_down.png")},
                        [this](MenuItem&) { openPayChart(); }),
                    fromScreen(anchor::TopRight, kPayChartAt));

    // The one picture points right, and the left arrow is the same picture mirrored. The disabled
    // face repeats the normal one, so a disabled arrow would look no different.
    auto arrow = [](bool mirrored, MenuHandler handler) {
        auto face = [mirrored](std::string_view frame) {
            Ref<Sprite> sprite = Sprite::create(frame);
            sprite->setFlipX(mirrored);
            return sprite;
        };
        return MenuButton::create({.normal = face("slot_btn_right_up.png"),
                                   .pressed = face("slot_btn_right_down.png"),
                                   .disabled = face("slot_btn_right_up.png")},
                                  std::move(handler));
    };
    leftArrow_ = menu_->addChild(arrow(true, [this](MenuItem&) { rateLeftClick(); }), centred(kLeftArrowAt));
    rightArrow_ = menu_->addChild(arrow(false, [this](MenuItem&) { rateRightClick(); }), centred(kRightArrowAt));

    // The order must match kToggleOff, kToggleOn and kToggleWrap, because rateOnClick works with
    // the selected index.
    std::vector<Ref<MenuItem>> states;
    states.emplace_back(
        MenuButton::create({.normal = toggleFace("slot_btn_spin_up.png", "連續拉霸", kToggleUpWordsAt)}));
    states.emplace_back(
        MenuButton::create({.normal = toggleFace("slot_btn_spin_down.png", "停止拉霸", kToggleDownWordsAt)}));
    states.emplace_back(
        MenuButton::create({.normal = toggleFace("slot_btn_spin_up.png", "連續拉霸", kToggleUpWordsAt)}));
    autoToggle_ = menu_->addChild(MenuToggle::create(std::move(states), [this](MenuItem&) { rateOnClick(); }),
                                  centred(kToggleAt));
    addChild(menu_, kMenuZ);
}

void SlotMachine::buildStakePlates() {
    // All plates are stacked at the same place, and checkBet leaves just the one for the current
    // stake visible.
    for (std::size_t stake = 0; stake < kPlates.size(); ++stake) {
        const Plate& plate = kPlates[stake];
        Ref<NineSlice> back = NineSlice::create(plate.frame, kPlateSize);
        back->addChild(NineSlice::create("slot_btn_bet2.png", kPlateInsetSize), kPlateInsetAt, anchor::BottomLeft);
        back->addChild(Label::create(slotText(plate.caption), boldText(kPlateCaptionSize, kBlack)), kPlateCaptionAt);
        const Color colour = stake + 1 == kPlates.size() ? kTopStakeColour : kWhite;
        back->addChild(Label::create(slotText(plate.words), boldText(kButtonWordSize, colour)), kPlateWordsAt);
        plates_[stake] = addChild(Ref<Node>(back), centred(kPlateAt), anchor::BottomLeft, kControlsZ);
    }
}

void SlotMachine::buildBottomBar() {
    addChild(NineSlice::create("common_bg1.png", {visibleSize().width, kBarHeight}), Point{}, anchor::BottomLeft,
             kControlsZ);
    addChild(Sprite::create("chip_pic.png"), kChipAt, kControlsZ);
    money_ = BvNumberLabel::create(
        CodeUtility::getCurrencyString(ownProfile().getTMoney()), CodeUtility::getDefaultFontname(true), kMoneySize,
        {kMoneyBox.width + CodeUtility::nScreen_Bonus_Width, kMoneyBox.height}, HAlign::Left, VAlign::Center);
    money_->useCurrencyString = true;
    money_->setToNumber(ownProfile().getTMoney(), false);
    addChild(money_, kMoneyAt, anchor::Left, kControlsZ);

    buyButton_ = createBuyChipsButton([this] { buyChipsClick(); });
    buyButton_->setTouchEnabled(false);
    addChild(Ref<Node>(buyButton_), fromScreen(anchor::BottomRight, {kBuyAt.x, kBuyAt.y}), anchor::Center, kControlsZ);
}

void SlotMachine::buildTickets() {
    ticketIcon_ = addChild(Sprite::create("slot_ticket.png"), centred(kTicketAt), kControlsZ);
    // The text stays empty until notifyFreeTicketStatus fills it in, which also decides whether
    // the icon, label and badge show at all.
    ticketLabel_ =
        addChild(Label::create("", boldText(kTicketSize, kTicketColour)), centred(kTicketWordsAt), kControlsZ);
    freeBadge_ = addChild(Sprite::create("slot_free.png"), centred(kFreeBadgeAt), kControlsZ);
}

void SlotMachine::observeNotifications() {
    observe(SessionStatusDone, [this] { money_->setToNumber(ownProfile().getTMoney(), true); });
    // The name comes from the theme, so each machine listens for its own answers.
    observe(theme_.result, [this](Array* result) { notifySlotCmd(result); });
    observe(GoldenStart, [this] { playGoldenDelay(); });
    observe(EffectStart, [this] { winLightEffect(false); });
    observe(JackPotStart, [this] { winLightEffect(true); });
    observe(WheelStop, [this](Text* reel) { notifyWheelStop(reel); });
    observe(BetOff, [this] { notifyBetOff(); });
    // A notification with a payload sets the second argument to false and one without sets it to
    // true. spinProcess sends the text "false", but what counts is that a payload is there, not
    // what it says.
    observe(SetTMoney, [this](Text* amount) { money_->setToNumber(ownProfile().getTMoney(), amount == nullptr); });
    observe(UpdateSlotFree, [this] { notifyFreeTicketStatus(); });
}

// Touches

bool SlotMachine::onTouchBegan(const Touch& touch) {
    // The page itself may be visible while a parent is hidden, so the whole chain is checked
    // before a touch is claimed.
    for (const Node* node = getParent(); node; node = node->getParent())
        if (!node->isVisible()) return false;
    // A second finger is claimed but has no effect, because the other handlers compare its id with
    // touchId_.
    if (touchId_ >= 0) return true;
    touchId_ = touch.id;
    captured_ = nullptr;
    if (menu_->onTouchBegan(touch)) {
        captured_ = menu_;
        return true;
    }
    if (buyButton_->onTouchBegan(touch)) {
        captured_ = buyButton_;
        return true;
    }
    if (!leverBlocked_ && knob_->containsWorldPoint(touch.location)) {
        leverGrabbed_ = true;
        // A player who cannot pay is refused on touching the knob, before any pull. refuseUnpaid
        // also drops the grab, so the knob does not follow this touch. During a spin the test is
        // skipped, since the stake has already been taken.
        if (!spinning_ && !canPay()) {
            commandLock_ = true;
            refuseUnpaid();
        }
    }
    // During automatic play, a tap on the knob or the reels shows how to stop it.
    if (autoSpin_ && (knob_->containsWorldPoint(touch.location) || reelWindow_->containsWorldPoint(touch.location)))
        blinkStopBet();
    return true;
}

void SlotMachine::onTouchMoved(const Touch& touch) {
    if (touch.id != touchId_) return;
    if (captured_ == menu_) return menu_->onTouchMoved(touch);
    if (captured_ == buyButton_) return buyButton_->onTouchMoved(touch);
    if (leverGrabbed_ && !leverBlocked_) leverFollow(convertToNodeSpace(touch.location).y);
}

// The pole springs back whatever the touch was on. touchId_ and captured_ are reset before the
// menu or button gets the event, so a handler that opens or closes a page finds no gesture still
// in progress.
void SlotMachine::onTouchEnded(const Touch& touch) {
    if (touch.id != touchId_) return;
    touchId_ = -1;
    poleBack();
    // If this pull has sent a command, the lever stays blocked from here on until one of the reset
    // paths frees it.
    if (commandLock_) leverBlocked_ = true;
    Node* captured = std::exchange(captured_, nullptr);
    if (captured == menu_) menu_->onTouchEnded(touch);
    if (captured == buyButton_) buyButton_->onTouchEnded(touch);
}

void SlotMachine::onTouchCancelled(const Touch& touch) {
    if (touch.id != touchId_) return;
    touchId_ = -1;
    leverGrabbed_ = false;
    Node* captured = std::exchange(captured_, nullptr);
    if (captured == menu_) menu_->onTouchCancelled(touch);
    if (captured == buyButton_) buyButton_->onTouchCancelled(touch);
}

// Heights outside the knob's travel are ignored, not clamped, so the knob stays at its last valid
// place. Move events keep arriving below the pull line and each calls sendCmd; commandLock_ makes
// sure that one pull sends one command.
void SlotMachine::leverFollow(float y) {
    const float cy = screenCenter().y;
    if (y < cy + kKnobLowestY || y > cy + kKnobRestY) return;
    knob_->setPosition({screenCenter().x + kLeverX, y});
    pole_->setPosition(
        {screenCenter().x + kLeverX, cy + kPoleLowestY + (y - (cy + kKnobLowestY)) * kPoleTravelPerKnob});
    // The pole looks as if it turns towards the viewer: full length at both ends of the travel and
    // a tenth of it in the middle. With y at 63.5 or -56 from the centre the distance is 59.75 and
    // the scale 1; at 3.75 the distance is 0 and the scale 0.1.
    pole_->setScaleY(kPoleFlattest + (1 - kPoleFlattest) * std::abs(y - (cy + kPoleMiddleY)) / kPoleHalfTravel);
    if (y < cy + kPullBelowY) {
        sendCmd();
        ballLightBlink(false);
    }
}

// Running actions are stopped first, so a quick second release does not leave two movements
// pulling at the same nodes. The light comes back when the knob arrives, unless a spin has begun
// by then.
void SlotMachine::poleBack() {
    knob_->stopAllActions();
    pole_->stopAllActions();
    leverGrabbed_ = false;
    const float cy = screenCenter().y;
    const float x = screenCenter().x + kLeverX;
    knob_->runAction(act::sequence(
        {act::easeInOut(act::moveTo(kKnobBackSeconds, {x, cy + kKnobRestY}), kLeverEase), act::call([this] {
             if (!spinning_) ballLightBlink(true);
         })}));
    act::Actions steps;
    // A pole below its middle goes back in two steps, shrinking up to the middle and then growing
    // to its rest, which mirrors the way down. From above the middle one step is enough.
    if (pole_->getPosition().y < cy + kPoleBounceY)
        steps.push_back(act::spawn({act::moveTo(kPoleBackSeconds, {x, cy + kPoleBounceY}),
                                    act::scaleTo(kPoleBackSeconds, 1, kPoleBounceScale)}));
    steps.push_back(
        act::spawn({act::moveTo(kPoleBackSeconds, {x, cy + kPoleRestY}), act::scaleTo(kPoleBackSeconds, 1, 1)}));
    pole_->runAction(act::easeInOut(act::sequence(steps), kLeverEase));
}

// The spin

bool SlotMachine::canPay() const {
    return ownProfile().getTMoney() >= stake_ * kBet || gameData().getFreePlay_1() > 0;
}

void SlotMachine::sendCmd() {
    if (commandLock_) return;
    // The lock is set before the check for money, so further calls from the same drag return at
    // the first line.
    commandLock_ = true;
    if (!canPay()) return refuseUnpaid();
    DataProcess::sendString(fmt::format("slot_machine 9 {} {}", theme_.machine, stake_));
    spinProcess();
}

// Used both for a touch on the knob and for a command that cannot be paid. It posts BetOff, shows
// a dialog naming the full stake, and frees the controls again after two seconds through
// setLockFalse.
void SlotMachine::refuseUnpaid() {
    leverBlocked_ = true;
    leverGrabbed_ = false;
    Ref<LobbyDialogParam> param = LobbyDialogParam::create(LobbyDialogType::NotEnoughChipsToBet,
                                                           CodeUtility::getCurrencyString(stake_ * kBet).c_str());
    post(BetOff);
    post(ShowLobbyDialog, param);
    scheduleOnce("unlock", kUnlockDelay, [this](float) { setLockFalse(); });
}

// Takes the price at once, without waiting for the answer. A free ticket goes first; with no
// ticket, the stake is subtracted from the stored money and the label is told to update.
// notifyWheelStop asks for both values again at the end, which replaces these local ones.
void SlotMachine::spinProcess() {
    MusicUtility::playMusicEffect("slot_start.mp3", false);
    runAction(act::after(kGoSoundDelay, [] { MusicUtility::playMusicEffect("slot_go.mp3", false); }));
    spinning_ = true;
    // Cleared for each new spin, so a refusal from before cannot suppress this spin's celebration.
    refusedSpin_ = false;
    if (gameData().getFreePlay_1() >= 1) {
        gameData().setFreePlay_1(gameData().getFreePlay_1() - 1);
        notifyFreeTicketStatus();
    } else {
        ownProfile().setTMoney(ownProfile().getTMoney() - stake_ * kBet);
        post(SetTMoney, "false");
    }
    reels_->spinAll();
    ballLightBlink(false);
    // An answer that never comes ends the spin as a refusal would, so the reels rest and the player can leave.
    awaitingAnswer_ = true;
    scheduleOnce("answer", kAnswerTimeout, [this](float) { answerTimedOut(); });
}

// The check covers an answer that has already been handled; otherwise the spin ends exactly as a
// refused one.
void SlotMachine::answerTimedOut() {
    if (!awaitingAnswer_) return;
    notifyBetOff();
}

// Accepts one answer per spin. One that arrives after the timeout or a refusal finds
// awaitingAnswer_ false and is dropped, because the reels have already been told to stop
// elsewhere.
void SlotMachine::notifySlotCmd(Array* result) {
    if (!result || !awaitingAnswer_) return;
    awaitingAnswer_ = false;
    unschedule("answer");
    // The first two entries are the codes of reels one and two; they alone decide whether the
    // third reel keeps the player waiting.
    const int first = reels_->wheelIndexByCode(result->textAt(0));
    const int second = reels_->wheelIndexByCode(result->textAt(1));
    const bool isLong = isSpinLong(theme_, first, second);
    runAction(act::after(kStopDelays[0], [this] { reels_->wheelStop1(); }));
    runAction(act::after(kStopDelays[1], [this] { reels_->wheelStop2(); }));
    runAction(act::after(isLong ? kLongLastStopDelay : kStopDelays[2], [this] { reels_->wheelStop3(); }));
    // Stored now and read in notifyWheelStop when reel three rests, several seconds later.
    gameData().setGoldenTime(getGoldenTime(theme_, gameData().getSlotResultType()));
}

// True for a pair within the theme's inclusive range. With limits 4 and 8, the indexes 4 and 4 are
// long, 3 and 3 are not, and 5 and 6 are not.
bool SlotMachine::isSpinLong(const SlotTheme& theme, int index1, int index2) {
    return index1 == index2 && index1 >= theme.longFrom && index1 <= theme.longTo;
}

// The theme's lower limit is tested first, so a jackpot type below goldenFromType would get no
// golden time either. Zero tells notifyWheelStop to start the win effect at once.
float SlotMachine::getGoldenTime(const SlotTheme& theme, int resultType) {
    if (resultType < theme.goldenFromType) return 0;
    return resultType == kJackpotType ? kJackpotGoldenSeconds : kGoldenSeconds;
}

// Reel two decides whether the waiting light appears, and reel three ends the spin. Other values,
// such as that of reel one, are ignored.
void SlotMachine::notifyWheelStop(Text* reel) {
    if (!reel) return;
    if (reel->value == "2") {
        const int first = reels_->wheelIndexByCode(gameData().getSlotStop1());
        const int second = reels_->wheelIndexByCode(gameData().getSlotStop2());
        // After a refusal the stored stops are those of an earlier spin and could form a pair, so
        // the light is held back.
        if (!refusedSpin_ && isSpinLong(theme_, first, second)) startLastReelLight();
        return;
    }
    if (reel->value != "3") return;
    if (lastReelLight_) {
        lastReelLight_->removeFromParent();
        lastReelLight_ = nullptr;
    }
    // A refused spin has no result of its own: what is stored belongs to the spin before, so nothing is celebrated.
    if (!std::exchange(refusedSpin_, false)) {
        // With golden time, GoldenStart goes out first; JackPotStart follows after three seconds
        // for the jackpot type, and EffectStart follows after the golden time for the rest.
        // Without it, EffectStart goes out right away.
        const float golden = gameData().getGoldenTime();
        if (golden > 0) {
            post(GoldenStart);
            if (gameData().getSlotResultType() == kJackpotType)
                runAction(act::after(kJackpotEffectDelay, [] { post(JackPotStart); }));
            else
                runAction(act::after(golden, [] { post(EffectStart); }));
        } else {
            post(EffectStart);
        }
        if (gameData().getSlotWinMoney() >= 1) playFireWorks();
        if (golden == kGoldenSeconds)
            runAction(
                act::after(kFireworkSoundDelay, [] { MusicUtility::playMusicEffect("chineseFirework.mp3", false); }));
    }
    // Asked for after a refused spin too, because spinProcess has already lowered the local money
    // or ticket count.
    DataProcess::sendString("get_tmoney");
    DataProcess::sendString("slot9_free");
}

void SlotMachine::startLastReelLight() {
    MusicUtility::playMusicEffect("slot_listen.mp3", false);
    Ref<NineSlice> light = NineSlice::create("slot_win_1.png", kLastReelLight.size);
    // Starts at 120 and then swings between 250 and 140.
    light->setOpacity(kLastReelStart);
    light->setCascadeOpacity(true);
    light->runAction(pulse(kLastReelSeconds, kLastReelHigh, kLastReelLow));
    lastReelLight_ = effects_->addChild(Ref<Node>(light), centred(kLastReelLight.origin), anchor::BottomLeft);
}

// Clears the effects, then does one thing in this order: a pending purchase, a pending exit, the
// next automatic spin, or plain rest. A purchase also ends automatic play through the toggle, so
// no spin starts behind the shop.
void SlotMachine::resetMachine() {
    removeAllLightEffect();
    stopFireWorks();
    if (buyPending_) {
        ballLightBlink(true);
        leverBlocked_ = false;
        spinning_ = false;
        commandLock_ = false;
        setToggle(kToggleOff);
        buyPending_ = false;
        runAction(act::after(kBuyAfterReset, [] { pushPage(PushLayer::Purchase); }));
    } else if (leavePending_) {
        leavePending_ = false;
        spinning_ = false;
        runAction(act::after(kLeaveAfterReset, [] { popPage(); }));
    } else if (autoSpin_) {
        // sendCmd returns at once while this lock is set. spinning_ stays true between automatic
        // spins, which keeps the arrows inactive and makes an exit wait for the next reset.
        commandLock_ = false;
        runAction(act::after(kAutoSpinAfterReset, [this] { sendCmd(); }));
    } else {
        ballLightBlink(true);
        leverBlocked_ = false;
        spinning_ = false;
        commandLock_ = false;
    }
}

// Frees the whole page and switches automatic play off. spinning_ is cleared before the toggle is
// set, and the off state sends no command.
void SlotMachine::setLockFalse() {
    ballLightBlink(true);
    leverBlocked_ = false;
    spinning_ = false;
    commandLock_ = false;
    setToggle(kToggleOff);
}

void SlotMachine::notifyBetOff() {
    // Read before setLockFalse clears it. Without a spin under way there are no reels to stop,
    // which is the case when a player at rest cannot pay.
    const bool wasSpinning = spinning_;
    setLockFalse();
    if (!wasSpinning) return;
    awaitingAnswer_ = false;
    unschedule("answer");
    // Set before the reels are stopped, so that the notification from reel three already finds it.
    refusedSpin_ = true;
    reels_->wheelStop1(kRefusedStops[0]);
    reels_->wheelStop2(kRefusedStops[1]);
    reels_->wheelStop3(kRefusedStops[2]);
}

// The controls

void SlotMachine::setToggle(int item) {
    // Follows the change of index with rateOnClick, so autoSpin_ matches what the toggle shows.
    // Setting it to on would therefore start a spin if none is running.
    autoToggle_->setSelectedIndex(item);
    rateOnClick();
}

void SlotMachine::rateOnClick() {
    switch (autoToggle_->getSelectedIndex()) {
    case kToggleOn:
        // Turned on at rest, the toggle starts the first spin itself. Turned on during a spin, it
        // just sets autoSpin_, and resetMachine goes on from there.
        if (!spinning_) {
            sendCmd();
            leverBlocked_ = true;
            ballLightBlink(false);
        }
        autoSpin_ = true;
        break;
    case kToggleWrap: autoToggle_->setSelectedIndex(kToggleOff); [[fallthrough]];
    default: autoSpin_ = false; break;
    }
}

void SlotMachine::rateRightClick() {
    if (spinning_) return;
    // Steps through 1, 2, 3 and back to 1: 3 % 3 + 1 = 1.
    stake_ = stake_ % 3 + 1;
    checkBet();
}

void SlotMachine::rateLeftClick() {
    if (spinning_) return;
    // Adding one before the remainder steps backwards without a negative value: 1 gives 2 % 3 + 1
    // = 3, 2 gives 3 % 3 + 1 = 1, and 3 gives 4 % 3 + 1 = 2.
    stake_ = (stake_ + 1) % 3 + 1;
    checkBet();
}

void SlotMachine::checkBet() {
    for (std::size_t plate = 0; plate < plates_.size(); ++plate)
        plates_[plate]->setVisible(static_cast<int>(plate) + 1 == stake_);
}

// While there are tickets the arrows are hidden, so the stake cannot be changed, and the ticket
// display takes their place. The call also comes after each ticket used, which updates the count.
void SlotMachine::notifyFreeTicketStatus() {
    const int tickets = gameData().getFreePlay_1();
    const bool any = tickets >= 1;
    leftArrow_->setVisible(!any);
    rightArrow_->setVisible(!any);
    ticketIcon_->setVisible(any);
    ticketLabel_->setVisible(any);
    freeBadge_->setVisible(any);
    if (!any) return;
    ticketLabel_->setString(fmt::format("{} x {}", slotText("10,000 免費券"), tickets));
    // Stops a pop-in that may still be running and starts from zero, so the badge pops again at
    // every update.
    freeBadge_->stopAllActions();
    freeBadge_->setScale(0);
    freeBadge_->runAction(act::easeBackOut(act::scaleTo(kBadgeSeconds, 1)));
}

// During a spin the request is just noted; resetMachine then closes the page 0.75 seconds after it
// clears the effects.
void SlotMachine::popLayer() {
    if (spinning_) {
        leavePending_ = true;
        return;
    }
    popPage();
}

// Waits for the end of the spin like popLayer, and wins over an exit when both are pending.
void SlotMachine::buyChipsClick() {
    if (spinning_) {
        buyPending_ = true;
        return;
    }
    pushPage(PushLayer::Purchase);
}

void SlotMachine::openPayChart() {
    addChild(VegasIntroLayer::create(theme_.introType), kPayChartZ);
}

// The old pulse is stopped first, since repeated calls would otherwise stack endless actions on
// the light.
void SlotMachine::ballLightBlink(bool on) {
    ballLight_->stopAllActions();
    ballLight_->setVisible(on);
    if (!on) return;
    ballLight_->setOpacity(0);
    ballLight_->runAction(pulse(kBallLightSeconds, kBallLightHigh, kBallLightLow));
}

void SlotMachine::blinkStopBet() {
    // One hint at a time, however often the player taps. It lasts 3 * 2 * 0.2 = 1.2 seconds and
    // then allows the next one.
    if (stopHintShown_) return;
    stopHintShown_ = true;
    Ref<Sprite> hint = Sprite::create("slot_btn_spin_down.png");
    hint->setOpacity(0);
    Ref<Label> words = Label::create(slotText("停止拉霸"), boldText(kButtonWordSize));
    words->setOpacity(0);
    Label* shown = hint->addChild(words, kToggleDownWordsAt);
    // The words get their own blink because they peak at 150, while the button behind them goes up
    // to full opacity.
    shown->runAction(act::repeat(kHintBlinks, act::sequence({act::fadeTo(kHintStepSeconds, kHintWordsOpacity),
                                                             act::fadeTo(kHintStepSeconds, 0)})));
    // The flag is released before the hint removes itself, as the last step of the same sequence.
    // Ending the sequence early would leave the flag set and no further hint would appear.
    hint->runAction(act::sequence({act::repeat(kHintBlinks, act::sequence({act::fadeTo(kHintStepSeconds, kOpaque),
                                                                           act::fadeTo(kHintStepSeconds, 0)})),
                                   act::call([this] { stopHintShown_ = false; }), act::removeSelf()}));
    addChild(hint, centred(kToggleAt), kControlsZ);
}

}  // namespace morvo
