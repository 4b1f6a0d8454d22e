/*
 * Builds a card of six amounts under an erasable cover and runs it from opening to payout.
 * Dragging erases the cover and marks boxes as done, while a timer waits to make the strokes by
 * itself; both ways end in stopScratchAction5, which plays the effects and schedules closeDialog.
 * The flags ended_ and closing_ let the ending and the closing each happen once. Boxes, brush,
 * touches and effects share screen coordinates. The prize comes from the game data, so scratching
 * changes only what is shown.
 */
#include "table/scratch/ScratchLayer.h"

#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/table/GameData.h"
#include "core/data/table/RewardLayerParam.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/Chance.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/StringTables.h"
#include "table/scene/GameLayer.h"
#include "table/scene/GameScene.h"

namespace morvo {
namespace {

constexpr Opacity kDimOpacity = 150;
constexpr Opacity kDimTarget = 180;
constexpr Point kCoverDrop{0, -16.5f};
constexpr float kBrushScale = 2;
constexpr float kAmountSize = 14;
constexpr Color kGold{250, 220, 0};
constexpr float kLineSize = 10;
constexpr float kNumberSize = 14;
constexpr Point kRulesAt{-30, -99};
constexpr Point kSecondsLineAt{115, -99};
// Two rows of three, top row first and left to right, measured from the middle of the screen.
// Index 1 is the top middle box, where the hint hand starts.
constexpr std::array<Point, ScratchLayer::kBoxes> kBoxOffsets{
    {{-74, 16.5f}, {1, 16.5f}, {74, 16.5f}, {-74, -49.5f}, {1, -49.5f}, {74, -49.5f}}};
constexpr std::string_view kCountTimer = "secCount";
constexpr std::string_view kPhaseTimer = "scratchPhase";
constexpr std::string_view kCoinTimer = "coins";
constexpr std::string_view kHintTimer = "hint";
constexpr float kRubInterval = 0.04f;
constexpr Point kAutoBrushStart{17, 49.5f};
constexpr float kCoinStart = 0.5f;
constexpr float kCoinRainSeconds = 1.5f;
constexpr float kCoinInterval = 0.05f;
constexpr float kCircleSeconds = 0.5f;
constexpr float kHintRepeat = 2;
constexpr int kHandTag = 1;
constexpr float kRewardDelay = 0.5f;
constexpr int kSecondsPerMinute = 60;

Point middle() {
    return screenCenter();
}

}  // namespace

bool ScratchLayer::init() {
    // The order matters: buildCard makes moneyLayer_, to which the amounts and texts are added,
    // and the cover comes last so that it lies over them.
    buildCard();
    setContentMoney();
    buildTexts();
    buildCover();
    const Point centre = container_->getPosition();
    // Shifting the children back by the container's position leaves them in place on screen but
    // makes them grow and shrink about its middle. With the centre at (240, 160), moneyLayer_ goes
    // from (0, 0) to (-240, -160) and the cover from (240, 160) to (0, 0).
    for (const Ref<Node>& child : container_->getChildren()) child->setPosition(child->getPosition() - centre);
    container_->setScale(0);
    container_->runAction(act::easeBackOut(act::scaleTo(kScaleSeconds, 1)));
    dim_->runAction(act::fadeTo(kScaleSeconds, kDimTarget));
    GameScene::addLobbyBackKeyEnableLayer(*this, true);
    enableTouches(kTouchPriority);
    observe(ShopBuyClose, [this] { notifyForceClose(); });
    startCountDown();
    fingerAction(true);
    return true;
}

ScratchLayer::~ScratchLayer() {
    // Covers a layer that is destroyed without closeDialog, for example together with its parent.
    GameScene::addLobbyBackKeyEnableLayer(*this, false);
}

void ScratchLayer::buildCard() {
    dim_ = addChild(ColorLayer::create(kBlack, kDimOpacity, visibleSize()));
    dim_->setOpacity(0);
    container_ = addChild(Node::create(), middle());
    container_->setCascadeOpacity(true);
    moneyLayer_ = container_->addChild(Node::create());
    moneyLayer_->addChild(Sprite::create("background/scratch_bg.png"), middle());
    // The effects hang on the layer and not on the container, so they lie above the cover and do
    // not scale with the card.
    effects_ = addChild(Node::create(), 1);
}

void ScratchLayer::setContentMoney() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_[i] = {.centre = middle() + kBoxOffsets[i]};
    for (Money decoy :
         {gameData().getScratchFakeMoney1(), gameData().getScratchFakeMoney2(), gameData().getScratchFakeMoney3()}) {
        // At most two of the six boxes are taken when a decoy draws its place, so the redraw below
        // always has a free box to find.
        int index = randomInt(0, kBoxes - 1);
        while (boxes_[index].done) index = randomInt(0, kBoxes - 1);
        boxes_[index].amount = decoy;
        // The flag serves twice: here it marks the box as taken, and later it means that the box
        // needs no uncovering. So only the three winning boxes hold up the end of the card.
        boxes_[index].done = true;
    }
    const Money win = gameData().getScratchWinMoney();
    for (Box& box : boxes_) {
        if (box.done) continue;
        box.amount = win;
        box.winning = true;
    }
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        const Box& box = boxes_[i];
        const Color colour = box.amount == win ? kGold : kWhite;
        const std::string text = "$" + CodeUtility::getCurrencyString(box.amount);
        amountLabels_[i] =
            moneyLayer_->addChild(Label::create(text, {.size = kAmountSize, .color = colour}), box.centre);
    }
}

