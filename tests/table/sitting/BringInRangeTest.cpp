/*
 * Tests the sums behind the buy-in slider, without a dialog. A range turns an amount into a slider
 * value from 0 to 1 and back, steps it by the buttons, and rounds it when asked. Whatever goes in,
 * the amount that comes out must lie within the range, and a range with no width must still give
 * its minimum.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "table/sitting/BringInRange.h"

using namespace morvo;

namespace {

// A table of 2,000 to 200,000 for a player with 50,000 coins.
const BringInRange kRange = BringInRange::of(2'000, 200'000, 50'000);

TEST(BringInRangeTest, EndsAtTheLesserOfTheTableMaximumAndTheCoins) {
    EXPECT_EQ(kRange.minAmount, 2'000);
    EXPECT_EQ(kRange.maxAmount, 50'000);
    EXPECT_EQ(kRange.step, 100);
    EXPECT_EQ(kRange.middle(), 26'000);
    // Below 100 the buttons move nothing.
    EXPECT_EQ(BringInRange::of(10, 99, 1'000).step, 0);
}

TEST(BringInRangeTest, ButtonsStepAndStopAtTheEnds) {
    struct Case {
        Money from;
        int direction;
        Money shown;
    };
    // A step past an end stops there: 49,950 + 100 would be 50,050 and gives 50,000, and 2,050 -
    // 100 would be 1,950 and gives 2,000.
    for (const Case& c :
         {Case{26'000, +1, 26'100}, Case{26'000, -1, 25'900}, Case{49'950, +1, 50'000}, Case{2'050, -1, 2'000},
          // The single-precision slider gives one less than the sum the button formed.
          Case{27'100, +1, 27'199}}) {
        EXPECT_EQ(kRange.amountAt(kRange.valueAfterStep(c.from, c.direction), false), c.shown)
            << c.from << " " << c.direction;
    }
    EXPECT_EQ(kRange.valueAfterStep(49'950, +1), 1);
    EXPECT_EQ(kRange.valueAfterStep(2'050, -1), 0);
}

TEST(BringInRangeTest, SliderRoundsToTwoDigitsOnlyWhenAsked) {
    const float value = kRange.valueOf(26'391);
    // The slider value is a float, so the way there and back may be off by one coin.
    EXPECT_NEAR(kRange.amountAt(value, false), 26'391, 1);
    EXPECT_EQ(kRange.amountAt(value, true), 26'000);
    // Values outside 0 to 1 are held at the ends of the range.
    EXPECT_EQ(kRange.amountAt(-0.13f, true), 2'000);
    EXPECT_EQ(kRange.amountAt(1.13f, true), 50'000);
}

TEST(BringInRangeTest, RoundedAmountsStayInsideTheRange) {
    // 2,049 rounds to 2,000 and 49,950 to 50,000: neither may go out as a buy-in.
    const BringInRange tight = BringInRange::of(2'049, 200'000, 49'960);
    // The tiny addition is worth about 0.05 coins, which moves the value off the exact end while
    // the amount stays at 2,049.
    EXPECT_EQ(tight.amountAt(tight.valueOf(2'049) + 1e-6f, true), 2'049);
    EXPECT_EQ(tight.amountAt(tight.valueOf(49'950), true), 49'960);
}

TEST(BringInRangeTest, AnEmptyRangeOffersTheMinimumWithoutNaN) {
    // Coins below the minimum, or a table whose maximum is its minimum.
    for (const BringInRange& empty : {BringInRange::of(2'000, 100'000, 1'500), BringInRange::of(5'000, 5'000, 9'000)}) {
        const float value = empty.valueOf(3'000);
        EXPECT_FALSE(std::isnan(value));
        EXPECT_EQ(empty.amountAt(value, true), empty.minAmount);
        EXPECT_EQ(empty.middle(), empty.minAmount);
        EXPECT_FALSE(std::isnan(empty.valueAfterStep(empty.minAmount, +1)));
        EXPECT_EQ(empty.amountAt(empty.valueAfterStep(empty.minAmount, +1), false), empty.minAmount);
    }
}

TEST(BringInRangeTest, DefaultBringInOpensWhereTheSliderRuleGives) {
    const BringInRange short_ = BringInRange::of(2'000, 100'000, 60'000);
    EXPECT_EQ(short_.amountAt(short_.valueOf(80'000), false), 60'000);
    EXPECT_FLOAT_EQ(kRange.valueOf(20'000), 0.375f);
    // 0.375 is exact in binary, so 20,000 comes back without losing a coin.
    EXPECT_EQ(kRange.amountAt(kRange.valueOf(20'000), false), 20'000);
}

}  // namespace
