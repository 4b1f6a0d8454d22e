#pragma once

#include <cmath>
#include <type_traits>

namespace engine {

/// Any built-in number; layout figures mix whole and fractional ones freely.
template <class T>
concept Figure = std::is_arithmetic_v<T>;

/// A place or a displacement in points; y points up.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(Figure auto atX, Figure auto atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }

    float length() const { return std::hypot(x, y); }
};

inline float distance(Point from, Point to) {
    return (to - from).length();
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Figure auto w, Figure auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }

    constexpr Point center() const { return {width / 2, height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
};

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point lowerLeft, Size extent) : origin(lowerLeft), size(extent) {}
    constexpr Rect(Figure auto x, Figure auto y, Figure auto w, Figure auto h) : origin(x, y), size(w, h) {}
    static constexpr Rect around(Point center, Size extent) { return {center - extent.center(), extent}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point center() const { return origin + size.center(); }

    constexpr bool contains(Point p) const {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
    constexpr bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
    }
};

/// The anchor points that have a name.
namespace anchor {
inline constexpr Point BottomLeft{0, 0}, Bottom{0.5, 0}, BottomRight{1, 0};
inline constexpr Point Left{0, 0.5}, Center{0.5, 0.5}, Right{1, 0.5};
inline constexpr Point TopLeft{0, 1}, Top{0.5, 1}, TopRight{1, 1};
}  // namespace anchor

/// An affine map of the plane: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;

    /// The map that applies `inner` first and this one second.
    constexpr Transform operator*(const Transform& inner) const {
        const Point shift = apply(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                shift.x,
                shift.y};
    }

    /// A flattened map has no inverse; every point then lands far outside any node.
    Transform inverse() const;
};

}  // namespace engine