void ScratchLayer::buildTexts() {
    const TextStyle gold{.size = kLineSize, .color = kGold};
    moneyLayer_->addChild(
        Label::create(localized("刮完出現相同數字, 即可獲得對應獎勵", Table::Scratch), {.size = kLineSize}),
        middle() + kRulesAt);
    Ref<Label> secondsLine = Label::create(localized("還剩　　秒", Table::Scratch), gold);
    moneyLayer_->addChild(secondsLine, middle() + kSecondsLineAt);
    // The number stands in the gap of two blanks, the third and fourth of the line's five characters, whatever the
    // font's width.
    const float lineWidth = secondsLine->getContentSize().width;
    const Point gap = middle() + kSecondsLineAt + Point{lineWidth / 10, 0};
    countDownNumber_ = moneyLayer_->addChild(
        Label::create(fmt::format("{}", static_cast<int>(kCountDownSeconds)), {.size = kNumberSize, .color = kGold}),
        gap);
}

void ScratchLayer::buildCover() {
    cover_ = RenderTexture::create(visibleSize());
    coverPicture_ = Sprite::create("background/scratch_aluminium.png");
    coverPicture_->setPosition(middle() + kCoverDrop);
    brush_ = Sprite::create("scratch_line.png");
    brush_->setScale(kBrushScale);
    brush_->setAnchorPoint({1, 0.5f});
    // With the erasing blend the brush cuts holes into the cover instead of drawing on it.
    brush_->setBlendFunction(kBlendErase);
    // The brush is made before this exit because markUncovered reads its size even when there is
    // no cover to paint.
    if (!cover_) return;
    cover_->clear();
    cover_->paint(*coverPicture_);
    container_->addChild(cover_, middle());
}

void ScratchLayer::scratchTexture(Point point) {
    if (!cover_) return;
    brush_->setPosition(point);
    cover_->paint(*brush_);
}

// Marks the boxes whose centres lie in a brush-sized rectangle around the point: a 40 by 20 brush
// at (100, 100) reaches from 80 to 120 across and from 90 to 110 up. When no box is left undone,
// the card ends at once.
void ScratchLayer::markUncovered(Point point) {
    const Size brush = brush_->getSpriteFrame() ? brush_->getContentSize() : Size{};
    const Rect reach{point - Point{brush.width / 2, brush.height / 2}, brush};
    for (Box& box : boxes_) {
        if (!box.done && reach.contains(box.centre)) box.done = true;
    }
    if (ended_ || !std::ranges::all_of(boxes_, &Box::done)) return;
    stopCountDown();
    countDownNumber_->setString("");
    stopScratchAction5();
}

void ScratchLayer::startCountDown() {
    elapsed_ = 0;
    scheduleEveryFrame(kCountTimer, [this](float dt) { secCount(dt); });
}

void ScratchLayer::secCount(float dt) {
    elapsed_ += dt;
    const double left = kCountDownSeconds - elapsed_;
    if (left >= 0) {
        // Cutting off the fraction makes the number drop from 4 to 3 on the first frame that adds
        // time, and 0.8 s left already shows 0. The automatic scratch starts only when the rest
        // falls below zero.
        countDownNumber_->setString(fmt::format("{}", static_cast<int>(left)));
        return;
    }
    stopCountDown();
    fingerAction(false);
    autoScratchOut();
}

void ScratchLayer::stopCountDown() {
    unschedule(kCountTimer);
}

// The automatic scratch: five strokes across the boxes, one after the other.

