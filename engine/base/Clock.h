#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// The time of day, in seconds since 1970. Nothing else in the game reads the system's clock.
double wallClock();

/// The same in whole seconds.
std::int64_t wallClockSeconds();

/// Replaces the system's clock until the engine stops, so that a run can repeat exactly.
void setWallClock(std::function<double()> clock);

}  // namespace engine
