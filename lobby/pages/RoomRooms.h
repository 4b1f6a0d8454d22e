#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/data/session/RegionParam.h"

namespace morvo {

/// The rooms of one kind in the order that the room lists show now, rebuilt from the profile on every call.
std::vector<const RegionParam*> sortedRooms(bool quick);

/// The most rooms that a list shows.
inline constexpr std::size_t kMostRooms = 256;

/// How many rooms of that kind the lists show.
int countRooms(bool quick);

}  // namespace morvo
