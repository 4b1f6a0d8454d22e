/*
 * Maps rectangles through affine transforms and inverts such transforms.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

// All four corners are mapped, since after a turn any of them may be the outermost.
Rect Transform::apply(const Rect& rect) const {
    const Point p = apply(rect.origin);
    const Point q = apply(Point{rect.right(), rect.bottom()});
    const Point r = apply(Point{rect.left(), rect.top()});
    const Point s = apply(Point{rect.right(), rect.top()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

Transform Transform::inverse() const {
    constexpr float kFlat = 1e-12f;
    constexpr float kFarAway = -1e6f;
    const float determinant = a * d - b * c;
    // A scale of 0 gives a determinant of 0, which cannot be divided by.
    if (std::abs(determinant) < kFlat) return {0, 0, 0, 0, kFarAway, kFarAway};

    const float k = 1 / determinant;
    // The last two terms undo the shift: a plain move by (5, 3) inverts to a move by (-5, -3).
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace engine
