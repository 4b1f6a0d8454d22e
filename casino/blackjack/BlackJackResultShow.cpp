/*
 * Plays the end of a hand on effectsLayer_. showBJResult looks up how the result type is shown,
 * dims the table, adds the banner or the frame with its coins, spotlights and light balls, and
 * then lets the word and the amount rise over them. Two flags decide when betting can start again:
 * isFinishDone_ is set once the word has faded, and isRewardBack_ is set at once for a result that
 * asks for no payout. Some effects repeat forever, so stopResultEffects has to clear the layer.
 */
#include <cmath>

#include "casino/blackjack/BlackJackLayer.h"
#include "casino/blackjack/BlackJackMessages.h"
#include "core/bridge/DataProcess.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/Chance.h"
#include "core/toolbox/text/MoneyText.h"

// The result show of a hand: the dimmed table, a banner or the big-win frame, the result word and the amount won.

namespace morvo {
namespace {

using CodeUtility::getCurrencyString;
using CodeUtility::randomFloat;

/// How each result shows.
struct ResultLook {
    const char* banner;  // null for the big wins, which have the frame instead
    const char* word;
    // Seconds at full strength between the fades; the dimmed table waits the same extra time.
    float hold;
    float wordY;  // from the centre
    float moneyY;
    // True sends the payout request; false marks the reward as already back, so betting can return
    // as soon as the word has faded.
    bool asksForPayout;
    // Read by showBanner; showBigFrame names its own sound.
    const char* sound;
};

constexpr ResultLook kLose{"bj_loseBg.png", "bj_wordLose.png", 0.1f, -34, 0, false, "blackJack_lose.mp3"};
constexpr ResultLook kPush{"bj_loseBg.png", "bj_wordDraw.png", 0.1f, -34, 0, false, "blackJack_draw.mp3"};
constexpr ResultLook kWin{"bj_lightBg.png", "bj_wordWinPrice.png", 0.1f, -12.5f, -25.5f, true, "blackJack_win.mp3"};
constexpr ResultLook kFiveCards{nullptr, "bj_wordFiveCard.png", 1, -31, -43, true, "blackJack_bigWin.mp3"};
constexpr ResultLook kSevens{nullptr, "bj_word777.png", 1, -31, -43, true, "blackJack_bigWin.mp3"};
constexpr ResultLook kFlush{nullptr, "bj_wordFlush.png", 1, -31, -43, true, "blackJack_bigWin.mp3"};

const ResultLook& lookOf(BJResultType type) {
    switch (type) {
    case BJResultType::Lose: return kLose;
    case BJResultType::Push: return kPush;
    case BJResultType::Win:
    case BJResultType::BlackJack: return kWin;
    case BJResultType::FiveDragon: return kFiveCards;
    case BJResultType::TripleSeven: return kSevens;
    case BJResultType::FlushStraight: return kFlush;
    }
    // Reached only by a value outside the enum, such as one cast from an unexpected number; it
    // shows as a loss.
    return kLose;
}

constexpr Opacity kDim = 150;
// The wait equals the 2 s fade-in of riseIn, so the dim and the word begin to fade out together.
constexpr float kDimWait = 2, kFadeOut = 0.3f;
constexpr int kLowestZ = -100, kSpotlightZ = kLowestZ + 1, kCoinZ = kLowestZ + 9, kShowZ = kLowestZ + 10;
// The big-win frame: its corners are 4 points wide, its sides 215 points high before they stretch.
constexpr float kFrameY = 29.5f, kFrameCorner = 4, kFrameHeight = 215;
constexpr float kBannerPiece = 4;
constexpr Opacity kBannerOpacity = 200;
// The blackjack title blinks and its three lights flash faster than the table's.
constexpr Point kTitle{1.5f, 113.5f};
constexpr Opacity kTitleDim = 60;
constexpr std::array<Point, 3> kTitleLights{{{-159, 129.5f}, {35, 98.5f}, {112, 130}}};
// Each pair adds up to 1.1 s, and with two fades of 0.2 s every light has a cycle of 1.5 s. The
// lights therefore keep their order, starting to glow at 0.1, 0.6 and 1.0 s of each cycle. Keep
// the sums equal when changing a wait.
constexpr std::array<std::pair<float, float>, 3> kTitleLightWaits{{{0.1f, 1.0f}, {0.6f, 0.5f}, {1.0f, 0.1f}}};
// The spotlights, a pair every 0.3 s.
constexpr float kSpotlightEvery = 0.3f;
constexpr Point kSpotlight{154, -56};
constexpr Opacity kSpotlightOpacity = 30;
// The coins: one every 0.05 s, from a band over the table to below the screen.
constexpr float kCoinEvery = 0.05f;
constexpr float kCoinSpread = 170, kCoinDrop = 44, kCoinLanding = 230, kCoinJump = 200;
// The light balls run round the table.
constexpr float kBallHalfWidth = 215, kBallTop = 99, kBallBottom = 30, kBallPathWidth = 430, kBallPathHeight = 213;
// The amount's glyphs stand centred on this x of their container.
constexpr float kMoneyCentre = 19;

constexpr std::string_view kFlashTimer = "flashLight", kFlashStop = "flashLightStop";
constexpr std::string_view kCoinTimer = "goldenCoin", kCoinStop = "goldenCoinStop";

Point centre() {
    return screenCenter();
}

/// The stretch that makes a piece of this width cover a length, never leaving a gap.
float stretchOver(float length, float piece) {
    // A length of 8 over a piece of 4 gives exactly 2; a length of 10 gives 2.5, raised to 3.5,
    // which covers 14.
    const float stretch = length / piece;
    return stretch == std::floor(stretch) ? stretch : stretch + 1;
}

}  // namespace

void BlackJackLayer::showBJResult(const BJResultParam& result) {
    const ResultLook& look = lookOf(result.resultType);
    menu_->setTouchEnabled(false);
    dimTable(look.hold);
    if (!look.banner) {
        showBigFrame();
    } else {
        showBanner(result.resultType);
    }

    const Point c = centre();
    Sprite* word =
        effectsLayer_->addChild(Sprite::create(look.word), Point{c.x, c.y + look.wordY}, Point{0.5f, 0}, kShowZ);
    // The word carries the callback that ends the show, because it is there for every result,
    // while the amount appears only above 0. Giving the callback to both would end the show twice.
    riseIn(*word, look.hold, [this] { callRemoveLightEffect(); });
    if (look.asksForPayout) {
        DataProcess::sendString("slot10_reward");
    } else {
        isRewardBack_ = true;
    }
    if (result.money > 0) {
        Ref<Sprite> money = createMoneySprite(getCurrencyString(result.money));
        effectsLayer_->addChild(money, Point{c.x, c.y + look.moneyY}, kShowZ);
        riseIn(*money, look.hold, {});
    }
}

void BlackJackLayer::riseIn(Node& node, float hold, std::function<void()> done) {
    node.setOpacity(0);
    node.setScale(0.8f);
    node.runAction(act::scaleTo(1, 1));
    act::Actions steps{act::easeInOut(act::fadeTo(2, kOpaque), 2), act::delay(hold), act::fadeTo(kFadeOut, 0)};
    // An empty function is left out, since calling one throws std::bad_function_call.
    if (done) steps.push_back(act::call(std::move(done)));
    node.runAction(act::sequence(steps));
}

void BlackJackLayer::dimTable(float hold) {
    Ref<ColorLayer> dim = ColorLayer::create(kBlack, kDim, visibleSize());
    dim->runAction(act::sequence({act::delay(kDimWait), act::delay(hold), act::fadeTo(kFadeOut, 0)}));
    effectsLayer_->addChild(dim, kLowestZ);
}

void BlackJackLayer::showBigFrame() {
    const Size w = visibleSize();
    // Half of the extra screen height goes into the frame: 86 points more give (215 + 43) / 215 =
    // 1.2.
    const float tall = (kFrameHeight + CodeUtility::nScreen_Bonus_Height * 0.5f) / kFrameHeight;
    Sprite* left =
        effectsLayer_->addChild(Sprite::create("bj_winFrame01.png"), Point{0, kFrameY}, anchor::BottomLeft, kLowestZ);
    // Both ends use one picture, mirrored here for the left side.
    left->setFlipX(true);
    left->setScaleY(tall);
    Sprite* right =
        effectsLayer_->addChild(Sprite::create("bj_winFrame01.png"), Point{w.width, kFrameY}, Point{1, 0}, kLowestZ);
    right->setScaleY(tall);
    Sprite* middle = effectsLayer_->addChild(Sprite::create("bj_winFrame02.png"), Point{kFrameCorner, kFrameY},
                                             anchor::BottomLeft, kLowestZ);
    // Fills the width between the two corners: at 480 points, 472 / 4 = 118 exactly.
    middle->setScale(stretchOver(w.width - 2 * kFrameCorner, kBannerPiece), tall);

    createLightBall(true, 1, 3);
    createLightBall(false, 1, 3);
    // Scale and lap time of the later pairs, started after 1, 2 and 3 s. Each pair is smaller and
    // slower than the one before, beginning from scale 1 and a 3 s lap.
    const std::array<std::pair<const char*, const char*>, 3> later{{{"0.75", "6"}, {"0.5", "9"}, {"0.25", "12"}}};
    for (std::size_t i = 0; i < later.size(); ++i) {
        const std::pair<const char*, const char*> ball = later[i];
        // The local array hides the method of the same name, hence this->. The pair is captured by
        // value because the array is gone when the delay ends.
        this->later(static_cast<float>(i + 1), [this, ball] { createBallDelay(ball.first, ball.second); });
    }
    MusicUtility::playMusicEffect("blackJack_bigWin.mp3", false);
    goldenCoinEffect(3);
    flashLightEffect(2);
}

// Needs a result whose look has a banner; showBJResult sends the others to showBigFrame.
void BlackJackLayer::showBanner(BJResultType type) {
    const Size w = visibleSize();
    const Point c = centre();
    const ResultLook& look = lookOf(type);
    Sprite* banner = effectsLayer_->addChild(Sprite::create(look.banner), c, kShowZ);
    const float wide = stretchOver(w.width, kBannerPiece);
    // The banner starts with no height and opens vertically, while its width covers the screen
    // from the start.
    banner->setScale(wide, 0);
    banner->setOpacity(0);
    banner->runAction(act::scaleTo(1, wide, 1));
    banner->runAction(act::sequence({act::easeInOut(act::fadeTo(2, kBannerOpacity), 2), act::fadeTo(kFadeOut, 0)}));
    MusicUtility::playMusicEffect(look.sound, false);
    if (type == BJResultType::Win || type == BJResultType::BlackJack) flashLightEffect(2);
    if (type == BJResultType::BlackJack) showBlackJackLights();
}

void BlackJackLayer::showBlackJackLights() {
    const Point c = centre();
    Sprite* title = effectsLayer_->addChild(Sprite::create("bj_wordBlackjack.png"), c + kTitle, kShowZ);
    title->setOpacity(kTitleDim);
    title->runAction(act::forever(act::sequence({act::fadeTo(0.2f, kOpaque), act::fadeTo(0.2f, kTitleDim)})));
    for (std::size_t i = 0; i < kTitleLights.size(); ++i) {
        Sprite* light = effectsLayer_->addChild(Sprite::create("bj_effectLight_02.png"), c + kTitleLights[i], kShowZ);
        light->setOpacity(0);
        light->runAction(act::forever(act::rotateBy(2, 360)));
        const auto [before, after] = kTitleLightWaits[i];
        light->runAction(act::forever(
            act::sequence({act::delay(before), act::fadeTo(0.2f, kOpaque), act::fadeTo(0.2f, 0), act::delay(after)})));
    }
}

// Runs as the last step of the word's fade. If the reward is already back, the table returns to
// betting; otherwise busydone takes over with isFinishDone_ already set.
void BlackJackLayer::callRemoveLightEffect() {
    isFinishDone_ = true;
    if (isRewardBack_) {
        flagChangByState(BlackJackStateType::Betting);
        return;
    }
    busydone();
}

// Sends the same request as a winning result does, without replaying the show or touching its
// flags.
void BlackJackLayer::sendReviewResult() {
    DataProcess::sendString("slot10_reward");
}

// Lights and coins

void BlackJackLayer::flashLightEffect(float seconds) {
    createFlashLight();
    schedule(kFlashTimer, kSpotlightEvery, [this] { createFlashLight(); });
    scheduleOnce(kFlashStop, seconds, [this] { stopFlashLightEffect(); });
}

void BlackJackLayer::createFlashLight() {
    const Point c = centre();
    for (const int side : {-1, 1}) {
        Sprite* light =
            effectsLayer_->addChild(Sprite::create("bj_winSpotLight.png"),
                                    Point{c.x + side * kSpotlight.x, c.y + kSpotlight.y}, Point{0.5f, 0}, kSpotlightZ);
        light->setScale(2);
        light->setOpacity(0);
        light->setRotation(side * 90.0f);
        // The left light swings from -90 to 90 degrees and the right one the opposite way, about
        // the foot of the picture. The 1.3 s match the fades and the delay below, 0.2 + 0.8 + 0.3.
        light->runAction(act::rotateBy(1.3f, -side * 180.0f));
        light->runAction(act::sequence(
            {act::fadeTo(0.2f, kSpotlightOpacity), act::delay(0.8f), act::fadeTo(0.3f, 0), act::removeSelf()}));
    }
}

// Ends only the making of new lights; those already up fade and remove themselves.
void BlackJackLayer::stopFlashLightEffect() {
    unschedule(kFlashTimer);
    unschedule(kFlashStop);
}

void BlackJackLayer::goldenCoinEffect(float seconds) {
    createCoin();
    schedule(kCoinTimer, kCoinEvery, [this] { createCoin(); });
    scheduleOnce(kCoinStop, seconds, [this] { stopGoldenCoinEffect(); });
}

void BlackJackLayer::createCoin() {
    const Point c = centre();
    Ref<Sprite> coin = Sprite::create("bj_money0.png");
    coin->setOpacity(0);
    const Point from{c.x + randomFloat(-kCoinSpread, kCoinSpread), c.y + randomFloat(-kCoinDrop, 0)};
    effectsLayer_->addChild(coin, from, kCoinZ);
    coin->runAction(act::forever(
        act::animate(0.1f, {"bj_money0.png", "bj_money1.png", "bj_money2.png", "bj_money3.png", "bj_money4.png"})));
    // These steps last 1.42 s, just longer than the 1.4 s jump, so the coin has landed before it
    // is removed.
    coin->runAction(
        act::sequence({act::fadeTo(0.2f, kOpaque), act::delay(1), act::fadeTo(0.22f, 0), act::removeSelf()}));
    // The x is measured from the centre, but -30 is a height in the layer itself.
    coin->runAction(act::jumpTo(1.4f, {c.x + randomFloat(-kCoinLanding, kCoinLanding), -30}, kCoinJump, 1));
}

void BlackJackLayer::stopGoldenCoinEffect() {
    unschedule(kCoinTimer);
    unschedule(kCoinStop);
}

// The timers stop before the layer is emptied, so neither can add a light or a coin to it
// afterwards. Removal is also what ends the light balls and the blinking title.
void BlackJackLayer::stopResultEffects() {
    stopFlashLightEffect();
    stopGoldenCoinEffect();
    effectsLayer_->removeAllChildren();
}

void BlackJackLayer::createLightBall(bool fromBottomRight, float scale, float period) {
    const Point c = centre();
    const float across = CodeUtility::nScreen_Bonus_Width + kBallPathWidth;
    const float up = kBallPathHeight + CodeUtility::nScreen_Bonus_Height * 0.5f;
    // Half of the extra width here matches the whole of it in the path: 60 points more give 245
    // and 490, so a ball still turns as far from the centre on the left as on the right.
    const float halfWidth = kBallHalfWidth + CodeUtility::nScreen_Bonus_Width * 0.5f;
    const float turn = fromBottomRight ? 1.0f : -1.0f;
    const Point start = fromBottomRight ? Point{c.x + halfWidth, kBallBottom} : Point{c.x - halfWidth, c.y + kBallTop};
    Sprite* ball = effectsLayer_->addChild(Sprite::create("bj_effectLight_02.png"), start, kShowZ);
    ball->setScale(scale);
    // Offsets from the start, not places on the screen. One ball begins at the lower right and
    // goes left, the other at the upper left and goes right, so both run clockwise on opposite
    // sides. The path ends where it began, which lets the lap repeat without a jump.
    const std::vector<Point> path{{0, 0}, {-turn * across, 0}, {-turn * across, turn * up}, {0, turn * up}, {0, 0}};
    ball->runAction(act::forever(act::splineBy(period, path, 1)));
    ball->runAction(act::forever(act::rotateBy(1, 360)));
    // Only the smaller balls pulse; the first pair keeps a steady light.
    if (scale < 1) ball->runAction(act::forever(act::sequence({act::fadeTo(0.5f, kOpaque), act::fadeTo(0.5f, 40)})));
}

void BlackJackLayer::createBallDelay(const std::string& scale, const std::string& period) {
    const float size = std::stof(scale), lap = std::stof(period);
    createLightBall(true, size, lap);
    createLightBall(false, size, lap);
}

Ref<Sprite> BlackJackLayer::createMoneySprite(const std::string& text) const {
    Ref<Sprite> holder = Sprite::create("bj_empty_01.png");
    // Lets the glyphs follow the fades that riseIn runs on the holder.
    holder->setCascadeOpacity(true);
    // Text 100 points wide starts at 19 - 50 = -31, and each glyph then moves x on by its own
    // width.
    float x = kMoneyCentre - blackjack::moneyGlyphsWidth(text) / 2;
    for (const char c : text) {
        // The character is part of the picture's name, so a new symbol in the amount needs its own
        // bj_number picture.
        Sprite* glyph =
            holder->addChild(Sprite::create(fmt::format("bj_number{}.png", c)), Point{x, 0}, anchor::BottomLeft);
        glyph->setCascadeOpacity(true);
        x += blackjack::moneyGlyphsWidth(std::string_view(&c, 1));
    }
    return holder;
}

}  // namespace morvo
