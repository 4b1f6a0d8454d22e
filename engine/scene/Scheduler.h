#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/Roster.h"

namespace engine {

class Node;
struct Timer;

/// A timer's handler; it may take the seconds since it last ran.
using TimerHandler = Callback<float>;

/// Timers that end with their owner. Every node has a set; any other object keeps one as a member.
///
/// A timer is known by its name: scheduling a name that is already running changes only its interval. However long the
/// frame, a timer fires at most once in it.
class Timers {
public:
    Timers() = default;
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers() { unscheduleAll(); }

    void schedule(std::string_view name, float interval, TimerHandler handler);
    void scheduleEveryFrame(std::string_view name, TimerHandler handler) { schedule(name, 0, std::move(handler)); }
    void scheduleOnce(std::string_view name, float delay, TimerHandler handler);

    /// Without a name, every call starts a timer of its own.
    void scheduleOnce(float delay, TimerHandler handler) { scheduleOnce({}, delay, std::move(handler)); }

    bool isScheduled(std::string_view name) const;
    void unschedule(std::string_view name);
    void unscheduleAll();

protected:
    explicit Timers(bool paused) : timersPaused_(paused) {}

    bool timersPaused_ = false;

private:
    friend class Scheduler;

    void add(std::string_view name, float interval, bool repeats, TimerHandler handler);
    void remove(const Timer& timer);

    std::vector<std::shared_ptr<Timer>> timers_;
};

/// Gives time to actions and timers.
class Scheduler {
public:
    /// Runs the actions, then the timers. A timer may call it again to fast-forward the game.
    void update(float seconds);

private:
    friend class Timers;
    friend class Node;

    void advance(Timer& timer, float seconds);

    Roster<Node*> actors_;
    Roster<std::shared_ptr<Timer>> timers_;
    /// Counts the updates begun, so that what starts during one waits for the next.
    std::uint64_t tick_ = 0;
};

Scheduler& scheduler();

}  // namespace engine
