// The celebration of a spin on the machine page: golden time's coin rain, the win effect in its normal and jackpot
// forms, the light balls round the reels, the lamps, the fireworks and the big-win line for the ticker.

#include "casino/slots/SlotMachine.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/ProfileParam.h"
#include "core/data/table/GameData.h"
#include "core/data/table/WinnerMarqueeParam.h"
#include "core/toolbox/CodeUtility.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/text/StringTables.h"
#include "lobby/pages/WinnerMarqueeLayer.h"

namespace morvo {
namespace {

enum Z : int { kLampZ = 1, kCoinZ = 100 };
// Children are found again by these tags. The six running lamps use 1108 to 1113, so that range
// must stay free among the children of effects_.
enum Tag : int { kFireworksTag = 1008, kFireworksShadeTag = 1009, kFirstRunningLampTag = 1108 };
constexpr int kFireworksZ = 12;
constexpr int kFireworksShadeZ = 2;

// Golden time: a coin every 0.05 s jumps from over the reels to below the screen.
constexpr float kCoinEvery = 0.05f;
constexpr Size kCoinSize{100, 16};
constexpr float kCoinFromX = 170;
constexpr float kCoinFromLowY = -44;
constexpr float kCoinToX = 230;
// Measured from the bottom of the screen, unlike the starting places, which are offsets from its
// centre.
constexpr float kCoinToY = -30;
// The fades and the stay add up to 1.42 s, just over the jump's 1.4, so a coin is removed only
// once it has landed.
constexpr float kCoinJumpSeconds = 1.4f;
constexpr float kCoinJumpHeight = 200;
constexpr float kCoinFadeIn = 0.2f;
constexpr float kCoinStay = 1.0f;
constexpr float kCoinFadeOut = 0.22f;
constexpr int kCoinFrames = 5;
constexpr float kCoinFrameSeconds = 0.1f;
constexpr float kSoundRepeatSeconds = 3.0f;
// Repeats come on top of the first play: nine make ten plays in all, the last 27 s after the
// first.
constexpr int kGoldenRepeats = 9;
constexpr int kJackpotRewardRepeats = 8;

// The win effect over the reel window.
constexpr Rect kFlash{{-111, -63}, {221, 110}};
constexpr Opacity kFlashHigh = 150;
constexpr float kFlashSeconds = 0.15f;
constexpr Opacity kShadeOpacity = 120;
constexpr Point kAmountAt{-16, -10};
constexpr Point kJackpotWordsAt{0, 10};
constexpr float kJackpotWordsSize = 18;
constexpr Point kJackpotAmountAt{0, -26};
constexpr Point kJackpotPictureAt{18, 10};
// Reaches about eight to ten points beyond kFlash on each side, so the frame surrounds the
// flashing area.
constexpr Rect kWinFrame{{-120.5f, -73}, {240.75f, 128}};
constexpr Opacity kWinFrameLow = 150;
constexpr float kWinFrameSeconds = 0.24f;
// The fireworks take 0.5 s to fade, so stopping them at 3 s leaves them gone before the normal
// reset at 4.
constexpr float kNormalFireworksEnd = 3.0f;
constexpr float kNormalReset = 4.0f;
constexpr float kJackpotEnd = 27.0f;

// Light balls: two paths round the reel window, one lap in the ball's time.
constexpr std::array<Point, 2> kBallStarts{{{114, -67}, {-115, 51}}};
constexpr float kBallTension = 1;
constexpr float kBallTurnSeconds = 1;
constexpr Opacity kBallFadeLow = 40;
constexpr float kBallFadeSeconds = 0.5f;
struct BallPair {
    float delay;
    float scale;
    float lapSeconds;
};
constexpr BallPair kFirstBalls{0, 1.0f, 3};
// Each later pair is smaller and slower than the one before, down to quarter size with a lap of 12
// s.
constexpr std::array<BallPair, 3> kJackpotBalls{{{1, 0.75f, 6}, {2, 0.5f, 9}, {3, 0.25f, 12}}};

// Lamps: eight flickering ones on the first machine, six running ones on the second.
constexpr std::array<Point, 8> kLamps{{{-145.5f, 19.5f},
                                       {-147, -5},
                                       {-145.5f, -37},
                                       {-140, -60.5f},
                                       {145, 19.5f},
                                       {146.5f, -5},
                                       {145, -37},
                                       {139.5f, -60.5f}}};
constexpr float kLampFrameSeconds = 0.07f;
// The left column from top to bottom, then the right in the same order. A lamp and its opposite
// are thus kLampRows apart, which lightAnimation relies on.
constexpr std::array<Point, 6> kRunningLamps{
    {{-138, 40.5f}, {-138, 8.5f}, {-138, -22.5f}, {138, 40.5f}, {138, 8.5f}, {138, -22.5f}}};
constexpr float kLampStepSeconds = 0.2f;
constexpr int kLampRows = 3;
/// After the bottom pair the light climbs back through the middle.
constexpr int kLampStepBack = 4;

constexpr float kFireworksFade = 0.5f;
constexpr Opacity kFireworksShade = 150;

// The digit pictures of an amount.
constexpr float kDigitsHeight = 40;
constexpr float kDigitWidth = 20;
constexpr float kCommaWidth = 6;
constexpr float kPlusRise = 6;

constexpr Color kBigWinColour{255, 255, 0};

Point centred(Point offset) {
    return screenCenter() + offset;
}

Ref<Node> rectangle(Color colour, Opacity opacity, Size size) {
    Ref<Sprite> shape = Sprite::createSolid(size);
    shape->setColor(colour);
    shape->setOpacity(opacity);
    return shape;
}

/// Cycles a sprite through frames for ever.
void animate(Sprite& sprite, const std::vector<std::string>& names, float seconds) {
    // The steps run on the sprite itself, so the captured reference lasts as long as they do,
    // while each name is copied because the list is gone by then. A cycle takes the frame count
    // times the seconds: five coin frames at 0.1 make 0.5 s.
    act::Actions steps;
    for (const std::string& name : names) {
        steps.push_back(act::call([&sprite, name] { sprite.setPicture(name); }));
        steps.push_back(act::delay(seconds));
    }
    sprite.runAction(act::forever(act::sequence(steps)));
}

void playEffect(std::string_view sound) {
    // A string_view need not end in a null character, so it is copied into a string before c_str
    // is taken.
    MusicUtility::playMusicEffect(std::string(sound).c_str(), false);
}

}  // namespace

void SlotMachine::playGoldenDelay() {
    const float golden = gameData().getGoldenTime();
    // Golden time is compared exactly with two constants; a value that equals neither starts no
    // coins and no sound.
    if (golden == kJackpotGoldenSeconds) {
        goldenCoinEffect(golden);
        playEffect("slot_coin.mp3");
        goldenSoundCount_ = kGoldenRepeats;
        repeatSound("slot_coin.mp3", goldenSoundCount_, kSoundRepeatSeconds, "chineseFirework.mp3");
    } else if (golden == kGoldenSeconds) {
        goldenCoinEffect(golden);
        playEffect("slot_coin.mp3");
    }
}

// Plays a sound again by waiting, playing and then calling itself. The count is held by reference,
// so it must be a member that outlives the wait, and setting it to 0 ends the chain at its next
// turn. The sounds are kept as views, so they must point to lasting text such as literals. A count
// of 2 at 3 s plays at 3 and 6 s, and the turn at 9 s finds 0 and stops.
void SlotMachine::repeatSound(std::string_view sound, int& count, float every, std::string_view second) {
    // The repeats run on the page, not in the effects layer, so the reset does not cut them short.
    runAction(act::after(every, [this, sound, &count, every, second] {
        if (count <= 0) return;
        --count;
        playEffect(sound);
        if (!second.empty()) playEffect(second);
        repeatSound(sound, count, every, second);
    }));
}

void SlotMachine::goldenCoinEffect(float seconds) {
    // Rounded and not cut off, since the division by 0.05 may fall just under a whole number.
    // Three seconds give 60 coins.
    const int coins = static_cast<int>(std::lround(seconds / kCoinEvery));
    // Runs on the page, so stopping the actions of effects_ does not end the rain, though the
    // coins themselves are children of effects_.
    runAction(act::repeat(coins, act::sequence({act::call([this] { createCoin(); }), act::delay(kCoinEvery)})));
}

void SlotMachine::createCoin() {
    Ref<Sprite> coin = Sprite::create("slot_money0.png");
    // Two nodes share the work: the coin flips through its frames while the holder jumps and
    // fades. The holder passes its opacity down, or the fade would not reach the coin.
    Ref<Node> holder = Node::create();
    holder->setContentSize(kCoinSize);
    holder->setAnchorPoint(anchor::Center);
    holder->setCascadeOpacity(true);
    holder->setOpacity(0);
    std::vector<std::string> names;
    names.reserve(kCoinFrames);
    for (int frame = 0; frame < kCoinFrames; ++frame) names.push_back(fmt::format("slot_money{}.png", frame));
    animate(*coin, names, kCoinFrameSeconds);
    holder->addChild(coin, Point{kCoinSize.width / 2, kCoinSize.height / 2});
    const Point from =
        centred({CodeUtility::randomFloat(-kCoinFromX, kCoinFromX), CodeUtility::randomFloat(kCoinFromLowY, 0)});
    const Point to{screenCenter().x + CodeUtility::randomFloat(-kCoinToX, kCoinToX), kCoinToY};
    holder->runAction(act::sequence(
        {act::fadeIn(kCoinFadeIn), act::delay(kCoinStay), act::fadeOut(kCoinFadeOut), act::removeSelf()}));
    // Runs alongside the fade sequence above, which is the one that removes the holder.
    holder->runAction(act::jumpTo(kCoinJumpSeconds, to, kCoinJumpHeight, 1));
    effects_->addChild(holder, from, kCoinZ);
}

void SlotMachine::winLightEffect(bool jackpot) {
    const Money win = gameData().getSlotWinMoney();
    // With nothing won there is nothing to show, so the machine is reset at once and not after a
    // delay.
    if (win == 0) return resetMachine();

    Ref<Node> flash = rectangle(kWhite, kFlashHigh, kFlash.size);
    flash->runAction(
        act::forever(act::sequence({act::fadeTo(kFlashSeconds, 0), act::fadeTo(kFlashSeconds, kFlashHigh)})));
    effects_->addChild(flash, centred(kFlash.origin), anchor::BottomLeft);
    effects_->addChild(rectangle(kBlack, kShadeOpacity, kFlash.size), centred(kFlash.origin), anchor::BottomLeft);

    const std::string amount = CodeUtility::getCurrencyString(win);
    if (jackpot) {
        // The wide spaces in the words leave a gap for the jackpot picture, which is laid over
        // them at the same height. A translation has to keep that gap.
        effects_->addChild(Label::create(localized("恭喜您贏得　　　　大獎！", Table::Slots),
                                         {.size = kJackpotWordsSize, .font = CodeUtility::getDefaultFontname(true)}),
                           centred(kJackpotWordsAt));
        effects_->addChild(createMoneySprite(amount, true), centred(kJackpotAmountAt), anchor::Center);
        effects_->addChild(Sprite::create("slot_word_jackpot2.png"), centred(kJackpotPictureAt));
    } else {
        effects_->addChild(createMoneySprite(amount, false), centred(kAmountAt), anchor::Center);
    }

    Ref<NineSlice> frame = NineSlice::create("slot_win_1.png", kWinFrame.size);
    frame->setOpacity(kWinFrameLow);
    frame->runAction(act::forever(
        act::sequence({act::fadeTo(kWinFrameSeconds, kOpaque), act::fadeTo(kWinFrameSeconds, kWinFrameLow)})));
    effects_->addChild(Ref<Node>(frame), centred(kWinFrame.origin), anchor::BottomLeft);

    // The first pair starts at once in both forms; a jackpot adds three more pairs after 1, 2 and
    // 3 s.
    createBallDelay(kFirstBalls.scale, kFirstBalls.lapSeconds);
    if (jackpot) {
        for (const BallPair& pair : kJackpotBalls)
            effects_->runAction(act::after(pair.delay, [this, pair] { createBallDelay(pair.scale, pair.lapSeconds); }));
    }

    // Golden time picks the louder sound, and only a jackpot within it repeats that sound, eight
    // more times over 24 s.
    if (gameData().getGoldenTime() > 0) {
        playEffect("slot_big_reward.mp3");
        if (jackpot) {
            winnerSoundCount_ = kJackpotRewardRepeats;
            repeatSound("slot_big_reward.mp3", winnerSoundCount_, kSoundRepeatSeconds);
        }
    } else {
        playEffect("slot_reward.mp3");
    }
    flashLightEffect();

    const float fireworksEnd = jackpot ? kJackpotEnd : kNormalFireworksEnd;
    const float reset = jackpot ? kJackpotEnd : kNormalReset;
    // Both timers run on effects_, so removeAllLightEffect cancels them along with any ball pair
    // still waiting. In a jackpot both fall at 27 s.
    effects_->runAction(act::after(fireworksEnd, [this] { stopFireWorks(); }));
    effects_->runAction(act::after(reset, [this] { resetMachine(); }));

    // Strictly more than kBigWin: a win of exactly that amount posts no line.
    if (win > kBigWin) {
        Ref<WinnerMarqueeParam> line = WinnerMarqueeParam::create();
        const ProfileParam& own = ownProfile();
        line->text = fmt::format("{} {} {}", own.getNickname(), localized(theme_.winnerWords, Table::Slots), amount);
        line->color = kBigWinColour;
        post(ShowPriorityWinner, line);
    }
}

void SlotMachine::createBallDelay(float scale, float lapSeconds) {
    createLightBall(0, scale, lapSeconds);
    createLightBall(1, scale, lapSeconds);
}

// Both paths run clockwise from opposite corners of the same rectangle, so the two balls of a pair
// stay across from each other. Path 0 goes from the lower right at 114, -67 to the lower left at
// -115, -67, then up to y 51, across and back down. The points are offsets from the start and must
// end at 0, 0, or the ball would drift further with each lap.
void SlotMachine::createLightBall(int path, float scale, float lapSeconds) {
    static const std::array<std::vector<Point>, 2> kPaths{{
        {{0, 0}, {-229, 0}, {-229, 118}, {0, 118}, {0, 0}},
        {{0, 0}, {229, 0}, {229, -118}, {0, -118}, {0, 0}},
    }};
    Ref<Sprite> ball = Sprite::create("slot_win_2.png");
    ball->setScale(scale);
    ball->runAction(act::forever(act::splineBy(lapSeconds, kPaths[path], kBallTension)));
    ball->runAction(act::forever(act::rotateBy(kBallTurnSeconds, 360)));
    // Only the smaller balls of a jackpot pulse; the first pair, at scale 1, stays fully opaque.
    if (scale < 1)
        ball->runAction(act::forever(
            act::sequence({act::fadeTo(kBallFadeSeconds, kBallFadeLow), act::fadeTo(kBallFadeSeconds, kOpaque)})));
    effects_->addChild(ball, centred(kBallStarts[path]));
}

void SlotMachine::flashLightEffect() {
    if (theme_.runningLamps) {
        for (std::size_t lamp = 0; lamp < kRunningLamps.size(); ++lamp) {
            Ref<Sprite> sprite = Sprite::create("slot2_bg_light.png");
            // All running lamps start dark; the first pair lights at the first tick, 0.2 s later.
            sprite->setVisible(false);
            sprite->setTag(kFirstRunningLampTag + static_cast<int>(lamp));
            effects_->addChild(sprite, centred(kRunningLamps[lamp]), kLampZ);
        }
        lampStep_ = 0;
        // Scheduled on the page and not on effects_, which is why removeAllLightEffect has to
        // unschedule it by this name.
        schedule("lamps", kLampStepSeconds, [this](float) { lightAnimation(); });
        return;
    }
    for (std::size_t lamp = 0; lamp < kLamps.size(); ++lamp) {
        // The eight lamps get phases 0, 1, 2, 0, 1, 2, 0, 1, so neighbours in a column differ.
        const int phase = static_cast<int>(lamp % 3);
        Ref<Sprite> sprite = Sprite::create(fmt::format("slot1_light{}.png", phase));
        createLightAnimation(*sprite, phase);
        effects_->addChild(sprite, centred(kLamps[lamp]), kLampZ);
    }
}

void SlotMachine::createLightAnimation(Sprite& lamp, int phase) {
    // Each lamp starts one frame further round the same three-frame cycle.
    std::vector<std::string> names;
    // Phase 1, for example, cycles through pictures 2, 0, 1.
    for (int step = 1; step <= 3; ++step) names.push_back(fmt::format("slot1_light{}.png", (phase + step) % 3));
    animate(lamp, names, kLampFrameSeconds);
}

// Lights one row on both sides at each tick, in the order 1, 2, 3, 2 and round again, a cycle of
// 0.8 s. On the fourth tick the step goes back to 0 and row 2 is shown, so the next tick starts at
// row 1. Row 2 means tags 1109 on the left and 1112 on the right.
void SlotMachine::lightAnimation() {
    for (int lamp = 0; lamp < static_cast<int>(kRunningLamps.size()); ++lamp)
        if (Node* sprite = effects_->getChildByTag(kFirstRunningLampTag + lamp)) sprite->setVisible(false);
    ++lampStep_;
    int row = lampStep_;
    if (lampStep_ == kLampStepBack) {
        lampStep_ = 0;
        row = 2;
    }
    for (const int side : {0, kLampRows})
        if (Node* sprite = effects_->getChildByTag(kFirstRunningLampTag + side + row - 1)) sprite->setVisible(true);
}

void SlotMachine::removeAllLightEffect() {
    if (theme_.runningLamps) unschedule("lamps");
    // Stopping the actions also drops the delayed calls that winLightEffect left here, its reset
    // among them.
    effects_->stopAllActions();
    effects_->removeAllChildren();
    lastReelLight_ = nullptr;
}

void SlotMachine::playFireWorks() {
    // Whatever an earlier call left is removed first, so two calls do not stack two shades or two
    // shows.
    removeChildByTag(kFireworksTag);
    removeChildByTag(kFireworksShadeTag);
    Ref<Sprite> shade = Sprite::createSolid(visibleSize());
    shade->setColor(kBlack);
    shade->setOpacity(kFireworksShade);
    shade->setTag(kFireworksShadeTag);
    addChild(shade, Point{}, anchor::BottomLeft, kFireworksShadeZ);

    Ref<AnimationPlayer> show = AnimationPlayer::create(theme_.fireworks);
    if (show) {
        show->setOpacity(0);
        show->setCascadeOpacity(true);
        show->setTag(kFireworksTag);
        // The handler belongs to the player, so it captures a plain pointer: a Ref would make the
        // player keep itself alive.
        AnimationPlayer* player = show;
        // When the opening animation ends the repeating one starts, and it is started again at
        // each end until the node is removed.
        show->setEndHandler([player](std::string_view) { player->play("firework_repeat"); });
        show->play("firework");
        show->runAction(act::fadeIn(kFireworksFade));
        fireworks_ = addChild(Ref<Node>(show), screenCenter(), kFireworksZ);
    }
    playEffect("chineseFirework.mp3");
}

void SlotMachine::stopFireWorks() {
    // The shade goes at once, while the fireworks fade out over half a second.
    removeChildByTag(kFireworksShadeTag);
    if (!fireworks_) return;
    // Without its tag the fading node is no longer found by playFireWorks, so a new show can start
    // while the old one finishes its fade.
    fireworks_->setTag(kNoTag);
    fireworks_->runAction(act::sequence({act::fadeOut(kFireworksFade), act::removeSelf()}));
    fireworks_ = nullptr;
}

// Builds the amount from digit pictures behind a leading sign. The width is summed first because
// callers centre the holder by its size: "1,234" takes 20 for the sign, four times 20 for the
// digits and 6 for the comma, 106 in all.
Ref<Node> SlotMachine::createMoneySprite(std::string_view amount, bool jackpot) {
    float width = kDigitWidth;
    for (const char character : amount) width += character == ',' ? kCommaWidth : kDigitWidth;
    Ref<Node> holder = Node::create();
    holder->setContentSize({width, kDigitsHeight});
    holder->setCascadeOpacity(true);
    holder->addChild(Sprite::create(jackpot ? "slot_number$.png" : "slot_number+.png"),
                     Point{0, jackpot ? 0 : kPlusRise}, anchor::BottomLeft);
    // The sign fills the first 20 points. In "1,234" the 1 stands at 20, the comma at 40 and the 2
    // at 46.
    float x = kDigitWidth;
    for (const char character : amount) {
        if (character == ',') {
            holder->addChild(Sprite::create("slot_number,.png"), Point{x, 0}, anchor::BottomLeft);
            x += kCommaWidth;
        } else {
            // Any character but a comma goes straight into the picture's name, so the amount may
            // hold only characters that have a picture.
            holder->addChild(Sprite::create(fmt::format("slot_number{}.png", character)), Point{x, 0},
                             anchor::BottomLeft);
            x += kDigitWidth;
        }
    }
    return holder;
}

}  // namespace morvo
