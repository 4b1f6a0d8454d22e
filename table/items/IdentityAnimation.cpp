/*
 * Draws an avatar decoration picked by an identity code: a card frame with two wings swinging out
 * of clipping boxes, or a birthday frame with spinning balls. init must run first; it builds the
 * nodes once, hidden or empty. setIdentity then stops both animations, looks the code up in a
 * table, swaps the pictures and starts either the wings or the balls. Frame and wings are reused
 * from one identity to the next, while the balls are thrown away and made anew.
 */
#include "table/items/IdentityAnimation.h"

#include <array>
#include <climits>

namespace morvo {
namespace {

constexpr int kFrameZ = 2;
constexpr int kBallsZ = 3;
// Far below the frame's order of 2, so the wings come out from behind the frame.
constexpr int kWingZ = INT_MIN + 1;
constexpr float kWingSide = 25;
constexpr float kWingRise = 10;
constexpr float kFoldedAngle = 90;
constexpr float kTurnSeconds = 2;
constexpr float kOpenSeconds = 4;
constexpr float kRestSeconds = 2;
constexpr float kTurnEase = 2;

constexpr float kStarSpread = 24;
constexpr float kStarRise = 41;
constexpr float kBallStep = 0.25f;
constexpr int kBallSteps = 9;
// Fade in, hold and fade out add up to 0.35 + 4.3 + 0.35 = 5 seconds, the length of the sink, so a
// ball vanishes just as it stops falling.
constexpr float kBallFadeSeconds = 0.35f;
constexpr float kBallShownSeconds = 4.3f;
constexpr float kBallSink = 82;
constexpr float kBallSinkSeconds = 5;
constexpr float kBallSpin = 1440;
// The longest part of a ball's round: the spin lasts a second longer than the fades, so the ball
// is already clear when it is moved back up.
constexpr float kBallSpinSeconds = 6;
constexpr float kColourSeconds = 0.1f;
constexpr std::array kBallColours{"line_birthday_blue.png", "line_birthday_green.png", "line_birthday_red.png",
                                  "line_birthday_yellow.png"};

// A null wing marks a look that has balls instead of wings; setIdentity branches on it.
struct Look {
    std::string_view code;
    const char* frame;
    const char* wing;
};

constexpr std::array kLooks{
    Look{IdentityAnimation::kRedCard, "line_redcard.png", "line_redcard_wing.png"},
    Look{IdentityAnimation::kBlackCard, "line_blackcard.png", "line_blackcard_wing.png"},
    Look{IdentityAnimation::kBirthday, "line_birthday.png", nullptr},
};

/// A wing's swing: it unfolds, stays open, folds back and rests.
Ref<Action> wingSwing(float foldedAngle) {
    // One round takes 2 + 4 + 2 + 2 = 10 seconds. It starts with the unfolding, so the caller has
    // to put the wing at its folded angle first.
    return act::forever(act::sequence({
        act::easeInOut(act::rotateTo(kTurnSeconds, 0), kTurnEase),
        act::delay(kOpenSeconds),
        act::easeInOut(act::rotateTo(kTurnSeconds, foldedAngle), kTurnEase),
        act::delay(kRestSeconds),
    }));
}

}  // namespace

bool IdentityAnimation::init() {
    setCascadeOpacity(true);
    setContentSize({});
    frame_ = Sprite::create("line_blackcard.png");
    frame_->setVisible(false);
    addChild(frame_, Point{}, kFrameZ);
    buildWings();
    // A batch draws its children from one sheet, so the ball pictures have to be part of that
    // sheet.
    balls_ = addChild(SpriteBatchNode::create("game/gameLayer.png"), Point{}, kBallsZ);
    return true;
}

void IdentityAnimation::buildWings() {
    leftWing_ = Sprite::create("line_blackcard_wing.png");
    rightWing_ = Sprite::create("line_blackcard_wing.png");
    // Both boxes keep the size of this first picture. setIdentity changes the wing pictures
    // without resizing the boxes, so a larger wing would be cut off.
    const Size wing = leftWing_->getContentSize();
    leftBox_ = ClippingNode::create(wing);
    rightBox_ = ClippingNode::create(wing);
    // Folded, each wing turns about its upper inner corner, out of its box; open, it lies inside.
    leftWing_->setFlipX(true);
    leftWing_->setAnchorPoint(anchor::TopRight);
    // The hinge stands one point inside the box: for a wing 40 wide it is at x = 39, and the open
    // wing covers -1 to 39. The right wing mirrors this with x = 1.
    leftBox_->addChild(leftWing_, Point{wing.width - 1, wing.height});
    rightWing_->setAnchorPoint(anchor::TopLeft);
    rightBox_->addChild(rightWing_, Point{1, wing.height});
    // Taking off the width makes the left box end 25 points left of the centre, just as the right
    // box begins 25 points right of it.
    addChild(leftBox_, Point{-kWingSide - wing.width, kWingRise}, kWingZ);
    addChild(rightBox_, Point{kWingSide, kWingRise}, kWingZ);
    leftWing_->setVisible(false);
    rightWing_->setVisible(false);
}

void IdentityAnimation::setIdentity(std::string_view code) {
    // Kept even when no look matches, so getIdentityStr can return a code that shows nothing.
    identity_ = code;
    // Both animations stop before the lookup, so an unknown code can return early without leaving
    // the previous identity's wings or balls behind.
    wingsAni(false);
    birthBallAni(false);
    const auto* const look = std::ranges::find(kLooks, code, &Look::code);
    if (look == kLooks.end()) {
        frame_->setVisible(false);
        return;
    }
    frame_->setPicture(look->frame);
    frame_->setVisible(true);
    if (look->wing) {
        leftWing_->setPicture(look->wing);
        rightWing_->setPicture(look->wing);
        wingsAni(true);
    } else {
        birthBallAni(true);
    }
}

void IdentityAnimation::wingsAni(bool running) {
    for (Sprite* wing : {leftWing_.get(), rightWing_.get()}) {
        // Without this, a second start would put two endless swings on the same wing.
        wing->stopAllActions();
        wing->setVisible(running);
    }
    if (!running) return;
    // The wings turn in opposite directions, so the angles must keep opposite signs here and in
    // the swings below.
    leftWing_->setRotation(-kFoldedAngle);
    rightWing_->setRotation(kFoldedAngle);
    leftWing_->runAction(wingSwing(-kFoldedAngle));
    rightWing_->runAction(wingSwing(kFoldedAngle));
}

void IdentityAnimation::birthBallAni(bool running) {
    // Clearing comes first on a start too, so starting twice still leaves kBalls balls.
    balls_->removeAllChildren();
    if (!running) return;
    for (int ball = 0; ball < kBalls; ++ball) addBall();
}

Point IdentityAnimation::starPosition() const {
    // Whole points to either side of the frame: a spread of 17 with side -1 gives x = -17, and y
    // is 41 above the frame.
    const float spread = static_cast<float>(randomInt(0, static_cast<int>(kStarSpread)));
    const float side = randomInt(0, 1) == 0 ? -1.0f : 1.0f;
    return frame_->getPosition() + Point{side * spread, kStarRise};
}

void IdentityAnimation::addBall() {
    Ref<Sprite> ball = Sprite::create(kBallColours[0]);
    ball->setOpacity(0);
    Sprite* drawn = balls_->addChild(ball, starPosition());
    // Drawn once per ball and reused in each of its rounds: a draw of 3 waits (3 + 1) * 0.25 = 1
    // second. The range is 0.25 to 2.5 seconds, which keeps the balls from falling in step.
    const float wait = static_cast<float>(randomInt(0, kBallSteps) + 1) * kBallStep;
    const float spin = randomInt(0, 1) == 0 ? -kBallSpin : kBallSpin;
    // The last step puts the ball at a fresh start position; without it each round would begin 82
    // points lower than the one before.
    ball->runAction(act::forever(act::sequence({
        act::delay(wait),
        act::spawn({
            act::sequence({act::fadeTo(kBallFadeSeconds, kOpaque), act::delay(kBallShownSeconds),
                           act::fadeTo(kBallFadeSeconds, 0)}),
            act::moveBy(kBallSinkSeconds, {0, -kBallSink}),
            act::rotateBy(kBallSpinSeconds, spin),
        }),
        act::call([this, drawn] { drawn->setPosition(starPosition()); }),
    })));
    // The colour is drawn anew ten times a second, and the same one may come up twice running.
    ball->schedule("colour", kColourSeconds, [drawn](float) {
        drawn->setPicture(kBallColours[static_cast<std::size_t>(randomInt(0, kBallColours.size() - 1))]);
    });
}

}  // namespace morvo
