#include "table/decor/CountDownLayer.h"

#include <array>

#include "core/app/Seams.h"
#include "core/toolbox/Device.h"
#include "core/toolbox/MusicUtility.h"
#include "table/decor/TableLinks.h"

namespace morvo {
namespace {

constexpr Color kGreen{0, 255, 0};
/// Taken off the turn's seconds, so that the ring is empty a little before the server's time runs out.
constexpr double kMargin = 0.5;
constexpr int kTicksPerSecond = 20;
constexpr int kVibrateMilliseconds = 200;
constexpr std::string_view kRedraw = "reDraw";

/// The ring's colour by whole seconds left, from 10 down to 0; from 11 seconds on it is green.
constexpr std::array<Color, 11> kBands{{
    {203, 0, 0},     // 0 to 1
    {212, 35, 1},    // 1 to 2
    {222, 67, 1},    // 2 to 3
    {231, 103, 3},   // 3 to 4
    {239, 137, 1},   // 4 to 5
    {246, 171, 0},   // 5 to 6
    {255, 203, 1},   // 6 to 7
    {223, 213, 20},  // 7 to 8
    {194, 223, 43},  // 8 to 9
    {0, 255, 0},     // 9 to 10
    {0, 246, 81},    // 10 to 11
}};

/// In twentieths of a second left: a hurry tick is armed a little above each of the last three whole seconds...
bool arms(int ticks) {
    const int rest = ticks % kTicksPerSecond;
    return ticks > kTicksPerSecond && ticks < 4 * kTicksPerSecond && rest >= 1 && rest <= 3;
}

/// ...and comes a little below it.
bool ticks(int ticks) {
    const int rest = ticks % kTicksPerSecond;
    return ticks < 3 * kTicksPerSecond && rest >= 17;
}

}  // namespace

Color CountDownLayer::ringColour(double secondsLeft) {
    if (secondsLeft >= static_cast<double>(kBands.size())) return kGreen;
    if (secondsLeft < 0) return kBands[0];
    return kBands[static_cast<std::size_t>(secondsLeft)];
}

bool CountDownLayer::init() {
    setVisible(false);
    ring_ = ProgressNode::create("game_line_timeing.png", ProgressNode::Direction::Anticlockwise);
    ring_->setColor(kGreen);
    ring_->setPercentage(100);
    addChild(ring_, Point{});
    return true;
}

void CountDownLayer::setProgressLength(float total, float left) {
    limit_ = left - kMargin;
    full_ = total - kMargin;
    start();
}

void CountDownLayer::start() {
    elapsed_ = 0;
    setVisible(true);
    running_ = true;
    reDraw(0);
    if (running_) scheduleEveryFrame(kRedraw, [this](float dt) { reDraw(dt); });
    hurryArmed_ = false;
}

void CountDownLayer::stop() {
    ring_->setColor(kGreen);
    unschedule(kRedraw);
    running_ = false;
    setVisible(false);
}

void CountDownLayer::initCount() {
    ring_->setColor(kGreen);
    ring_->setPercentage(100);
}

void CountDownLayer::reDraw(float dt) {
    if (!seams::PokerTable::current()) return;
    elapsed_ += dt;
    const double left = limit_ - elapsed_;
    const int tick = static_cast<int>(left * kTicksPerSecond);
    if (arms(tick)) hurryArmed_ = true;
    if (left < 0) return stop();
    ring_->setColor(ringColour(left));
    if (hurryArmed_ && ticks(tick)) hurryTick();
    ring_->setPercentage(full_ > 0 ? static_cast<float>(left / full_ * 100) : 0);
}

void CountDownLayer::hurryTick() {
    hurryArmed_ = false;
    const TableLinks* links = TableLinks::current();
    if (!links || !links->getRemovedLoadingView()) return;
    MusicUtility::playMusicEffect("clockhurry.mp3", false);
    if (vibrate_) CodeUtility::vibration(kVibrateMilliseconds);
}

}  // namespace morvo
