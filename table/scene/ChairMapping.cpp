/*
 * Converts between display positions and the five sit-and-go chairs by moving a value at most once
 * through a table for the current base, then refusing whatever is still not allowed.
 */
#include "table/scene/ChairMapping.h"

#include <algorithm>
#include <array>

namespace morvo::chairs {
namespace {

constexpr std::array kChairs{0, 2, 4, 5, 7};
constexpr std::array kChairSeats{0, 2, 4, 6, 8};

/// With some bases a position falls beside its chair, or a chair beside its seat, and is moved onto it.
struct Shift {
    int base;
    int from;
    int to;
};
constexpr std::array kToChair{Shift{0, 6, 5}, Shift{0, 8, 7}, Shift{2, 6, 5},
                              Shift{6, 3, 4}, Shift{8, 1, 2}, Shift{8, 3, 4}};
// Undoes kToChair. With base 2, seat 8 is at display 6 and drawn at chair 5; back again, (5 + 2) %
// 9 = 7 becomes 8. Base 4 needs no shifts.
constexpr std::array kToSeat{Shift{0, 5, 6}, Shift{0, 7, 8}, Shift{2, 7, 8},
                             Shift{6, 1, 0}, Shift{8, 1, 0}, Shift{8, 3, 2}};

template <std::size_t shifts, std::size_t places>
int mapped(int value, int base, const std::array<Shift, shifts>& table, const std::array<int, places>& allowed) {
    const auto shift = std::ranges::find_if(table, [&](const Shift& s) { return s.base == base && s.from == value; });
    if (shift != table.end()) value = shift->to;
    return std::ranges::find(allowed, value) != allowed.end() ? value : kNoChair;
}

}  // namespace

int sngTransform(int display, int base, bool sitAndGo) {
    return sitAndGo ? mapped(display, base, kToChair, kChairs) : display;
}

int sngTransformBack(int value, int base, bool sitAndGo) {
    return sitAndGo ? mapped(value, base, kToSeat, kChairSeats) : value;
}

}  // namespace morvo::chairs
