/*
 * Computes the bar rectangles and clock sectors of a progress display as plain geometry. A sector
 * is built by walking clockwise from the top: centre, start, the corners passed, then the end
 * point on the edge.
 */
#include "engine/nodes/ProgressShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// The clockwise angle from twelve o'clock of a direction, from 0 up to a full turn.
float clockAngle(Point direction) {
    // With x as the first argument, atan2 measures clockwise from straight up: right gives a
    // quarter turn, and left gives minus a quarter, which becomes three quarters.
    const float angle = std::atan2(direction.x, direction.y);
    return angle < 0 ? angle + kFullTurn : angle;
}

}  // namespace

Rect barArea(ProgressDirection direction, Size size, float share) {
    const float part = std::clamp(share, 0.0f, 1.0f);
    const float width = size.width * part;
    const float height = size.height * part;
    switch (direction) {
    case ProgressDirection::LeftToRight: return {0, 0, width, size.height};
    case ProgressDirection::RightToLeft: return {size.width - width, 0, width, size.height};
    case ProgressDirection::BottomToTop: return {0, 0, size.width, height};
    case ProgressDirection::TopToBottom: return {0, size.height - height, size.width, height};
    case ProgressDirection::Clockwise:
    case ProgressDirection::Anticlockwise: break;
    }
    return {{}, size};
}

SectorOutline::SectorOutline(Size size, float share, bool clockwise) {
    const float part = std::clamp(share, 0.0f, 1.0f);
    if (part <= 0 || size.isEmpty()) return;

    // Traced clockwise; the anticlockwise sector is its mirror image.
    const Point center = size.center();
    const float sweep = part * kFullTurn;
    add(center);
    add({center.x, size.height});
    for (const Point corner :
         {Point{size.width, size.height}, Point{size.width, 0}, Point{0, 0}, Point{0, size.height}}) {
        // The corners are listed in the order of the sweep. In a square, half a turn passes the
        // two right ones, at 45 and 135 degrees.
        if (clockAngle(corner - center) < sweep) add(corner);
    }
    if (part >= 1) {
        add({center.x, size.height});
    } else {
        const Point direction{std::sin(sweep), std::cos(sweep)};
        // The ray ends at whichever edge it meets first; a zero component never meets its edge. In
        // 100 by 40, a quarter turn reaches 50 to the right, at (100, 20).
        const float reach = std::min(std::abs(direction.x) > 0 ? center.x / std::abs(direction.x) : INFINITY,
                                     std::abs(direction.y) > 0 ? center.y / std::abs(direction.y) : INFINITY);
        add(center + direction * reach);
    }
    if (!clockwise) {
        for (Point& point : std::span(points_.data(), count_)) point.x = size.width - point.x;
    }
}

}  // namespace engine
