#pragma once

#include <algorithm>
#include <string_view>

namespace package {

/// A straight (not premultiplied) colour, each part from 0 to 1.
struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr Color mix(Color other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }
    constexpr Color lighter(double t) const { return mix({1, 1, 1, a}, t); }
    constexpr Color darker(double t) const { return mix({0, 0, 0, a}, t); }
};

constexpr Color rgb(int hex, double alpha = 1) {
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

/// A size in whole points; pictures are painted at one or two pixels a point.
struct PointSize {
    int width = 0;
    int height = 0;
};

/// The one palette of the game: deep navy and felt green, gold accents, warm white text.
namespace palette {
constexpr Color kNavyDeep = rgb(0x0a1428);
constexpr Color kNavy = rgb(0x13264a);
constexpr Color kNavyLight = rgb(0x2a4a80);
constexpr Color kFeltDeep = rgb(0x0d4a2c);
constexpr Color kFelt = rgb(0x1d7a48);
constexpr Color kFeltLight = rgb(0x35a866);
constexpr Color kGoldDeep = rgb(0x9a6416);
constexpr Color kGold = rgb(0xe3ac40);
constexpr Color kGoldLight = rgb(0xffe39a);
constexpr Color kIvory = rgb(0xfff6e2);
constexpr Color kPaper = rgb(0xfffdf7);
constexpr Color kRuby = rgb(0xcf2438);
constexpr Color kInk = rgb(0x1b1d2b);
constexpr Color kShadow = rgb(0x000000, 0.55);
constexpr Color kTransparent = rgb(0x000000, 0);
}  // namespace palette

/// Every rounded shape uses this radius, or half its short side when that is smaller.
constexpr double kCornerRadius = 6;

constexpr double cornerFor(double width, double height) {
    return std::min({kCornerRadius, width / 2, height / 2});
}

/// Looks up a palette colour by its recipe name ("navy", "gold", ...).
const Color* findPaletteColor(std::string_view name);

}  // namespace package
