#pragma once

#include <array>
#include <span>

#include "engine/base/Geometry.h"

namespace engine {

/// A part of a nine-slice: where it lies in the node (y up) and which part of the picture it shows (in points from
/// the picture's upper left corner).
struct NineSlicePatch {
    Rect local;
    Rect source;
};

/// The parts that cover a node of some size, bottom row first, left to right. Parts that cover nothing are left out.
class NineSliceLayout {
public:
    NineSliceLayout() = default;

    /// `center` is the part of a picture of `picture` size that stretches, in points from its upper left corner; it is
    /// cut to the picture. The corners keep their size, or shrink in proportion along an axis where `size` is smaller
    /// than the two corners together.
    NineSliceLayout(Size picture, Rect center, Size size);

    std::span<const NineSlicePatch> patches() const { return {patches_.data(), count_}; }

private:
    std::array<NineSlicePatch, 9> patches_{};
    std::size_t count_ = 0;
};

/// The middle third of a picture, the part that stretches when no other is given.
constexpr Rect middleThird(Size picture) {
    return {picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3};
}

}  // namespace engine
