#pragma once

#include <string>

#include "core/Prelude.h"

// The texts and roundings of coins and chips.

namespace morvo::CodeUtility {

/// Decimal with a comma before every group of three digits: 1234567 is "1,234,567", -1000 is "-1,000".
std::string getCurrencyString(Money value);

/// The number of decimal digits less one; 0 for every value below 10, negative ones included.
int howManyZero(Money value);

/// The short text of a money label: below 1,000 (or negative) the full text, then "1.5K", "12.3M", "999.9B" and "25T",
/// the decimal cut, not rounded, and left out when it is 0.
std::string getSimpleMoneyString(Money value);

/// The short text of a blind label, by the rules of the money label.
std::string getSimpleBlindString(Money value);

/// The value rounded to two significant digits, halves away from zero: 155 is 160, 1,449 is 1,400. Values from -99 to
/// 99 come back unchanged.
Money roundingLongLong(Money value);

}  // namespace morvo::CodeUtility
