#pragma once

#include <vector>

#include "core/data/RegionParam.h"

namespace morvo {

/// The rooms of one kind in the order that the room lists show now, rebuilt from the profile on every call.
std::vector<const RegionParam*> sortedRooms(bool quick);

/// How many rooms of that kind the lists show.
int countRooms(bool quick);

}  // namespace morvo
