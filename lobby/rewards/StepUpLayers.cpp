/*
 * Builds and closes the pop-ups of the winning streak from the data model's step-up parameters.
 * Both dialogs call buildChrome first, because it makes the clipping node, the sprite batch and
 * the close menu that the later steps use; each then adds its own parts and names the menus that
 * may hear touches. The close button and the back key lead to one closing method, which starts the
 * leaving animation and a slightly longer timer that removes the layer. The turning light is a
 * layer of its own and shares no state with the dialogs.
 */
#include "lobby/rewards/StepUpLayers.h"

#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyAction.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/Buttons.h"

namespace morvo {
namespace {

// Places in the 432 x 288 design frame, from its lower left.
constexpr int kPatternColumns = 10, kPatternRows = 7;
constexpr float kPatternColumnStep = 39, kPatternRowStep = 40;
// The second grid starts half a step left of and below the first (19.5 of 39 and 20 of 40), so its
// pictures fall into the gaps and the two grids make a staggered pattern of 140.
constexpr std::array<Point, 2> kPatternStarts{Point{42, 29}, Point{22.5f, 9}};
constexpr Opacity kPatternOpacity = 30;
constexpr Point kPeriodAt{274, 247.5f};
constexpr Point kTitleAt{112.5f, 245.5f};
constexpr float kTitleScale = 0.9f, kPeriodSize = 15;
constexpr Point kCloseAt{380, 258};
constexpr int kPeriodBoxZ = 2, kPeriodZ = 3, kTitleZ = 3, kMessageZ = 5, kCloseZ = 5;

constexpr Size kMessageBoxSize{220, 30};
constexpr float kArrowY = -8, kMessageTextY = 15, kMessageTextSize = 12;
constexpr float kJumpSeconds = 2, kJumpHeight = 5;
constexpr int kJumps = 2;
constexpr float kLightTurnSeconds = 4;

// The ladder.
constexpr Opacity kDimOpacity = 150;
constexpr float kRulesX = 60, kRulesSize = 12;
constexpr std::array<std::pair<std::string_view, float>, 3> kRules{
    {{"每天贏得首場牌局後可獲得獎勵", 200}, {"若中斷遊戲，將從第一天重新計算", 188}, {"每日限領一次", 176}}};
constexpr Color kLastRuleColour{255, 255, 50};
constexpr int kRulesZ = 4, kCardZ = 10, kDayZ = 11;
constexpr int kDays = 5;
constexpr float kLightFirstX = 80, kLightStep = 70, kCardsY = 92, kCardFirstX = 80, kDayFirstX = 79, kDayY = 37.5f;
constexpr float kMessageY = 145, kMessageFirstX = 49, kMessageTextX = 105;
constexpr float kCloseSeconds = 0.25f, kRemoveSeconds = 0.3f;
constexpr int kShownAfterClose = 2;

/// How far the message box moves right, and where its arrow points, for the days won in a row.
struct MessagePlace {
    float shift;
    float arrowX;
};
// The box's left edge is at x 49 plus the shift, and the arrow counts from that edge. Day 3 gives
// 49 + 70 + 99 = 218 and day 5 gives 49 + 140 + 169 = 358, each 2 short of the light at 220 and
// 360. Days outside 1 to 5 get the place of day 2.
MessagePlace messagePlace(int days) {
    switch (days) {
    case 1: return {0, 29};
    case 2: return {0, 99};
    case 3: return {70, 99};
    case 4: return {140, 99};
    case 5: return {140, 169};
    default: return {0, 99};
    }
}

// The splash.
constexpr Point kSplashMessageAt{117, 188.5f};
constexpr float kSplashArrowX = 99, kSplashTextX = 110;
constexpr Point kConfirmAt{216, 41};
constexpr Size kConfirmSize{82, 32};
constexpr float kConfirmTextSize = 14;
constexpr Point kMoneyAt{216, 126};
constexpr float kSplashCloseSeconds = 0.5f, kSplashRemoveSeconds = 0.75f;
constexpr int kSplitRows = 10;

// Follows the pointers unchecked, so it may run only after init has found GameGlobal::dataModal
// set.
LobbyStepUpParam& streak() {
    return *GameGlobal::dataModal->lobbyAction->getStepUpParam();
}

std::string_view actionText(std::string_view key) {
    return localized(key, Table::LobbyActions);
}

Ref<Label> boldLabel(std::string_view text, float size, Color colour = kWhite) {
    return Label::create(text, {.size = size, .font = CodeUtility::getDefaultFontname(true), .color = colour});
}

Ref<Action> turningForever() {
    return act::forever(act::rotateBy(kLightTurnSeconds, 360));
}

}  // namespace

// What both share.

void StepUpDialog::buildChrome(const LobbyStepUpParam& streak, int insideZ, std::function<void()> closed) {
    const Point centre = screenCenter();
    frame_ = addChild(NineSlice::create("step_bg.png", kFrameSize), centre, 0);
    clip_ = ClippingNode::createWithStencil(NineSlice::create("step_bg.png", kInsideSize));
    // Only the stencil moves to the centre; the clipping node stays at the origin, so its children
    // use the same coordinates as direct children of the layer.
    clip_->getStencil()->setPosition(centre);
    addChild(clip_, Point{}, insideZ);

    batch_ = clip_->addChild(SpriteBatchNode::create("lobby/step.png"), 1);
    for (const Point start : kPatternStarts) {
        for (int column = 0; column < kPatternColumns; ++column) {
            for (int row = 0; row < kPatternRows; ++row) {
                Ref<Sprite> suit = Sprite::create("step_bg_pattern.png");
                suit->setOpacity(kPatternOpacity);
                const Point step{kPatternColumnStep * static_cast<float>(column),
                                 kPatternRowStep * static_cast<float>(row)};
                batch_->addChild(suit, centered(start + step));
            }
        }
    }
    clip_->addChild(Sprite::create("step_message_time.png"), centered(kPeriodAt), kPeriodBoxZ);
    clip_->addChild(boldLabel(fmt::format("{} - {}", streak.getStartTime(), streak.getEndTime()), kPeriodSize),
                    centered(kPeriodAt), kPeriodZ);
    Sprite& title = *clip_->addChild(Sprite::create("step_title.png"), centered(kTitleAt), kTitleZ);
    title.setScale(kTitleScale);

    closeMenu_ = Menu::create();
    closeMenu_->setPosition({});
    closeMenu_->addChild(Buttons::tinted(
                             "btn_close_on.png", [closed = std::move(closed)] { closed(); }, "btn_close_down.png"),
                         centered(kCloseAt));
    clip_->addChild(closeMenu_, kCloseZ);

    enableTouches(kTouchPriority, true);
    backKey_.claim();
}

void StepUpDialog::addMessage(Money reward, Point corner, float arrowX, float textX) {
    Ref<NineSlice> box = NineSlice::create("step_message_award.png", kMessageBoxSize);
    box->addChild(Sprite::create("step_message_arrow.png"), Point{arrowX, kArrowY});
    const std::string text = fmt::format("{} {} {}", actionText("恭喜您！今日獲得"),
                                         CodeUtility::getCurrencyString(reward), actionText("德撲幣"));
    messageText_ = box->addChild(boldLabel(text, kMessageTextSize, kBlack), Point{textX, kMessageTextY});
    // The jump has no displacement, so each round ends where it began and the box does not drift
    // as it repeats.
    box->runAction(act::forever(act::jumpBy(kJumpSeconds, {}, kJumpHeight, kJumps)));
    messageBox_ = clip_->addChild(box, centered(corner), anchor::BottomLeft, kMessageZ);
}

void StepUpDialog::offerTouchesTo(std::vector<Menu*> menus) {
    menus_.assign(menus.begin(), menus.end());
}

// Returns false only while the dialog is hidden. The first enabled menu that accepts the touch
// becomes tracker_; when none does, the touch is still tracked and its later events reach no menu.
bool StepUpDialog::onTouchBegan(const Touch& touch) {
    if (!isVisibleInTree()) return false;
    // Every touch is claimed, so nothing under the pop-up hears it; one at a time goes on to a menu.
    if (trackedTouch_) return true;
    trackedTouch_ = touch.id;
    tracker_ = nullptr;
    // The loop walks a copy, so a menu whose handling leads back to offerTouchesTo cannot upset
    // the iteration.
    for (const Weak<Menu>& menu : std::vector(menus_)) {
        if (menu && menu->isEnabled() && menu->onTouchBegan(touch)) {
            tracker_ = menu.get();
            break;
        }
    }
    return true;
}

void StepUpDialog::onTouchMoved(const Touch& touch) {
    // An empty trackedTouch_ is unequal to every id, so this one test drops other fingers as well
    // as events that come while nothing is tracked.
    if (trackedTouch_ != touch.id) return;
    if (Menu* menu = tracker_.get()) menu->onTouchMoved(touch);
}

void StepUpDialog::onTouchEnded(const Touch& touch) {
    if (trackedTouch_ != touch.id) return;
    // Cleared before the menu hears of it, because its handler may close the dialog; no member is
    // used after that call.
    trackedTouch_.reset();
    if (Menu* menu = tracker_.get()) menu->onTouchEnded(touch);
}

void StepUpDialog::onTouchCancelled(const Touch& touch) {
    if (trackedTouch_ != touch.id) return;
    trackedTouch_.reset();
    if (Menu* menu = tracker_.get()) menu->onTouchCancelled(touch);
}

// The ladder.

Ref<StepUpMainLayer> StepUpMainLayer::create() {
    Ref<StepUpMainLayer> ladder = make<StepUpMainLayer>();
    return ladder->init() ? ladder : nullptr;
}

StepUpMainLayer::~StepUpMainLayer() {
    stopObservingAll();
    removeAllChildren();
    textures().removeUnused();
}

bool StepUpMainLayer::init() {
    if (!GameGlobal::dataModal) return false;
    setContentSize(visibleSize());
    dim_ = addChild(ColorLayer::create(kBlack, kDimOpacity, visibleSize()), INT_MIN);
    buildChrome(streak(), 1, [this] { menuCloseButtonSelector(); });
    for (const auto& [rule, y] : kRules) {
        Label& line = *getClip()->addChild(boldLabel(actionText(rule), kRulesSize), centered({kRulesX, y}),
                                           anchor::BottomLeft, kRulesZ);
        // Both heights come from the same constant, so the exact comparison of floats holds and
        // picks the line at 176 alone.
        if (y == kRules.back().second) line.setColor(kLastRuleColour);
    }
    if (streak().getWinMoney() >= 1) showLayerByNotify();
    paintReward();
    offerTouchesTo({getCloseMenu()});
    observe(ShowStepUp, [this] { notifyShowStepUp(); });
    return true;
}

// Shows nothing when the reward or the number of days is below 1. For day 3 the light stands at x
// 80 + 70 * 2 = 220. It removes nothing, so a second call would put another light and another box
// on top of the first.
void StepUpMainLayer::showLayerByNotify() {
    const int days = streak().getContiDays();
    const Money reward = streak().getWinMoney();
    if (reward < 1 || days < 1) return;
    const float x = kLightFirstX + kLightStep * static_cast<float>(days - 1);
    light_ = batch_->addChild(Sprite::create("step_light.png"), centered({x, kCardsY}));
    light_->runAction(turningForever());
    const MessagePlace place = messagePlace(days);
    addMessage(reward, {kMessageFirstX + place.shift, kMessageY}, place.arrowX, kMessageTextX);
}

// With 3 days won, days 1 to 3 get step_poker1 to step_poker3 and days 4 and 5 get step_poker0.
// Days count from 1 but cards_ from 0, and kDays must not exceed the size of cards_.
void StepUpMainLayer::paintReward() {
    const int days = streak().getContiDays();
    for (int day = 1; day <= kDays; ++day) {
        const float x = kCardStep * static_cast<float>(day - 1);
        const std::string card = days >= day ? fmt::format("step_poker{}.png", day) : "step_poker0.png";
        cards_[static_cast<std::size_t>(day - 1)] =
            batch_->addChild(Sprite::create(card), centered({kCardFirstX + x, kCardsY}), kCardZ);
        batch_->addChild(Sprite::create(fmt::format("step_day{}.png", day)), centered({kDayFirstX + x, kDayY}), kDayZ);
    }
}

void StepUpMainLayer::menuCloseButtonSelector() {
    // The back key can still arrive after the menu is disabled, so the flag and not the menu keeps
    // the closing from starting twice.
    if (closing_) return;
    closing_ = true;
    getCloseMenu()->setEnabled(false);
    // A later opening from the activity list shows no splash.
    streak().setShowActive(kShownAfterClose);
    const auto shrink = [] { return act::easeBackIn(act::scaleTo(kCloseSeconds, 0)); };
    if (messageText_) messageText_->runAction(shrink());
    getClip()->runAction(shrink());
    getFrame()->runAction(shrink());
    dim_->runAction(act::fadeTo(kCloseSeconds, 0));
    runAction(act::after(kRemoveSeconds, act::removeSelf()));
}

void StepUpMainLayer::notifyShowStepUp() {
    removeFromParent();
}

// The splash.

Ref<StepUpRewardLayer> StepUpRewardLayer::create() {
    Ref<StepUpRewardLayer> splash = make<StepUpRewardLayer>();
    return splash->init() ? splash : nullptr;
}

bool StepUpRewardLayer::init() {
    if (!GameGlobal::dataModal) return false;
    setContentSize(visibleSize());
    // The clipping node shares z 0 with the frame here and covers it by being added later. The
    // close button does the same as the confirm button.
    buildChrome(streak(), 0, [this] { menuConfirmButtonSelector(); });
    addMessage(streak().getWinMoney(), kSplashMessageAt, kSplashArrowX, kSplashTextX);

    Ref<Menu> confirm = Menu::create();
    confirm->setPosition({});
    confirm->addChild(MenuButton::create({.normal = NineSlice::create("btn_style_02_on.png", kConfirmSize),
                                          .pressed = NineSlice::create("btn_style_02_down.png", kConfirmSize)},
                                         [this](MenuItem&) { menuConfirmButtonSelector(); }),
                      centered(kConfirmAt));
    getClip()->addChild(confirm, kCloseZ);
    getClip()->addChild(boldLabel(actionText("下一步"), kConfirmTextSize, kBlack), centered(kConfirmAt), kCloseZ);

    // Light and money picture have the same z in the batch, so the light must be added first to
    // lie beneath.
    Sprite& light = *batch_->addChild(Sprite::create("step_light.png"), centered(kMoneyAt));
    light.runAction(turningForever());
    batch_->addChild(Sprite::create("step_bg_money.png"), centered(kMoneyAt));
    offerTouchesTo({getCloseMenu(), confirm});
    return true;
}

void StepUpRewardLayer::menuConfirmButtonSelector() {
    if (closing_) return;
    closing_ = true;
    splitRows();
    runAction(act::after(kSplashRemoveSeconds, act::removeSelf()));
}

// A strip's texture shows only the lowest row of the screen, so frame and inside are lowered by
// the row's bottom before they are painted. On a screen 300 high a row is 30; row 3 lowers them by
// 90, which brings the band from 90 to 120 down to 0 to 30.
void StepUpRewardLayer::splitRows() {
    const Size visible = visibleSize();
    const Size row{visible.width, visible.height / kSplitRows};
    Node& frame = *getFrame();
    Node& inside = *getClip();
    const Point frameAt = frame.getPosition(), insideAt = inside.getPosition();
    for (int index = 0; index < kSplitRows; ++index) {
        const float bottom = row.height * static_cast<float>(index);
        Ref<RenderTexture> strip = RenderTexture::create(row);
        // A strip that could not be made is left out, and its band vanishes as soon as the
        // originals are hidden.
        if (!strip) continue;
        // Each strip holds its band of the frame and of the inside, as they look now.
        frame.setPosition(frameAt - Point{0, bottom});
        inside.setPosition(insideAt - Point{0, bottom});
        strip->paint(frame);
        strip->paint(inside);
        const float away = index % 2 == 0 ? -visible.width : visible.width;
        strip->runAction(act::moveBy(kSplashCloseSeconds, {away, 0}));
        rows_.emplace_back(addChild(strip, Point{row.width / 2, bottom + row.height / 2}));
    }
    // The originals go back to their places and are hidden only now, because every strip had to be
    // painted from them.
    frame.setPosition(frameAt);
    inside.setPosition(insideAt);
    frame.setVisible(false);
    inside.setVisible(false);
}

// The turning light.

Ref<StepUpLightLayer> StepUpLightLayer::create() {
    Ref<StepUpLightLayer> layer = make<StepUpLightLayer>();
    return layer->init() ? layer : nullptr;
}

bool StepUpLightLayer::init() {
    constexpr float kScale = 2, kTurnSeconds = 6;
    light_ = addChild(Sprite::create("step_bg_light.png"), screenCenter());
    light_->setScale(kScale);
    light_->runAction(act::forever(act::rotateBy(kTurnSeconds, 360)));
    return true;
}

// Needs light_, so init must have run. The value is also kept here for getLightOpacity, which
// gives kOpaque before the first call.
void StepUpLightLayer::setLightOpacity(Opacity opacity) {
    lightOpacity_ = opacity;
    light_->setOpacity(opacity);
}

}  // namespace morvo
