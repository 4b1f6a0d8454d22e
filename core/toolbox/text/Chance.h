#pragma once

#include "core/Prelude.h"

namespace morvo::CodeUtility {

/// A number from `from` up to, but not including, `to`, from the engine's source, so that a seeded run repeats.
inline float randomFloat(float from, float to) {
    return randomReal(from, to);
}

}  // namespace morvo::CodeUtility