void ScratchLayer::autoScratchOut() {
    // The strokes only paint and never go through markUncovered, so this way the card ends when
    // the fifth phase runs out, not when the boxes are done.
    brushPoint_ = middle() + kAutoBrushStart;
    scratchAction1();
}

// The brush point carries over from phase to phase, so the strokes join into a zigzag, down in the
// odd phases and up in the even ones. Together they take 0.2 + 4 x 0.3 = 1.4 s.
void ScratchLayer::runScratchPhase(Point step, float seconds, void (ScratchLayer::*next)()) {
    const auto rub = [this, step] {
        brushPoint_ = brushPoint_ + step;
        scratchTexture(brushPoint_);
    };
    rub();
    // The timer keeps its own copy of rub, which holds step by value, because the local one is
    // gone once this function returns.
    schedule(kPhaseTimer, kRubInterval, [rub](float) { rub(); });
    scheduleOnce("scratchPhaseEnd", seconds, [this, next](float) { (this->*next)(); });
}

void ScratchLayer::scratchAction1() {
    runScratchPhase({-6.4f, -25.9f}, 0.2f, &ScratchLayer::stopScratchAction1);
}

void ScratchLayer::scratchAction2() {
    runScratchPhase({28.7f, 25.9f}, 0.3f, &ScratchLayer::stopScratchAction2);
}

void ScratchLayer::scratchAction3() {
    runScratchPhase({-7.4f, -25.9f}, 0.3f, &ScratchLayer::stopScratchAction3);
}

void ScratchLayer::scratchAction4() {
    runScratchPhase({22.9f, 25.9f}, 0.3f, &ScratchLayer::stopScratchAction4);
}

void ScratchLayer::scratchAction5() {
    runScratchPhase({-8.1f, -25.9f}, 0.3f, &ScratchLayer::stopScratchAction5);
}

void ScratchLayer::stopScratchAction1() {
    // The old rub timer must go before the next phase schedules its own step under the same name.
    unschedule(kPhaseTimer);
    scratchAction2();
}

void ScratchLayer::stopScratchAction2() {
    unschedule(kPhaseTimer);
    scratchAction3();
}

void ScratchLayer::stopScratchAction3() {
    unschedule(kPhaseTimer);
    scratchAction4();
}

void ScratchLayer::stopScratchAction4() {
    unschedule(kPhaseTimer);
    scratchAction5();
}

void ScratchLayer::stopScratchAction5() {
    // closeDialog leaves the phase timers running, so the last phase can run out while the card is
    // shrinking; the test of closing_ below catches that.
    unschedule(kPhaseTimer);
    // A card finished by finger while the automatic scratch ran, or the other way round, ends once.
    if (ended_ || closing_) return;
    ended_ = true;
    circleAction();
    // The wait covers the coin rain: coins start at 0.5 s and stop coming at about 2 s, and the
    // last one lives 1.42 s, so it is gone at about 3.42 s, just before the card closes at 3.5 s.
    scheduleOnce("close", kCloseAfterEnd, [this](float) { closeDialog(); });
    delayPlayCoin();
}

void ScratchLayer::circleAction() {
    for (const Box& box : boxes_) {
        if (!box.winning) continue;
        Ref<ProgressNode> circle = ProgressNode::create("scratch_win_circle.png", ProgressNode::Direction::Clockwise);
        circle->runAction(act::progressFromTo(kCircleSeconds, 0, 100));
        effects_->addChild(circle, box.centre);
    }
}

// The coin rain

void ScratchLayer::delayPlayCoin() {
    scheduleOnce("coinStart", kCoinStart, [this](float) { goldenCoinEffect(kCoinRainSeconds); });
}

void ScratchLayer::goldenCoinEffect(float seconds) {
    createCoin();
    schedule(kCoinTimer, kCoinInterval, [this](float) { createCoin(); });
    scheduleOnce("coinEnd", seconds, [this](float) { stopGoldenCoinEffect(); });
}

void ScratchLayer::createCoin() {
    const Point centre = middle();
    Ref<Sprite> coin = Sprite::create("scratch_chips_0.png");
    coin->setOpacity(0);
    const Point start = centre + Point{CodeUtility::randomFloat(-170, 170), CodeUtility::randomFloat(-44, 0)};
    const Point end{centre.x + CodeUtility::randomFloat(-230, 230), -30};
    coin->runAction(createGoldenAnimation());
    // The coin lives 0.2 + 1 + 0.22 = 1.42 s, slightly longer than its 1.4 s jump, so it reaches
    // the end point below the screen before it is removed. Its removal also ends the endless
    // turning.
    coin->runAction(
        act::sequence({act::fadeTo(0.2f, kOpaque), act::delay(1), act::fadeTo(0.22f, 0), act::removeSelf()}));
    coin->runAction(act::jumpTo(1.4f, end, 200, 1));
    effects_->addChild(coin, start);
}

