#pragma once

#include <cstdint>
#include <string>

#include <json/value.h>

#include "core/Prelude.h"

namespace morvo {

/// One blind level that the server offers the player in the room list.
struct RegionParam {
    int minBringIn = 0;
    int maxBringIn = 0;
    int smallBlind = 0;
    int bigBlind = 0;
    int seatFee = 0;
    /// Why the player may not sit at this level (0: nothing stops it), and the figure that goes with the reason.
    int cannotSitRes = 0;
    int cannotSitValue = 0;
    float hotRating = 0;
    /// 1 a VIP ring table, 0 a basic one; the room list shows no other kind.
    std::uint8_t gameType = 0;
    std::string name;
    std::string cannotSitMsg;

    /// A level as the session status describes it; what is missing or of the wrong kind keeps its start value.
    static RegionParam fromJson(const Json::Value& level);

    // Orderings for the room list's sort, in the direction of the last sort asked for. Each is false when either
    // level is missing.
    static bool compareBlindRegion(const RegionParam* a, const RegionParam* b);
    static bool compareBringRegion(const RegionParam* a, const RegionParam* b);
    static bool compareHotRatioRegion(const RegionParam* a, const RegionParam* b);

    /// The direction of the comparisons, shared by both lists: the smaller value first while set.
    static inline bool sortAscending = true;
};

}  // namespace morvo
