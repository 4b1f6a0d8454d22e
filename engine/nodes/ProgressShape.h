#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/base/Geometry.h"

// The shapes that a progress node shows of its picture, in the node's own space (y up).

namespace engine {

/// How the shown share grows: round from twelve o'clock, or as a bar from one edge.
enum class ProgressDirection { Clockwise, Anticlockwise, LeftToRight, RightToLeft, BottomToTop, TopToBottom };

constexpr bool isRadial(ProgressDirection direction) {
    return direction == ProgressDirection::Clockwise || direction == ProgressDirection::Anticlockwise;
}

/// The part of a node of `size` that a bar growing that way covers at `share` (0 to 1); all of it for a sector.
Rect barArea(ProgressDirection direction, Size size, float share);

/// The outline of a clock sector that starts at twelve o'clock and is cut to the node's rectangle: the centre, then
/// the points where it meets the edge, in the order of the sweep. Empty at share 0.
class SectorOutline {
public:
    /// The most points an outline has: the centre, the start, four corners and the end.
    static constexpr std::size_t kMostPoints = 7;

    SectorOutline(Size size, float share, bool clockwise);

    std::span<const Point> points() const { return {points_.data(), count_}; }

private:
    void add(Point point) { points_[count_++] = point; }

    std::array<Point, kMostPoints> points_{};
    std::size_t count_ = 0;
};

}  // namespace engine
