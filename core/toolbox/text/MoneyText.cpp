#include "core/toolbox/text/MoneyText.h"

#include <array>
#include <cstdint>

namespace morvo::CodeUtility {
namespace {

constexpr int kGroupDigits = 3;

/// One step of the short text: values of at least `from` are shown in units of `unit`, with a tenth of a unit when
/// `tenths` is set.
struct Magnitude {
    Money from;
    Money unit;
    char suffix;
    bool tenths;
};

constexpr std::array<Magnitude, 4> kMagnitudes{{
    {10'000'000'000'000, 1'000'000'000'000, 'T', false},
    {10'000'000'000, 1'000'000'000, 'B', true},
    {10'000'000, 1'000'000, 'M', true},
    {1'000, 1'000, 'K', true},
}};

/// |value|, which for the smallest value does not fit the signed type.
std::uint64_t magnitude(Money value) {
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

std::string shortText(Money value) {
    for (const Magnitude& step : kMagnitudes) {
        if (value < step.from) continue;
        const auto whole = static_cast<int>(value / step.unit);
        const auto tenth = static_cast<int>(value % step.unit / (step.unit / 10));
        return step.tenths && tenth > 0 ? fmt::format("{}.{}{}", whole, tenth, step.suffix)
                                        : fmt::format("{}{}", whole, step.suffix);
    }
    return getCurrencyString(value);
}

}  // namespace

std::string getCurrencyString(Money value) {
    const std::string digits = fmt::format("{}", magnitude(value));
    std::string text;
    text.reserve(digits.size() + digits.size() / kGroupDigits + 1);
    if (value < 0) text += '-';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const std::size_t left = digits.size() - i;
        if (i > 0 && left % kGroupDigits == 0) text += ',';
        text += digits[i];
    }
    return text;
}

int howManyZero(Money value) {
    int zeros = 0;
    for (; value >= 10; value /= 10) ++zeros;
    return zeros;
}

std::string getSimpleMoneyString(Money value) {
    return shortText(value);
}

std::string getSimpleBlindString(Money value) {
    return shortText(value);
}

Money roundingLongLong(Money value) {
    const std::uint64_t size = magnitude(value);
    std::uint64_t unit = 1;
    while (size / unit >= 100) unit *= 10;
    // Integer arithmetic keeps the halves exact, which a double does not beyond 2^53.
    const std::uint64_t rounded = (size / unit + (size % unit * 2 >= unit ? 1 : 0)) * unit;
    return value < 0 ? static_cast<Money>(0 - rounded) : static_cast<Money>(rounded);
}

}  // namespace morvo::CodeUtility
