#pragma once

#include "core/Prelude.h"

namespace morvo {

/// The amount rules of the buy-in and bring-money dialogs, apart from the drawing: a range from the table's minimum
/// to the lesser of its maximum and the own coins, a step for the plus and minus buttons, and the slider rule.
struct BringInRange {
    Money minAmount = 0;
    Money maxAmount = 0;
    /// What the plus and minus buttons add and take.
    Money step = 0;

    /// The range of a table for a player with the given coins.
    static BringInRange of(Money tableMinimum, Money tableMaximum, Money coins);

    /// The amount for a slider value, in single precision and truncated; rounded to two significant digits when asked,
    /// and always inside the range, so that no illegal amount goes out.
    Money amountAt(float value, bool roundToTwoDigits) const;

    /// Where the slider stands for an amount; 0 for a range without width.
    float valueOf(Money amount) const;

    /// The middle of the range, where the buy-in dialog opens.
    Money middle() const;

    /// Where the plus (+1) or minus (-1) button puts the slider from an amount; the slider rule then gives the amount.
    float valueAfterStep(Money amount, int direction) const;
};

}  // namespace morvo
