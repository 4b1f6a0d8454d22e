#include "lobby/pages/RoomRooms.h"

#include "core/data/DataAccess.h"
#include "lobby/pages/RoomSort.h"

namespace morvo {
std::vector<const RegionParam*> sortedRooms(bool quick) {
    const ProfileParam* own = ownProfileIfAny();
    if (!own) return {};
    return quick ? own->getSortRegionParams_quick(roomSort.key, roomSort.ascending)
                 : own->getSortRegionParams(roomSort.key, roomSort.ascending);
}

int countRooms(bool quick) {
    const ProfileParam* own = ownProfileIfAny();
    if (!own) return 0;
    const std::size_t count = quick ? own->getAllRegionsArray_quick().size() : own->getAllRegionsArray().size();
    // A row knows its room by an 8-bit index, so further rooms would show and join the wrong level.
    return static_cast<int>(std::min(count, kMostRooms));
}

}  // namespace morvo
