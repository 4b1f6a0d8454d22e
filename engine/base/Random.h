#pragma once

#include <cstdint>

// The game's one source of chance.

namespace engine {

/// Makes everything drawn from now on repeatable; without it the source is seeded by the system.
void seedRandom(std::uint64_t seed);

/// A whole number from `lowest` to `highest`, both included.
int randomInt(int lowest, int highest);

/// A number from `from` up to, but not including, `to`.
float randomReal(float from = 0, float to = 1);

}  // namespace engine
