/*
 * Checks the arithmetic that turns server seats into places on the screen, counted round a ring of
 * nine from the own seat. Seat and display must convert back and forth without loss, a change of
 * seat must turn the ring by the shorter way, and sit-and-go tables use their own mapping that can
 * have no answer.
 */
#include <limits>

#include <gtest/gtest.h>

#include "table/seats/SeatRing.h"

using namespace morvo;

TEST(SeatRing, OwnSeatIsDrawnAtTheBottomAndNeighboursBesideIt) {
    EXPECT_EQ(displayOf(3, 3), 0);
    EXPECT_EQ(displayOf(4, 3), 1);
    // Seat 2 is one before seat 3, so -1 wraps to 8.
    EXPECT_EQ(displayOf(2, 3), 8);
    EXPECT_EQ(displayOf(5, -1), 6);
    // Seat numbers from a bad message, far off the ring, land on it without overflowing.
    constexpr int kLeast = std::numeric_limits<int>::min();
    constexpr int kMost = std::numeric_limits<int>::max();
    EXPECT_EQ(displayOf(kLeast, 1), 6);
    EXPECT_EQ(displayOf(kMost, -1), 2);
    EXPECT_EQ(displayOf(kLeast, kMost), 6);
    for (int own = 0; own < kSeatCount; ++own)
        for (int seat = 0; seat < kSeatCount; ++seat) EXPECT_EQ(seatAt(displayOf(seat, own), own), seat);
}

TEST(SeatRing, SittingDownAgainTurnsTheShorterWayRound) {
    struct Row {
        int last, next, clockwise, anticlockwise;
    };
    // From 6 to 1 is five steps clockwise but four the other way, so the row expects 0 and 4.
    for (const Row row : {Row{6, 2, 4, 0}, Row{6, 1, 0, 4}, Row{6, 6, 0, 0}, Row{0, 8, 1, 0}, Row{8, 0, 0, 1}}) {
        const Rotation turn = rotationSteps(row.last, row.next);
        EXPECT_EQ(turn.clockwise, row.clockwise) << row.last << " to " << row.next;
        EXPECT_EQ(turn.anticlockwise, row.anticlockwise) << row.last << " to " << row.next;
    }
}

TEST(SeatRing, SitAndGoChairsFollowTheOwnSeat) {
    struct Row {
        int own, seat, display;
    };
    for (const Row row : {Row{0, 6, 5}, Row{2, 0, 7}, Row{2, 8, 5}, Row{6, 0, 4}, Row{6, 4, 7}, Row{8, 0, 2}})
        EXPECT_EQ(sitAndGoDisplayOf(row.seat, row.own), row.display) << row.own << "/" << row.seat;
    // Seat 3 has no sit-and-go chair when the own seat is 0, so the result is empty.
    EXPECT_EQ(sitAndGoDisplayOf(3, 0), std::nullopt);
    EXPECT_EQ(sitAndGoDisplayOf(2, 5), std::nullopt);
}
