#pragma once

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <json/value.h>

#include "core/Prelude.h"
#include "core/toolbox/text/JsonValues.h"

// How the rules of `GameData` read tokens and members: numbers as the C library reads them, never out of the range
// of the type that keeps them.

namespace morvo::gamedata {

/// A token's leading number, as `atoi` reads it.
inline int tokenInt(const std::string& token) {
    return static_cast<int>(std::strtol(token.c_str(), nullptr, 10));
}

/// A token's leading number, as `atoll` reads it.
inline Money tokenMoney(const std::string& token) {
    return std::strtoll(token.c_str(), nullptr, 10);
}

/// A token's leading real number, as `strtod` reads it, held to what a float can keep.
inline float tokenSeconds(const std::string& token) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    const double seconds = std::strtod(token.c_str(), nullptr);
    return seconds == seconds ? static_cast<float>(std::clamp(seconds, -kLargest, kLargest)) : 0.0f;
}

/// The sum, held to the 64-bit range: no amount from the server may wrap the coins around.
inline Money addMoney(Money coins, Money amount) {
    Money sum = 0;
    if (!__builtin_add_overflow(coins, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<Money>::max() : std::numeric_limits<Money>::min();
}

/// The difference, held to the 64-bit range like `addMoney`.
inline Money subtractMoney(Money coins, Money amount) {
    Money difference = 0;
    if (!__builtin_sub_overflow(coins, amount, &difference)) return difference;
    return amount < 0 ? std::numeric_limits<Money>::max() : std::numeric_limits<Money>::min();
}

/// The member as a text; `fallback` when the object lacks it.
inline std::string textMember(const Json::Value& object, std::string_view name, std::string_view fallback = {}) {
    const Json::Value& member = CodeUtility::jsonMember(object, name);
    return member.isNull() ? std::string(fallback) : CodeUtility::getStringValueByJsonValue(member);
}

inline int intMember(const Json::Value& object, std::string_view name) {
    return CodeUtility::getIntValueByJsonValue(CodeUtility::jsonMember(object, name));
}

inline Money moneyMember(const Json::Value& object, std::string_view name) {
    return CodeUtility::getLongIntValueByJsonValue(CodeUtility::jsonMember(object, name));
}

/// The value when it is a JSON object; nothing for any other text or shape.
inline std::optional<Json::Value> parseObject(std::string_view text) {
    std::optional<Json::Value> value = CodeUtility::parseJson(text);
    if (value && !value->isObject()) value.reset();
    return value;
}

/// The value when it is a JSON array; nothing for any other text or shape.
inline std::optional<Json::Value> parseArray(std::string_view text) {
    std::optional<Json::Value> value = CodeUtility::parseJson(text);
    if (value && !value->isArray()) value.reset();
    return value;
}

}  // namespace morvo::gamedata
