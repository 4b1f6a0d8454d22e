/*
 * Shows a card that turns between back and face and can be marked as won or lost for a few
 * seconds. The turn scales face_, while the lift and the timers run as actions of the card itself,
 * so stopping the actions of one leaves the other alone. The picture is taken from code_ halfway
 * through the turn, so setCardType has to come before that point.
 */
#include "casino/bonus/BonusCard.h"

#include "core/toolbox/MusicUtility.h"

namespace morvo {
namespace {

constexpr const char* kBackFrame = "poker_back.png";
constexpr float kFaceScale = 0.72f;
/// Halfway through a turn the card is edge on, a little shorter, as if it tilted.
constexpr float kEdgeOnScaleY = 0.7273f;
constexpr float kShrinkSeconds = 0.25f;
constexpr float kGrowSeconds = 0.35f;
constexpr float kPushSeconds = 0.2f;
constexpr float kPushRise = 5;

constexpr const char* kFlipSound = "turn_river.mp3";
constexpr const char* kDealSound = "flop.mp3";

// The mark of a winning card.
constexpr const char* kRingFrame = "bet_winning_card_circle.png";
constexpr const char* kStarFrame = "bet_winning_card_star.png";
constexpr Point kRingPlace{0, 1};
constexpr float kRingScaleX = 0.68f;
constexpr float kRingScaleY = 0.6f;
constexpr std::array<Point, 2> kStarPlaces{{{-18, 26}, {-2, -26}}};
constexpr float kStarSmall = 0.5f;
constexpr float kStarPulseSeconds = 0.5f;
// One and a half turns in 3 s, as long as the mark stays; the pulse of 0.5 + 0.5 s fits in three
// times.
constexpr float kStarSpin = 540;
constexpr float kStarSpinSeconds = 3;
constexpr float kMarkSeconds = 3;
// The ring lies behind the face and the stars in front of it.
enum Z : int { kRingZ = 0, kFaceZ = 1, kStarZ = 2 };

constexpr Color kLoseTint{150, 150, 150};
constexpr float kLoseSeconds = 3;
constexpr int kLoseTag = 31;

}  // namespace

bool BonusCard::init() {
    setContentSize({});
    // The back matches the initial faceUp_ of false.
    face_ = addChild(Sprite::create(kBackFrame), Point{}, kFaceZ);
    face_->setScale(kFaceScale);
    return true;
}

void BonusCard::flipCard(bool up) {
    MusicUtility::playMusicEffect(kFlipSound, false);
    if (up == faceUp_) return;
    face_->runAction(act::sequence({act::scaleTo(kShrinkSeconds, 0, kEdgeOnScaleY), act::call([this, up] {
                                        if (up) {
                                            flipCardFront();
                                        } else {
                                            flipCardBack();
                                        }
                                    })}));
}

void BonusCard::flipCardFront() {
    if (code_.size() <= 1) return;
    face_->setPicture(code_ + ".png");
    // Ends a shrink still running when this is called directly, which would otherwise work against
    // the growth below. It has to come before the new action, or it would stop that too.
    face_->stopAllActions();
    face_->runAction(act::scaleTo(kGrowSeconds, kFaceScale));
    faceUp_ = true;
}

void BonusCard::flipCardBack() {
    face_->setPicture(kBackFrame);
    face_->runAction(act::scaleTo(kGrowSeconds, kFaceScale));
    faceUp_ = false;
    MusicUtility::playMusicEffect(kDealSound, false);
}

void BonusCard::pushCard(bool up) {
    // The move is relative, so every lift needs one drop: two lifts in a row leave the card 10
    // points up.
    runAction(act::moveBy(kPushSeconds, {0, up ? kPushRise : -kPushRise}));
}

void BonusCard::displayWinAnime() {
    // Clears the earlier mark first, because the pointers below are overwritten and the old ring
    // and stars could no longer be found.
    removeWinMark();
    Ref<Sprite> ring = Sprite::create(kRingFrame);
    ring->setScale(kRingScaleX, kRingScaleY);
    ring_ = addChild(ring, kRingPlace, kRingZ);
    for (std::size_t i = 0; i < kStarPlaces.size(); ++i) {
        Ref<Sprite> star = Sprite::create(kStarFrame);
        star->runAction(act::forever(
            act::sequence({act::scaleTo(kStarPulseSeconds, kStarSmall), act::scaleTo(kStarPulseSeconds, 1)})));
        star->runAction(act::rotateBy(kStarSpinSeconds, kStarSpin));
        // stars_ has two places, so a third entry in kStarPlaces needs a larger array there.
        stars_[i] = addChild(star, kStarPlaces[i], kStarZ);
    }
    runAction(act::after(kMarkSeconds, [this] { stopWinAnime(); }));
}

void BonusCard::stopWinAnime() {
    stopAllActions();
    removeWinMark();
}

void BonusCard::removeWinMark() {
    // The pointers are weak: the card's children keep the sprites alive, and a sprite already gone
    // reads as null here.
    if (Sprite* ring = ring_) ring->removeFromParent();
    for (Weak<Sprite>& star : stars_) {
        if (Sprite* shown = star) shown->removeFromParent();
        star = nullptr;
    }
    ring_ = nullptr;
}

void BonusCard::displayLoseColor() {
    face_->setColor(kLoseTint);
    // Drops the earlier timer, so a second call gets its full 3 s and is not cut short by the
    // first.
    stopActionByTag(kLoseTag);
    runAction(act::after(kLoseSeconds, [this] { stopLoseColor(); }), kLoseTag);
}

void BonusCard::stopLoseColor() {
    face_->setColor(kWhite);
}

}  // namespace morvo
