#include "table/sitting/BringInRange.h"

#include <algorithm>

#include "core/toolbox/text/MoneyText.h"

namespace morvo {
namespace {

/// The plus and minus buttons move by a hundredth of the maximum's order of magnitude.
constexpr Money kStepDivisor = 100;

}  // namespace

BringInRange BringInRange::of(Money tableMinimum, Money tableMaximum, Money coins) {
    BringInRange range;
    range.minAmount = tableMinimum;
    range.maxAmount = std::min(tableMaximum, coins);
    Money power = 1;
    for (int zeros = CodeUtility::howManyZero(range.maxAmount); zeros > 0; --zeros) power *= 10;
    range.step = power / kStepDivisor;
    return range;
}

Money BringInRange::amountAt(float value, bool roundToTwoDigits) const {
    // A range without width (coins below the minimum) offers the minimum alone.
    const Money top = std::max(minAmount, maxAmount);
    if (value <= 0) return minAmount;
    if (value >= 1) return top;
    // The figures are those of the single-precision slider: each product and sum rounded to a float, then truncated.
    const float width = static_cast<float>(top - minAmount);
    const float sum = static_cast<float>(minAmount) + width * value;
    Money amount = static_cast<Money>(sum);
    if (roundToTwoDigits) amount = CodeUtility::roundingLongLong(amount);
    return std::clamp(amount, minAmount, top);
}

float BringInRange::valueOf(Money amount) const {
    if (maxAmount <= minAmount) return 0;
    return static_cast<float>(amount - minAmount) / static_cast<float>(maxAmount - minAmount);
}

Money BringInRange::middle() const {
    return amountAt(0.5f, false);
}

float BringInRange::valueAfterStep(Money amount, int direction) const {
    const Money next = amount + direction * step;
    if (direction > 0 && next >= maxAmount) return 1;
    if (direction < 0 && next <= minAmount) return 0;
    return valueOf(next);
}

}  // namespace morvo
