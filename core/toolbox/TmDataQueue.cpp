#include "core/toolbox/TmDataQueue.h"

#include <algorithm>

#include "core/toolbox/MusicUtility.h"

namespace morvo {
namespace {

constexpr std::string_view kReplayTimer = "startPopQueue";

/// The seconds from one time of day to a later one; a clock set back counts as no time, since the scheduler can only
/// go forward.
float secondsBetween(double from, double to) {
    return static_cast<float>(std::max(0.0, to - from));
}

}  // namespace

bool TmDataQueue::init(Operation operation) {
    operation_ = std::move(operation);
    // The queue is never on stage, yet its replay timer must run.
    setActive(true);
    observe(GameEnterBackground, [this] { notifyGameEnterBackground(); });
    observe(GameEnterForeground, [this] { notifyGameEnterForeground(); });
    return true;
}

bool TmDataQueue::queueSocketKeyAddValue(SocketKey key, std::string_view value) {
    if (!inBackground_) return false;
    records_.push_back({key, std::string(value), wallClock()});
    return true;
}

void TmDataQueue::notifyGameEnterBackground() {
    // Leaving again before the replay has run: the messages kept so far wait for the next return, and the scheduler
    // still stands where the first departure left it.
    unschedule(kReplayTimer);
    if (!inBackground_ || lastTime_ <= 0) lastTime_ = wallClock();
    inBackground_ = true;
    stopAllActions();
}

void TmDataQueue::notifyGameEnterForeground() {
    scheduleOnce(kReplayTimer, kReplayDelay, [this] { startPopQueue(); });
}

void TmDataQueue::startPopQueue() {
    inBackground_ = false;
    // What the player missed is not to be heard all at once.
    MusicUtility::setReconnectNotPlayAnything(true);
    unscheduleAll();
    const std::size_t kept = records_.size();
    // A replayed message may queue more work, but never more records: the app is no longer in the background.
    // By index, with each record copied: the replay may reach code that touches the queue.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const TmDataParam record = records_[i];
        if (lastTime_ > 0) {
            advanceScheduler(record.arrival, kStepsBeforeMessage);
            lastTime_ = record.arrival;
        }
        if (operation_) operation_(record.key, record.value);
    }
    records_.clear();
    if (lastTime_ > 0 && kept > 0) advanceScheduler(wallClock(), kStepsAtEnd);
    MusicUtility::setReconnectNotPlayAnything(false);
    lastTime_ = 0;
}

void TmDataQueue::advanceScheduler(double until, int steps) const {
    const float step = secondsBetween(lastTime_, until) / static_cast<float>(steps);
    if (step <= 0) return;
    for (int i = 0; i < steps; ++i) scheduler().update(step);
}

}  // namespace morvo
