/*
 * Counts down by comparing the wall clock with the moment of the start, and redraws two digits on
 * a short tick. setProgressLength comes before startClock; the count then ends either in
 * clockExpire, which posts, or in closeClock, which does not.
 */
#include "casino/bonus/BonusClock.h"

#include <fmt/format.h>

namespace morvo {
namespace {

constexpr std::string_view kTickTimer = "bonusClockTick";
constexpr float kTensX = -3, kUnitsX = 3;
constexpr int kFaceZ = 0, kDigitZ = 1;
/// The clock expires this much before its length, so that its last digit is 0 and not one that never counts down.
constexpr double kShortfall = 0.5;

std::string digitFrame(int digit) {
    return fmt::format("no_{}.png", digit);
}

}  // namespace

bool BonusClock::init() {
    face_ = Sprite::create("bonus_clock.png");
    addChild(face_, kFaceZ);
    tens_ = Sprite::create(digitFrame(0));
    addChild(tens_, kDigitZ);
    units_ = Sprite::create(digitFrame(0));
    addChild(units_, kDigitZ);
    return true;
}

void BonusClock::setProgressLength(double fullSeconds, double seconds) {
    fullSeconds_ = fullSeconds - kShortfall;
    seconds_ = seconds - kShortfall;
}

void BonusClock::startClock() {
    startMillis_ = wallClock() * 1000;
    running_ = true;
    drawDigits();
    // The first draw may already have expired the clock, for a length below half a second; then no
    // tick is wanted.
    if (running_) schedule(kTickTimer, kTickSeconds, [this](float) { drawDigits(); });
}

double BonusClock::getSecondsLeft() const {
    // Worked out afresh from the start time, so late ticks add no error: 9.5 less 2 seconds gives
    // 7.5, shown as 7.
    return seconds_ - (wallClock() * 1000 - startMillis_) / 1000;
}

void BonusClock::drawDigits() {
    const double left = getSecondsLeft();
    // Tested before the cut to a whole number, which would turn -0.5 into 0.
    if (left < 0) {
        clockExpire();
        return;
    }
    const int whole = static_cast<int>(left);
    if (whole >= 10) {
        tens_->setVisible(true);
        showDigit(*tens_, whole / 10 % 10, kTensX);
        showDigit(*units_, whole % 10, kUnitsX);
    } else {
        tens_->setVisible(false);
        // A single digit moves to the middle of the face.
        showDigit(*units_, whole, 0);
    }
}

void BonusClock::showDigit(Sprite& digit, int value, float x) {
    digit.setPicture(digitFrame(value));
    digit.setPosition({x, 0});
}

void BonusClock::clockExpire() {
    startMillis_ = 0;
    running_ = false;
    // The tick stops before the post, so listeners find the clock already at rest.
    unschedule(kTickTimer);
    post(ClockExpire);
}

void BonusClock::closeClock() {
    running_ = false;
    unschedule(kTickTimer);
}

}  // namespace morvo
