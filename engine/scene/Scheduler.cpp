/*
 * Each entry is shared between its owner's list and the scheduler's roster, so it joins and leaves
 * both together. An update takes a new tick number, steps the nodes' actions, lets idle nodes
 * retire and then advances the timers, whose handlers run from inside that walk and may start
 * another update.
 */
#include "engine/scene/Scheduler.h"

#include <cmath>

#include "engine/actions/Action.h"
#include "engine/base/Service.h"
#include "engine/scene/Node.h"

namespace engine {

struct Timer {
    Timers* owner;
    std::string name;
    float interval;
    bool repeats;
    TimerHandler handler;
    // The number of the latest update begun when the timer was added. Only later ones advance it:
    // added during update 7, it first gains time in update 8.
    std::uint64_t startTick;
    double elapsed = 0;
    double sinceFired = 0;
    bool firing = false;
};

void Timers::schedule(std::string_view name, float interval, TimerHandler handler) {
    add(name, interval, true, std::move(handler));
}

void Timers::scheduleOnce(std::string_view name, float delay, TimerHandler handler) {
    add(name, delay, false, std::move(handler));
}

bool Timers::isScheduled(std::string_view name) const {
    return std::ranges::find(timers_, name, &Timer::name) != timers_.end();
}

void Timers::unschedule(std::string_view name) {
    if (const auto found = std::ranges::find(timers_, name, &Timer::name); found != timers_.end()) remove(**found);
}

void Timers::unscheduleAll() {
    while (!timers_.empty()) remove(*timers_.back());
}

void Timers::add(std::string_view name, float interval, bool repeats, TimerHandler handler) {
    const auto running = name.empty() ? timers_.end() : std::ranges::find(timers_, name, &Timer::name);
    // The new handler and repeat choice are dropped and the elapsed time stays: cut from 2 to 0.5
    // with 0.8 gone, the timer is due at its next step.
    if (running != timers_.end()) {
        (*running)->interval = interval;
        return;
    }
    timers_.push_back(std::make_shared<Timer>(
        Timer{this, std::string(name), interval, repeats, std::move(handler), scheduler().tick_}));
    scheduler().timers_.add(timers_.back());
}

void Timers::remove(const Timer& timer) {
    const auto found = std::ranges::find_if(timers_, [&](const auto& other) { return other.get() == &timer; });
    const std::shared_ptr<Timer> removed = *found;
    timers_.erase(found);
    scheduler().timers_.remove(removed.get());
}

void Scheduler::update(float seconds) {
    const std::uint64_t tick = ++tick_;
    actors_.forEach([&](Node* node) { node->stepActions(seconds, tick); });
    actors_.removeIf([](Node* node) { return node->retireIfIdle(); });
    timers_.forEach([&](const std::shared_ptr<Timer>& timer) {
        // The firing check keeps a handler that calls update from being entered again by its own
        // timer.
        if (timer->startTick < tick && !timer->firing && !timer->owner->timersPaused_) advance(*timer, seconds);
    });
}

void Scheduler::advance(Timer& timer, float seconds) {
    timer.elapsed += seconds;
    timer.sinceFired += seconds;
    // With an interval of 0.5, a step of 1.3 fires once, leaves 0.3 towards the next firing and
    // hands the handler 1.3. A timer let through by the tolerance can be slightly short, so the
    // subtraction below is held at 0.
    if (timer.elapsed + kTimeTolerance < timer.interval) return;

    // Keeping the remainder stops an interval from drifting against the clock.
    timer.elapsed = timer.interval > 0 ? std::fmod(std::max(timer.elapsed - timer.interval, 0.0), timer.interval) : 0;
    // A one-shot leaves before its handler runs, so the handler can schedule the same name afresh;
    // otherwise add would find the old entry and change only its interval.
    if (!timer.repeats) timer.owner->remove(timer);
    timer.firing = true;
    timer.handler(static_cast<float>(std::exchange(timer.sinceFired, 0)));
    timer.firing = false;
}

Scheduler& scheduler() {
    return service<Scheduler>();
}

}  // namespace engine
