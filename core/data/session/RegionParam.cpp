#include "core/data/session/RegionParam.h"

#include <cmath>

#include "core/toolbox/text/JsonValues.h"

namespace morvo {
namespace {

using namespace CodeUtility;

/// A game type that does not fit the record's 8 bits is none that the room list shows.
constexpr std::uint8_t kUnknownGameType = 0xFF;

std::uint8_t gameTypeOf(const Json::Value& level) {
    const int type = getIntValueByJsonValue(jsonMember(level, "gametype"));
    return type >= 0 && type < kUnknownGameType ? static_cast<std::uint8_t>(type) : kUnknownGameType;
}

/// A rating that is no number ("nan") would leave the room list's sort without an order, which the sort may not
/// survive; it counts as no rating.
float hotRatingOf(const Json::Value& level) {
    const float rating = getFloatValueByJsonValue(jsonMember(level, "hot_rating"));
    return std::isnan(rating) ? 0 : rating;
}

template <class T>
bool inSortOrder(const RegionParam* a, const RegionParam* b, T RegionParam::*field) {
    if (!a || !b) return false;
    return RegionParam::sortAscending ? a->*field < b->*field : a->*field > b->*field;
}

}  // namespace

RegionParam RegionParam::fromJson(const Json::Value& level) {
    RegionParam region;
    region.minBringIn = getIntValueByJsonValue(jsonMember(level, "min_bring_in"));
    region.maxBringIn = getIntValueByJsonValue(jsonMember(level, "max_bring_in"));
    region.smallBlind = getIntValueByJsonValue(jsonMember(level, "smallblind"));
    region.bigBlind = getIntValueByJsonValue(jsonMember(level, "bigblind"));
    region.seatFee = getIntValueByJsonValue(jsonMember(level, "seat_fee"));
    const Json::Value& cannotSit = jsonMember(level, "cannot_sit");
    if (!cannotSit.empty()) {
        region.cannotSitRes = getIntValueByJsonValue(jsonMember(cannotSit, "res"));
        region.cannotSitValue = getIntValueByJsonValue(jsonMember(cannotSit, "res_value"));
        region.cannotSitMsg = getStringValueByJsonValue(jsonMember(cannotSit, "msg"));
    }
    region.hotRating = hotRatingOf(level);
    region.gameType = gameTypeOf(level);
    region.name = getStringValueByJsonValue(jsonMember(level, "name"));
    return region;
}

bool RegionParam::compareBlindRegion(const RegionParam* a, const RegionParam* b) {
    return inSortOrder(a, b, &RegionParam::smallBlind);
}

bool RegionParam::compareBringRegion(const RegionParam* a, const RegionParam* b) {
    return inSortOrder(a, b, &RegionParam::minBringIn);
}

bool RegionParam::compareHotRatioRegion(const RegionParam* a, const RegionParam* b) {
    return inSortOrder(a, b, &RegionParam::hotRating);
}

}  // namespace morvo
