#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "table/controls/RaiseRules.h"

using namespace morvo;

namespace {

constexpr Money kLargest = std::numeric_limits<Money>::max();

TEST(RaiseRules, StepsFollowTheStackWithFloors) {
    const struct {
        Money money{};
        RaiseSteps steps;
    } cases[] = {
        {0, {100, 10, 1}},
        {-5'000, {100, 10, 1}},
        {50, {100, 10, 1}},
        {5'000, {100, 10, 1}},
        {123'456, {10'000, 1'000, 100}},
        {2'000'000, {100'000, 10'000, 1'000}},
        {kLargest, {100'000'000'000'000'000, 10'000'000'000'000'000, 1'000'000'000'000'000}},
    };
    for (const auto& [money, expected] : cases) {
        const RaiseSteps steps = raiseSteps(money);
        EXPECT_EQ(steps.step1, expected.step1) << money;
        EXPECT_EQ(steps.step2, expected.step2) << money;
        EXPECT_EQ(steps.step3, expected.step3) << money;
    }
}

TEST(RaiseRules, TurnOffersCheckCallOrAllInOnly) {
    const struct {
        TurnFigures figures;
        MenuTags state{};
        Money upper{}, lower{};
        std::optional<Money> call;
    } cases[] = {
        // Nothing to call: the own bet in front stays out of the range, and a minimum above the stack becomes it.
        {{.myMoney = 5'000, .minRaise = 400, .followMoney = 0, .tableMoney = 200}, MenuTags::TurnCheck, 5'000, 400, {}},
        {{.myMoney = 300, .minRaise = 400, .followMoney = 0, .tableMoney = 200}, MenuTags::TurnCheck, 300, 300, {}},
        // A bet to call: the bet in front counts towards the raise total.
        {{.myMoney = 5'000, .minRaise = 800, .followMoney = 200, .tableMoney = 200},
         MenuTags::TurnCall,
         5'200,
         800,
         200},
        // Chips that do not reach past the minimum: call or all-in, and the call is at most the stack.
        {{.myMoney = 600, .minRaise = 800, .followMoney = 400, .tableMoney = 200},
         MenuTags::TurnAllInOnly,
         600,
         800,
         400},
        {{.myMoney = 300, .minRaise = 800, .followMoney = 400, .tableMoney = 0},
         MenuTags::TurnAllInOnly,
         300,
         800,
         300},
        {{.myMoney = 600, .minRaise = 800, .followMoney = 400, .tableMoney = 200},
         MenuTags::TurnAllInOnly,
         600,
         800,
         400},
        // A sum that does not fit stays the largest amount.
        {{.myMoney = kLargest, .minRaise = 800, .followMoney = 400, .tableMoney = kLargest},
         MenuTags::TurnCall,
         kLargest,
         800,
         400},
    };
    for (const auto& [figures, state, upper, lower, call] : cases) {
        const TurnChoice choice = chooseTurn(figures);
        EXPECT_EQ(choice.state, state) << figures.myMoney << " " << figures.followMoney;
        EXPECT_EQ(choice.myMoney, upper) << figures.myMoney << " " << figures.followMoney;
        EXPECT_EQ(choice.minRaise, lower) << figures.myMoney << " " << figures.followMoney;
        EXPECT_EQ(choice.callMoney, call) << figures.myMoney << " " << figures.followMoney;
    }
}

TEST(RaiseRules, SliderAmountsStayWithinTheRange) {
    const struct {
        float value;
        Money minRaise, myMoney;
        bool rounded;
        Money amount;
    } cases[] = {
        {0, 400, 5'000, true, 400},
        {1, 400, 5'000, true, 5'000},
        // Single precision, truncated.
        {0.5f, 400, 5'000, false, 2'700},
        {0.333f, 0, 1'000, false, 333},
        {0.5f, 400, 5'000, true, 2'700},
        {0.41f, 400, 5'000, true, 2'300},
        // Rounding to two digits would fall below the minimum, or rise above the stack.
        {0.01f, 1'240, 1'740, true, 1'240},
        {0.99f, 1'000, 1'960, true, 1'960},
        // An empty or upside-down range is the whole stack.
        {0.5f, 5'000, 5'000, true, 5'000},
        {0.5f, 6'000, 5'000, true, 5'000},
        {0, 6'000, 5'000, false, 5'000},
    };
    for (const auto& [value, minRaise, myMoney, rounded, amount] : cases) {
        EXPECT_EQ(sliderAmount(value, minRaise, myMoney, rounded), amount)
            << value << " of " << minRaise << " to " << myMoney << (rounded ? " rounded" : "");
    }
}

TEST(RaiseRules, SliderValueIsAFractionOfTheRangeAndNeverNaN) {
    EXPECT_FLOAT_EQ(sliderValue(400, 400, 5'000), 0);
    EXPECT_FLOAT_EQ(sliderValue(2'700, 400, 5'000), 0.5f);
    EXPECT_FLOAT_EQ(sliderValue(5'000, 400, 5'000), 1);
    EXPECT_FLOAT_EQ(sliderValue(5'000, 5'000, 5'000), 1);
    EXPECT_FLOAT_EQ(sliderValue(5'000, 6'000, 5'000), 1);
    EXPECT_FLOAT_EQ(sliderValue(kLargest, -kLargest, kLargest), 1);
    EXPECT_FALSE(std::isnan(sliderValue(0, 0, 0)));
}

}  // namespace
