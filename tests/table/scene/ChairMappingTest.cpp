/*
 * Checks the mapping from a seat's position, counted from the base seat, to one of five sit-and-go
 * chairs and back, and that ring tables pass positions through unchanged.
 */
#include "table/scene/ChairMapping.h"

using namespace morvo;

namespace {

TEST(ChairMappingTest, SitAndGoSeatsLandOnTheirFiveChairsFromEveryEvenBase) {
    for (int base : {0, 2, 4, 6, 8}) {
        std::vector<int> chairsTaken;
        for (int seat : {0, 2, 4, 6, 8}) {
            // Adding 9 keeps the remainder from going negative: seat 2 with base 4 gives (2 - 4 +
            // 9) % 9 = 7.
            const int display = (seat - base + 9) % 9;
            const int chair = chairs::sngTransform(display, base, true);
            chairsTaken.push_back(chair);
            EXPECT_EQ(chairs::sngTransformBack((chair + base) % 9, base, true), seat) << base << " " << seat;
        }
        std::ranges::sort(chairsTaken);
        EXPECT_THAT(chairsTaken, testing::ElementsAre(0, 2, 4, 5, 7)) << "base " << base;
    }
}

TEST(ChairMappingTest, OwnSeatEightDrawsTheSeatsClockwiseFromTheBottom) {
    std::vector<int> drawn;
    for (int seat : {0, 2, 4, 6, 8}) drawn.push_back(chairs::sngTransform((seat - 8 + 9) % 9, 8, true));
    EXPECT_THAT(drawn, testing::ElementsAre(2, 4, 5, 7, 0));
}

TEST(ChairMappingTest, PositionsWithoutAChairAndRingTablesAreTold) {
    EXPECT_EQ(chairs::sngTransform(1, 4, true), chairs::kNoChair);
    EXPECT_EQ(chairs::sngTransform(-3, 4, true), chairs::kNoChair);
    EXPECT_EQ(chairs::sngTransformBack(3, 4, true), chairs::kNoChair);
    // Even -1 and 9, which are no positions at all, come back as they are.
    for (int display : {-1, 0, 3, 8, 9}) {
        EXPECT_EQ(chairs::sngTransform(display, 2, false), display);
        EXPECT_EQ(chairs::sngTransformBack(display, 2, false), display);
    }
}

}  // namespace
