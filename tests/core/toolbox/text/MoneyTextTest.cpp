/*
 * Checks the texts and roundings of money amounts: grouped digits, the count of zeros, short forms
 * with a unit letter, and rounding to two significant digits. The tables put values on both sides
 * of each threshold and include the limits of the 64-bit type.
 */
#include <limits>

#include <gtest/gtest.h>

#include "core/toolbox/text/MoneyText.h"

using namespace morvo;
using namespace morvo::CodeUtility;

namespace {

constexpr Money kTrillion = 1'000'000'000'000;
constexpr Money kLargest = std::numeric_limits<Money>::max();
// This value has no positive counterpart in 64 bits, so code that simply negates a negative amount
// would overflow on it.
constexpr Money kSmallest = std::numeric_limits<Money>::min();

struct MoneyCase {
    Money value;
    std::string text;
};

TEST(MoneyText, CurrencyGroupsThreeDigitsFromTheRight) {
    // A comma appears only between digits: 100,000 does not begin with one, and the minus sign is
    // not counted as a digit.
    const MoneyCase cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-1000, "-1,000"},
        {1234567, "1,234,567"},
        {-12, "-12"},
        {100'000, "100,000"},
        {kLargest, "9,223,372,036,854,775,807"},
        {kSmallest, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(getCurrencyString(value), text) << value;
}

TEST(MoneyText, ZerosCountDigitsLessOne) {
    // 999 has three digits and gives 2. Negative amounts give 0 whatever their length.
    const struct {
        Money value;
        int zeros;
    } cases[] = {{0, 0}, {9, 0}, {10, 1}, {-500, 0}, {999, 2}, {1000, 3}, {kLargest, 18}, {kSmallest, 0}};
    for (const auto& [value, zeros] : cases) EXPECT_EQ(howManyZero(value), zeros) << value;
}

TEST(MoneyText, ShortTextCutsToOneDecimalOfItsUnit) {
    // K starts at 1,000, but M, B and T start at ten of their unit, so 9,999,999 is still
    // "9999.9K". Decimals are cut, not rounded, and a zero decimal is left out: 1050 gives "1K".
    // Amounts in T show no decimal, and the negative amount falls back to the grouped text.
    const MoneyCase cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1K"},
        {1050, "1K"},
        {1500, "1.5K"},
        {-5000, "-5,000"},
        {999'999, "999.9K"},
        {9'999'999, "9999.9K"},
        {10'000'000, "10M"},
        {12'345'678, "12.3M"},
        {9'999'999'999, "9999.9M"},
        {10'000'000'000, "10B"},
        {999'999'999'999, "999.9B"},
        {1234 * 1'000'000'000LL + 500'000'000, "1234.5B"},
        {10 * kTrillion, "10T"},
        {25 * kTrillion + 900'000'000'000, "25T"},
        {kLargest, "9223372T"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(getSimpleMoneyString(value), text) << value;
        EXPECT_EQ(getSimpleBlindString(value), text) << value;
    }
}

TEST(MoneyText, RoundingKeepsTwoSignificantDigitsHalvesUp) {
    // For 1450 the step is 100: adding half a step gives 1500, while 1449 reaches 1499 and is cut
    // to 1400. 9950 carries over to 10,000. Negative halves move away from zero, and amounts of
    // one or two digits stay as they are.
    const struct {
        Money value, rounded;
    } cases[] = {
        {0, 0},
        {99, 99},
        {100, 100},
        {105, 110},
        {155, 160},
        {1449, 1400},
        {1450, 1500},
        {9950, 10'000},
        {123'456, 120'000},
        // Beyond 2^53 a double would lose the half.
        {9'150'000'000'000'000'000, 9'200'000'000'000'000'000},
        {9'149'999'999'999'999'999, 9'100'000'000'000'000'000},
        {kLargest, 9'200'000'000'000'000'000},
        {-1450, -1500},
        {-99, -99},
        {kSmallest, -9'200'000'000'000'000'000},
    };
    for (const auto& [value, rounded] : cases) EXPECT_EQ(roundingLongLong(value), rounded) << value;
}

}  // namespace
