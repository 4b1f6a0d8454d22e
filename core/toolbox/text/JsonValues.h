#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <json/value.h>

#include "core/Prelude.h"

// Reading JSON from the server. Nothing here throws, whatever the text or the shape of the value: a wrong kind reads
// as the kind's empty value, as a missing member does.

namespace morvo::CodeUtility {

/// How deeply arrays and objects may nest; the server's deepest values have three or four levels.
inline constexpr int kJsonDepthLimit = 64;

/// The value of a JSON text, or nothing (and a warning) when it is malformed or nests deeper than the limit. Text after
/// the value is ignored.
std::optional<Json::Value> parseJson(std::string_view text);

/// The member of that name, or null when there is none or the value is not an object.
const Json::Value& jsonMember(const Json::Value& object, std::string_view name);

/// The element at that index, or null when there is none or the value is not an array.
const Json::Value& jsonElement(const Json::Value& array, Json::ArrayIndex index);

/// A number that fits in 32 bits (a real cut to its integer part), a bool or null; a string's leading decimal number,
/// as `atoi` reads it; 0 for anything else.
int getIntValueByJsonValue(const Json::Value& value);

/// Any integer, a real's integer part (held to the 64-bit range), a bool or null; a string's leading decimal number,
/// as `atoll` reads it; 0 for anything else. Money and amounts are read with it.
std::int64_t getLongIntValueByJsonValue(const Json::Value& value);

/// A number, a bool or null; a string's leading decimal number, as `strtod` reads it; 0 for anything else.
float getFloatValueByJsonValue(const Json::Value& value);
double getDoubleValueByJsonValue(const Json::Value& value);

/// A string's text, or the decimal text of a whole number within the 32-bit range; empty for anything else.
std::string getStringValueByJsonValue(const Json::Value& value);

/// An object as a dictionary of texts, arrays and dictionaries, or null when the value is not an object. Integers keep
/// their 64-bit value as decimal text, reals are written with six decimals; null and bool members are left out.
Ref<Dictionary> getDictionaryByJsonDict(const Json::Value& value);

/// An array converted as the members of `getDictionaryByJsonDict`, or null when the value is not an array.
Ref<Array> getArrayByJsonDict(const Json::Value& value);

}  // namespace morvo::CodeUtility
