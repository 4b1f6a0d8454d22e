/*
 * Gives the time through one replaceable function held in a service, so a clock set by
 * setWallClock answers both wallClock and wallClockSeconds.
 */
#include "engine/base/Clock.h"

#include <chrono>

#include "engine/base/Service.h"

namespace engine {
namespace {

struct WallClock {
    std::function<double()> read = [] {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    };
};

}  // namespace

double wallClock() {
    return service<WallClock>().read();
}

std::int64_t wallClockSeconds() {
    // The cast drops the fraction: 12.9 gives 12.
    return static_cast<std::int64_t>(wallClock());
}

void setWallClock(std::function<double()> clock) {
    service<WallClock>().read = std::move(clock);
}

}  // namespace engine
