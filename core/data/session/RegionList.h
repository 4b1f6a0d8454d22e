#pragma once

#include <cstdint>
#include <vector>

#include <json/value.h>

#include "core/data/session/RegionParam.h"

namespace morvo {

/// How the room list orders the levels within each game type.
enum class RegionSort : std::uint8_t { Blind = 0, BringIn = 1, HotRating = 2 };

/// The blind levels of one kind of table, in the order that the server's object lists them. The pointers that the
/// getters hand out stay valid until the list is filled or cleaned again.
class RegionList {
public:
    /// Replaces the levels by the members of an object; anything but an object keeps them.
    void fill(const Json::Value& levels);
    void clear() { regions_.clear(); }

    const std::vector<RegionParam>& stored() const { return regions_; }

    /// The VIP levels, then the basic ones, each in stored order; levels of any other game type are left out.
    std::vector<const RegionParam*> grouped() const;

    /// The same groups, each sorted by the given key (`RegionSort`); another key keeps the stored order. The sort
    /// is not stable.
    std::vector<const RegionParam*> sorted(std::uint8_t sortType, bool ascending) const;

    using Comparison = bool (*)(const RegionParam*, const RegionParam*);

private:
    std::vector<const RegionParam*> groups(Comparison comparison) const;

    std::vector<RegionParam> regions_;
};

}  // namespace morvo
