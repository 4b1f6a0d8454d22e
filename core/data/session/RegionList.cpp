#include "core/data/session/RegionList.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace morvo {
namespace {

// The room list shows the VIP levels above the basic ones.
constexpr std::array<std::uint8_t, 2> kGroupOrder{1, 0};

RegionList::Comparison comparisonFor(std::uint8_t sortType) {
    switch (static_cast<RegionSort>(sortType)) {
    case RegionSort::Blind: return &RegionParam::compareBlindRegion;
    case RegionSort::BringIn: return &RegionParam::compareBringRegion;
    case RegionSort::HotRating: return &RegionParam::compareHotRatioRegion;
    }
    return nullptr;
}

}  // namespace

void RegionList::fill(const Json::Value& levels) {
    if (!levels.isObject()) return;
    regions_.clear();
    regions_.reserve(levels.size());
    // The reader lists members in ascending byte order of their names, which is the order the server means.
    for (const Json::Value& level : levels) regions_.push_back(RegionParam::fromJson(level));
}

std::vector<const RegionParam*> RegionList::grouped() const {
    return groups(nullptr);
}

std::vector<const RegionParam*> RegionList::sorted(std::uint8_t sortType, bool ascending) const {
    RegionParam::sortAscending = ascending;
    return groups(comparisonFor(sortType));
}

std::vector<const RegionParam*> RegionList::groups(Comparison comparison) const {
    std::vector<const RegionParam*> result;
    result.reserve(regions_.size());
    for (const std::uint8_t type : kGroupOrder) {
        const auto groupStart = static_cast<std::ptrdiff_t>(result.size());
        for (const RegionParam& region : regions_) {
            if (region.gameType == type) result.push_back(&region);
        }
        if (comparison) std::sort(result.begin() + groupStart, result.end(), comparison);
    }
    return result;
}

}  // namespace morvo