Ref<Action> ScratchLayer::createGoldenAnimation() {
    constexpr float kFrameSeconds = 0.1f;
    constexpr int kFrames = 5;
    std::vector<std::string> frames;
    frames.reserve(kFrames);
    // Five pictures of 0.1 s each make one turn last 0.5 s.
    for (int frame = 0; frame < kFrames; ++frame) frames.push_back(fmt::format("scratch_chips_{}.png", frame));
    return act::forever(act::animate(kFrameSeconds, frames));
}

void ScratchLayer::stopGoldenCoinEffect() {
    unschedule(kCoinTimer);
}

// The hint

void ScratchLayer::fingerAction(bool show) {
    if (show) {
        fingerActionOnes();
        // A hand lives 0.2 + 0.5 + 3 x 0.25 + 0.5 = 1.95 s, so it is gone before the next one
        // comes after 2 s.
        schedule(kHintTimer, kHintRepeat, [this](float) { fingerActionOnes(); });
        return;
    }
    // The timer goes first so that no new hand follows. With no timer or hand left, calling this
    // again changes nothing, which onTouchMoved relies on.
    unschedule(kHintTimer);
    while (Node* hand = effects_->getChildByTag(kHandTag)) hand->removeFromParent();
}

void ScratchLayer::fingerActionOnes() {
    Ref<Sprite> hand = Sprite::create("scratch_hand.png");
    hand->setTag(kHandTag);
    hand->setOpacity(0);
    constexpr float kStroke = 0.25f;
    hand->runAction(act::sequence({act::delay(0.2f), act::fadeTo(0.5f, kOpaque), act::moveBy(kStroke, {-40, -40}),
                                   act::moveBy(kStroke, {80, 20}), act::moveBy(kStroke, {-40, -40}),
                                   act::fadeTo(0.5f, 0), act::removeSelf()}));
    effects_->addChild(hand, boxes_[1].centre);
}

// Closing

void ScratchLayer::closeDialog() {
    if (closing_) return;
    // Set before the other steps, so a second call arriving during them returns at once.
    closing_ = true;
    fingerAction(false);
    stopCountDown();
    // Touches, the back key and notifications are cut off now because the layer lives on for 0.25
    // s while it shrinks.
    setTouchEnabled(false);
    GameScene::addLobbyBackKeyEnableLayer(*this, false);
    stopObservingAll();
    container_->runAction(act::easeBackIn(act::scaleTo(kScaleSeconds, 0)));
    dim_->runAction(act::fadeTo(kScaleSeconds, 0));
    runAction(act::after(kScaleSeconds, act::removeSelf()));
    // Happens on every way of closing, so a player who leaves early with the back key still gets
    // the reward pop-up request.
    postReward();
}

void ScratchLayer::postReward() const {
    Ref<RewardLayerParam> reward = RewardLayerParam::create();
    reward->showType = 0;
    reward->value = fmt::format("{}", gameData().getScratchWinMoney());
    reward->delay = kRewardDelay;
    const int wait = gameData().getScratchWaitSec();
    // A wait of 125 s puts 02:05 in front of the text; with 0 or less the message is left as the
    // param was created.
    if (wait > 0) {
        reward->message = fmt::format("{:02d}:{:02d} {}", wait / kSecondsPerMinute, wait % kSecondsPerMinute,
                                      localized("後即可再次刮獎", Table::Scratch));
    }
    post(ShowRewardLayerDelay, reward);
}

void ScratchLayer::notifyForceClose() {
    closeDialog();
}

void ScratchLayer::keyBackClicked() {
    closeDialog();
}

bool ScratchLayer::onTouchBegan(const Touch&) {
    // Claims the touch so that its moves reach onTouchMoved; a tap without a move scratches
    // nothing.
    return true;
}

void ScratchLayer::onTouchMoved(const Touch& touch) {
    if (closing_) return;
    // The hint goes at the first drag, but the countdown runs on, so rubbing does not put off the
    // automatic scratch.
    fingerAction(false);
    const Point point = convertToNodeSpace(touch.location);
    scratchTexture(point);
    markUncovered(point);
}

}  // namespace morvo
