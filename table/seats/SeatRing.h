#pragma once

#include <array>
#include <optional>

namespace morvo {

// The ring of nine seats. The server numbers seats 0 to 8; the screen draws them at display positions 0 to 8,
// clockwise from the bottom centre, so that the own seat is always at the bottom.

inline constexpr int kSeatCount = 9;

constexpr bool isSeat(int seat) {
    return seat >= 0 && seat < kSeatCount;
}

/// Where a seat is drawn while the own seat is `ownSeat`. Any seat numbers, even ones far off the ring that a bad
/// message brought, come into the ring before they are subtracted, so the difference cannot overflow.
constexpr int displayOf(int seat, int ownSeat) {
    return ((seat % kSeatCount - ownSeat % kSeatCount) % kSeatCount + kSeatCount) % kSeatCount;
}

/// The seat drawn at a display position.
constexpr int seatAt(int display, int ownSeat) {
    return (display + ownSeat) % kSeatCount;
}

/// The seats' animated turn when the player sits down again: that many steps one way, the shorter way round.
struct Rotation {
    int clockwise = 0;
    int anticlockwise = 0;
};

/// From the seat last held to the new one: a clockwise step adds 1 to every display position.
constexpr Rotation rotationSteps(int lastSeat, int newSeat) {
    const int clockwise = displayOf(lastSeat, newSeat);
    if (clockwise >= 1 && clockwise <= 4) return {.clockwise = clockwise};
    // The other way round is the rest of the ring.
    return {.anticlockwise = (kSeatCount - clockwise) % kSeatCount};
}

/// Sit-and-go tables seat five players on the even seats, drawn at these display positions.
inline constexpr std::array<int, 5> kSitAndGoDisplays{0, 2, 4, 5, 7};

/// Where a sit-and-go seat is drawn while the own seat is `ownSeat`; none for an odd seat, or for an own seat that is
/// no chair.
constexpr std::optional<int> sitAndGoDisplayOf(int seat, int ownSeat) {
    if (!isSeat(seat) || !isSeat(ownSeat) || seat % 2 != 0 || ownSeat % 2 != 0) return std::nullopt;
    const int chairs = static_cast<int>(kSitAndGoDisplays.size());
    const int chair = (seat / 2 - ownSeat / 2 + chairs) % chairs;
    return kSitAndGoDisplays[static_cast<std::size_t>(chair)];
}

}  // namespace morvo
