/*
 * Shows the time left as a shrinking ring, with a sound and a vibration near the end.
 * setProgressLength must come before start, which shows the layer and sets the redraw tick; each
 * redraw works from the wall clock, and the one that finds the time gone calls stop, which hides
 * the layer again.
 */
#include "casino/bonus/BonusCountDownLayer.h"

#include "core/toolbox/Device.h"
#include "core/toolbox/MusicUtility.h"
#include "table/decor/CountDownLayer.h"

namespace morvo {
namespace {

constexpr Color kGreen{0, 255, 0};
constexpr const char* kRingFrame = "bonus_line_timeing.png";
/// Taken off the seconds asked for, so that the ring is empty a little before the server's time runs out.
constexpr double kMargin = 0.5;
constexpr float kRedrawSeconds = 0.05f;
constexpr int kTicksPerSecond = 20;
constexpr int kVibrateMilliseconds = 200;
constexpr std::string_view kRedraw = "reDraw";
constexpr const char* kHurrySound = "clockhurry.mp3";

double nowMilliseconds() {
    return wallClock() * 1000;
}

/// In twentieths of a second left: the alarm is armed just above each of the last three whole seconds...
bool arms(int ticks) {
    const int rest = ticks % kTicksPerSecond;
    // Matches 61 to 63, 41 to 43 and 21 to 23. With a redraw about every twentieth, a window of
    // three still catches one when a redraw comes late.
    return ticks > kTicksPerSecond && ticks < 4 * kTicksPerSecond && rest >= 1 && rest <= 3;
}

/// ...and sounds just below it.
bool rings(double left, int ticks) {
    // Matches 57 to 59, 37 to 39 and 17 to 19: 3.1 seconds left is 62 and arms, 2.9 is about 58
    // and sounds.
    return left >= 0 && left < 3 && ticks % kTicksPerSecond >= 17;
}

}  // namespace

bool BonusCountDownLayer::init() {
    setContentSize({});
    setCascadeOpacity(true);
    setVisible(false);
    ring_ = addChild(ProgressNode::create(kRingFrame, ProgressNode::Direction::Anticlockwise), Point{});
    initCount();
    return true;
}

void BonusCountDownLayer::initCount() {
    greenLight();
    ring_->setPercentage(100);
}

void BonusCountDownLayer::greenLight() {
    ring_->setColor(kGreen);
}

void BonusCountDownLayer::setProgressLength(double full, double length) {
    length_ = length - kMargin;
    full_ = full - kMargin;
}

void BonusCountDownLayer::start() {
    startMs_ = nowMilliseconds();
    setVisible(true);
    reDraw();
    if (isRunning()) schedule(kRedraw, kRedrawSeconds, [this](float) { reDraw(); });
    alarmArmed_ = false;
    CodeUtility::vibration(kVibrateMilliseconds);
}

void BonusCountDownLayer::reDraw() {
    const double left = length_ - (nowMilliseconds() - startMs_) / 1000;
    const int ticks = static_cast<int>(left * kTicksPerSecond);
    if (arms(ticks)) alarmArmed_ = true;
    if (left < 0) return stop();
    ring_->setColor(CountDownLayer::ringColour(left));
    if (alarmArmed_ && rings(left, ticks)) {
        CodeUtility::vibration(kVibrateMilliseconds);
        // Disarmed at once, or the other redraws in the same window would sound again.
        alarmArmed_ = false;
        MusicUtility::playMusicEffect(kHurrySound, false);
    }
    // With a full time of 20 and 10 to go, 9.5 / 19.5 fills about 49 percent. A full time of half
    // a second or less would divide by zero or below, so the ring is empty.
    ring_->setPercentage(full_ > 0 ? static_cast<float>(left / full_ * 100) : 0);
}

void BonusCountDownLayer::stop() {
    // The ring goes back to green for the next run; nothing is posted when the time ends.
    greenLight();
    unschedule(kRedraw);
    setVisible(false);
    startMs_ = 0;
}

}  // namespace morvo
