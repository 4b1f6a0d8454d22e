#include "table/controls/RaiseRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/toolbox/text/MoneyText.h"

namespace morvo {
namespace {

constexpr Money kSmallestSteps[] = {100, 10, 1};

/// Figures from the server may be anything; a sum that does not fit stops at the largest amount.
Money saturatingAdd(Money a, Money b) {
    Money sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<Money>::max() : std::numeric_limits<Money>::min();
}

Money saturatingSubtract(Money a, Money b) {
    Money difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<Money>::max() : std::numeric_limits<Money>::min();
}

/// Truncates, as a cast would, but stays within the amounts that exist.
Money truncatedMoney(double value) {
    constexpr double kLargest = 9.2e18;
    return static_cast<Money>(std::clamp(value, -kLargest, kLargest));
}

}  // namespace

RaiseSteps raiseSteps(Money money) {
    Money size = 1;
    for (int zeros = CodeUtility::howManyZero(money); zeros > 0; --zeros) size *= 10;
    Money steps[3];
    for (Money& step : steps) {
        size /= 10;
        step = size;
    }
    for (int i = 0; i < 3; ++i) steps[i] = std::max(steps[i], kSmallestSteps[i]);
    return {steps[0], steps[1], steps[2]};
}

TurnChoice chooseTurn(const TurnFigures& figures) {
    TurnChoice choice{.myMoney = figures.myMoney, .minRaise = figures.minRaise};
    if (figures.followMoney == 0) {
        choice.minRaise = std::min(figures.minRaise, figures.myMoney);
        choice.state = MenuTags::TurnCheck;
        return choice;
    }
    // With a bet to call, the bet already in front counts towards the raise total.
    const Money reach = saturatingAdd(figures.myMoney, figures.tableMoney);
    if (reach > figures.minRaise) {
        choice.myMoney = reach;
        choice.state = MenuTags::TurnCall;
    } else {
        choice.state = MenuTags::TurnAllInOnly;
    }
    choice.callMoney = std::min(figures.followMoney, figures.myMoney);
    return choice;
}

Money sliderAmount(float value, Money minRaise, Money myMoney, bool rounded) {
    Money amount = 0;
    if (value == 0) {
        amount = minRaise;
    } else if (value == 1) {
        amount = myMoney;
    } else {
        // In single precision, as the slider itself works.
        const float range = static_cast<float>(saturatingSubtract(myMoney, minRaise));
        amount = truncatedMoney(range * value + static_cast<float>(minRaise));
        if (rounded) amount = CodeUtility::roundingLongLong(amount);
    }
    // Never below the minimum, which the server refuses, nor above the stack, which is all-in.
    return std::min(std::max(amount, minRaise), myMoney);
}

float sliderValue(Money amount, Money minRaise, Money myMoney) {
    if (myMoney <= minRaise) return 1;
    const float value = static_cast<float>(saturatingSubtract(amount, minRaise)) /
                        static_cast<float>(saturatingSubtract(myMoney, minRaise));
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace morvo
