/*
 * Drives an action by the clock: start binds the node and resets the time, step turns elapsed
 * seconds into progress.
 */
#include "engine/actions/Action.h"

namespace engine {

void Action::start(Node& target) {
    target_ = &target;
    stopped_ = false;
    ++starts_;
    elapsed_ = 0;
    onStart();
}

bool Action::step(float seconds) {
    elapsed_ += seconds;
    // A zero duration is over at once, so the division below never meets it.
    const bool over = elapsed_ + kTimeTolerance >= duration_;
    update(over ? 1 : static_cast<float>(elapsed_ / duration_));
    return over;
}

}  // namespace engine
