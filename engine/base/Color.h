/*
 * Defines opacity and colours in 8-bit channels, and the multiplication that tints one by another.
 */
#pragma once

#include <cstdint>

namespace engine {

/// 0 is invisible, 255 solid.
using Opacity = std::uint8_t;
inline constexpr Opacity kOpaque = 255;

/// The product of two channels, 255 standing for 1.
constexpr std::uint8_t modulate(std::uint8_t first, std::uint8_t second) {
    // The product is computed as int, so 255 * 255 fits. The division rounds down, and a factor of
    // 255 leaves the other channel unchanged.
    return static_cast<std::uint8_t>(first * second / 255);
}

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(Color other) const {
        return {modulate(r, other.r), modulate(g, other.g), modulate(b, other.b)};
    }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

}  // namespace engine
