/*
 * Parses JSON text and reads the values leniently: a type that does not fit gives zero, an empty
 * string or null instead of an exception. The getters look at the stored type before they call a
 * jsoncpp accessor, because those accessors throw when a value cannot be converted. Whole objects
 * and arrays take another path into the engine's containers, by a recursion in which convert picks
 * the form of each value and a depth count sets the limit.
 */
#include "core/toolbox/text/JsonValues.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include <json/reader.h>

namespace morvo::CodeUtility {
namespace {

using Limits32 = std::numeric_limits<int>;
using Limits64 = std::numeric_limits<std::int64_t>;

/// The integer part of a real, held to the 64-bit range.
std::int64_t integerPart(double real) {
    // 2^63 is exactly representable, so comparing against it leaves no value that overflows the cast.
    constexpr double kBound = 9223372036854775808.0;
    // NaN fails both comparisons below and would reach the cast, where it is undefined.
    if (std::isnan(real)) return 0;
    if (real >= kBound) return Limits64::max();
    if (real <= -kBound) return Limits64::min();
    // The cast drops the fraction towards zero: -2.7 gives -2.
    return static_cast<std::int64_t>(real);
}

std::int64_t clampedUnsigned(std::uint64_t value) {
    // Compared as unsigned, because a value of 2^63 or more would turn negative if it were cast
    // first.
    return value > static_cast<std::uint64_t>(Limits64::max()) ? Limits64::max() : static_cast<std::int64_t>(value);
}

// Reads as much of the start as forms a number: "12abc" gives 12 and "abc" gives 0.
double leadingReal(const Json::Value& string) {
    return std::strtod(string.asCString(), nullptr);
}

// Declared ahead because the containers convert their items through it, and it builds containers
// in turn.
Ref<Object> convert(const Json::Value& value, int depth);

Ref<Dictionary> toDictionary(const Json::Value& object, int depth) {
    Ref<Dictionary> dictionary = Dictionary::create();
    for (auto member = object.begin(); member != object.end(); ++member) {
        // Items that convert to null are not stored: {"a":1,"b":null,"c":true} leaves only "a", so
        // a reader cannot tell a null from a missing member.
        if (Ref<Object> item = convert(*member, depth + 1)) dictionary->items.insert_or_assign(member.name(), item);
    }
    return dictionary;
}

Ref<Array> toArray(const Json::Value& array, int depth) {
    Ref<Array> converted = Array::create();
    converted->items.reserve(array.size());
    for (const Json::Value& element : array) {
        // A skipped element moves the later ones up: [1,null,3] becomes two items, and positions
        // may differ from those in the JSON.
        if (Ref<Object> item = convert(element, depth + 1)) converted->items.push_back(item);
    }
    return converted;
}

/// Null for what a container leaves out.
Ref<Object> convert(const Json::Value& value, int depth) {
    // The outermost container is level 1 and its items level 2; the count goes up with each step
    // inwards.
    if (depth > kJsonDepthLimit) {
        logWarning("JSON nests deeper than {} levels; the rest is left out", kJsonDepthLimit);
        return nullptr;
    }
    switch (value.type()) {
    case Json::objectValue: return toDictionary(value, depth);
    case Json::arrayValue: return toArray(value, depth);
    case Json::stringValue: return Text::create(value.asString());
    case Json::intValue: return Text::create(fmt::format("{}", value.asInt64()));
    case Json::uintValue: return Text::create(fmt::format("{}", value.asUInt64()));
    // Reals are written with six decimals, so 0.5 becomes "0.500000".
    case Json::realValue: return Text::create(fmt::format("{:f}", value.asDouble()));
    case Json::nullValue:
    case Json::booleanValue: return nullptr;
    }
    // Reached only by a type outside the enumeration, as every enumerator returns above.
    return nullptr;
}

}  // namespace

std::optional<Json::Value> parseJson(std::string_view text) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["stackLimit"] = kJsonDepthLimit;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &value, &errors)) return value;
    } catch (const std::exception& error) {
        // The reader throws when the nesting passes its limit.
        errors = error.what();
    }
    // Only the first line of the error is logged; with no line break, find gives npos and substr
    // keeps the whole text.
    logWarning("Unreadable JSON ({} bytes): {}", text.size(), errors.substr(0, errors.find('\n')));
    return std::nullopt;
}

