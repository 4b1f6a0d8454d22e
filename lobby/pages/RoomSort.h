#pragma once

#include <array>
#include <cstdint>

namespace morvo {

/// The order of every room list, normal and quick alike; each new list starts it again.
struct RoomSort {
    /// `RegionSort`: 0 small blind, 1 minimum bring-in, 2 hot rating.
    std::uint8_t key = 0;
    bool ascending = true;
};

/// The widths of the four columns, shared by the headers and the rows; a new list measures them for the screen.
struct RoomColumns {
    static constexpr std::array<float, 4> kBaseWidths{95, 100, 135, 102};

    std::array<float, 4> widths = kBaseWidths;

    /// Each column takes a quarter of the extra screen width.
    void measure(float extraWidth);
    float start(int column) const;
    float width(int column) const { return widths[static_cast<std::size_t>(column)]; }
};

inline RoomSort roomSort;
inline RoomColumns roomColumns;

}  // namespace morvo
