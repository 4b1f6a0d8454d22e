#pragma once

#include <cstdint>

#include <fmt/format.h>

#include "engine/Engine.h"

// What every file of the game starts from.

namespace morvo {

using namespace engine;

/// Coins and chips.
using Money = std::int64_t;

}  // namespace morvo