// The reference points into the object or at jsoncpp's shared null, so it must not be used after
// the object has gone or changed.
const Json::Value& jsonMember(const Json::Value& object, std::string_view name) {
    if (!object.isObject()) return Json::Value::nullSingleton();
    const Json::Value* member = object.find(name.data(), name.data() + name.size());
    return member ? *member : Json::Value::nullSingleton();
}

const Json::Value& jsonElement(const Json::Value& array, Json::ArrayIndex index) {
    // The type is tested first because size() also counts the members of an object, which cannot
    // be indexed by number.
    return array.isArray() && index < array.size() ? array[index] : Json::Value::nullSingleton();
}

int getIntValueByJsonValue(const Json::Value& value) {
    switch (value.type()) {
    case Json::intValue:
    // An integer beyond the int range gives 0, where asInt would throw: 3000000000 reads as 0.
    case Json::uintValue: return value.isInt() ? value.asInt() : 0;
    case Json::realValue: {
        const double whole = std::trunc(value.asDouble());
        // The fraction goes before the range test, so 2147483647.9 still fits. NaN fails the
        // comparisons and gives 0.
        return whole >= Limits32::min() && whole <= Limits32::max() ? static_cast<int>(whole) : 0;
    }
    case Json::booleanValue: return value.asBool() ? 1 : 0;
    // atoi is strtol cut to int, which is well defined where atoi's overflow is not.
    case Json::stringValue: return static_cast<int>(std::strtol(value.asCString(), nullptr, 10));
    default: return 0;
    }
}

std::int64_t getLongIntValueByJsonValue(const Json::Value& value) {
    switch (value.type()) {
    case Json::intValue: return value.asInt64();
    case Json::uintValue: return clampedUnsigned(value.asUInt64());
    case Json::realValue: return integerPart(value.asDouble());
    case Json::booleanValue: return value.asBool() ? 1 : 0;
    // On overflow strtoll stops at the nearest end of the range, which agrees with the clamping of
    // numbers above.
    case Json::stringValue: return std::strtoll(value.asCString(), nullptr, 10);
    default: return 0;
    }
}

double getDoubleValueByJsonValue(const Json::Value& value) {
    switch (value.type()) {
    case Json::intValue:
    case Json::uintValue:
    case Json::realValue: return value.asDouble();
    case Json::booleanValue: return value.asBool() ? 1 : 0;
    case Json::stringValue: return leadingReal(value);
    default: return 0;
    }
}

float getFloatValueByJsonValue(const Json::Value& value) {
    const double real = getDoubleValueByJsonValue(value);
    // Beyond the float range the cast is undefined; an infinity is what such a value means.
    using FloatLimits = std::numeric_limits<float>;
    // 1e39 becomes infinity; NaN passes both tests and stays NaN.
    if (real > FloatLimits::max()) return FloatLimits::infinity();
    if (real < -FloatLimits::max()) return -FloatLimits::infinity();
    return static_cast<float>(real);
}

std::string getStringValueByJsonValue(const Json::Value& value) {
    if (value.isString()) return value.asString();
    // jsoncpp counts a whole real as an int, so 5.0 gives "5", while 5.5 and true give an empty
    // string.
    if (value.isInt()) return fmt::format("{}", value.asInt());
    return {};
}

Ref<Dictionary> getDictionaryByJsonDict(const Json::Value& value) {
    // Starts the depth count at 1; a value of another type gives null, not an empty dictionary.
    return value.isObject() ? toDictionary(value, 1) : nullptr;
}

Ref<Array> getArrayByJsonDict(const Json::Value& value) {
    return value.isArray() ? toArray(value, 1) : nullptr;
}

}  // namespace morvo::CodeUtility
