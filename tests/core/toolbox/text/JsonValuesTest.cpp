/*
 * Checks how JSON from outside is parsed and turned into numbers, texts, dictionaries and arrays.
 * Malformed text gives an empty optional, and values of an unexpected kind give null, 0 or an
 * empty text, so callers can read without testing each kind first. Most tests feed short literals
 * through the json helper and compare the converted result.
 */
#include <limits>

#include <gtest/gtest.h>

#include "core/toolbox/text/JsonValues.h"

using namespace morvo;
using namespace morvo::CodeUtility;

namespace {

// Records a failure when the text does not parse, but returns a null value so that the calling
// test can go on.
Json::Value json(std::string_view text) {
    std::optional<Json::Value> value = parseJson(text);
    EXPECT_TRUE(value) << text;
    return value.value_or(Json::Value());
}

TEST(JsonValues, ParsingRefusesMalformedAndDeepTextsWithoutThrowing) {
    std::vector<std::string> logged;
    // The sink refers to the local vector, so it has to be removed before the test returns; the
    // last line does that.
    engine::setLogSink([&](std::string_view line) { logged.emplace_back(line); });

    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // One level below the limit still parses, while the 100,000 levels above are refused.
    const std::string withinLimit = std::string(kJsonDepthLimit - 1, '[') + std::string(kJsonDepthLimit - 1, ']');
    for (const std::string& bad : {std::string(""), std::string("{"), std::string("{\"a\":}"), std::string("[1,,2]"),
                                   std::string("\"open"), deep, std::string("nul"), std::string("\xFF")}) {
        EXPECT_FALSE(parseJson(bad)) << bad.substr(0, 20);
    }
    // One log line for each of the eight refused texts. The count is taken before the parses
    // below, which are expected to succeed.
    EXPECT_EQ(logged.size(), 8u);
    EXPECT_TRUE(parseJson(withinLimit));
    // Text after the first complete value is ignored.
    EXPECT_EQ(json(R"({"a":[1,{"b":"c"}]} trailing)")["a"][1]["b"].asString(), "c");
    engine::setLogSink({});
}

TEST(JsonValues, MembersAndElementsOfTheWrongKindReadAsNull) {
    const Json::Value object = json(R"({"a":1,"list":[5]})");
    EXPECT_EQ(jsonMember(object, "a").asInt(), 1);
    EXPECT_TRUE(jsonMember(object, "missing").isNull());
    EXPECT_TRUE(jsonMember(json("[1]"), "a").isNull());
    EXPECT_TRUE(jsonMember(json("\"text\""), "a").isNull());
    EXPECT_EQ(jsonElement(jsonMember(object, "list"), 0).asInt(), 5);
    EXPECT_TRUE(jsonElement(jsonMember(object, "list"), 1).isNull());
    EXPECT_TRUE(jsonElement(object, 0).isNull());
    // A null value can be searched again, so lookups can be chained without a check at each level.
    EXPECT_TRUE(jsonMember(jsonMember(object, "missing"), "deeper").isNull());
}

TEST(JsonValues, NumbersReadFromEveryKind) {
    // Fractions are cut towards zero, so -1.9 reads as -1. A string gives its leading number: the
    // integer readers stop at the dot of "-3.5e1x" and get -3, while the double reader takes the
    // exponent too and gets -35. A number beyond 32 bits reads as 0 for int, whereas the 64-bit
    // reader stops at its nearest limit. The string of twenty nines reaches that limit as well,
    // and its int result, -1, equals the low 32 bits of it.
    const struct {
        std::string text;
        int asInt;
        std::int64_t asLong;
        double asDouble;
    } cases[] = {
        {"12", 12, 12, 12},
        {"-7", -7, -7, -7},
        {"1.9", 1, 1, 1.9},
        {"-1.9", -1, -1, -1.9},
        {"true", 1, 1, 1},
        {"false", 0, 0, 0},
        {"null", 0, 0, 0},
        {"\"42abc\"", 42, 42, 42},
        {"\"  -3.5e1x\"", -3, -3, -35},
        {"\"abc\"", 0, 0, 0},
        {"\"\"", 0, 0, 0},
        {"[1]", 0, 0, 0},
        {"{\"a\":1}", 0, 0, 0},
        {"2147483647", 2147483647, 2147483647, 2147483647},
        {"2147483648", 0, 2147483648, 2147483648.0},
        {"-2147483649", 0, -2147483649, -2147483649.0},
        {"2147483647.5", 2147483647, 2147483647, 2147483647.5},
        {"9223372036854775807", 0, std::numeric_limits<std::int64_t>::max(), 9223372036854775807.0},
        {"18446744073709551615", 0, std::numeric_limits<std::int64_t>::max(), 18446744073709551615.0},
        {"1e30", 0, std::numeric_limits<std::int64_t>::max(), 1e30},
        {"-1e30", 0, std::numeric_limits<std::int64_t>::min(), -1e30},
        {"\"99999999999999999999\"", -1, std::numeric_limits<std::int64_t>::max(), 1e20},
    };
    for (const auto& [text, asInt, asLong, asDouble] : cases) {
        const Json::Value value = json(text);
        EXPECT_EQ(getIntValueByJsonValue(value), asInt) << text;
        EXPECT_EQ(getLongIntValueByJsonValue(value), asLong) << text;
        EXPECT_DOUBLE_EQ(getDoubleValueByJsonValue(value), asDouble) << text;
        EXPECT_FLOAT_EQ(getFloatValueByJsonValue(value), static_cast<float>(asDouble)) << text;
    }
    // A double too large for a float becomes infinity with its sign kept, from a number and from a
    // string alike.
    EXPECT_EQ(getFloatValueByJsonValue(json("1e300")), std::numeric_limits<float>::infinity());
    EXPECT_EQ(getFloatValueByJsonValue(json("\"-1e300\"")), -std::numeric_limits<float>::infinity());
}

TEST(JsonValues, TextsComeFromStringsAndWholeNumbersOf32Bits) {
    // A whole number counts by its value, not its spelling, so 12.0 gives "12" but 1.5 gives
    // nothing. 2147483647 is the largest that gives a text; one more gives an empty one.
    const struct {
        std::string text, asString;
    } cases[] = {
        {"\"x\"", "x"},
        {"\"\"", ""},
        {"12", "12"},
        {"-12", "-12"},
        {"12.0", "12"},
        {"1.5", ""},
        {"2147483647", "2147483647"},
        {"2147483648", ""},
        {"true", ""},
        {"null", ""},
        {"[\"x\"]", ""},
        {"{}", ""},
    };
    for (const auto& [text, asString] : cases) EXPECT_EQ(getStringValueByJsonValue(json(text)), asString) << text;
}

TEST(JsonValues, ObjectsBecomeDictionariesOfTexts) {
    // Unlike the single-value reader, this conversion keeps whole numbers beyond 32 bits and
    // writes fractions with six decimals. Members that are null or boolean get no entry.
    const Json::Value value = json(R"({"name":"德撲","coins":9000000000,"small":-3,"huge":18446744073709551615,
        "rate":1.5,"none":null,"flag":true,"list":[1,"two",null,false,2.25,{"k":"v"}],"inner":{"deep":{"x":"y"}}})");
    const Ref<Dictionary> dictionary = getDictionaryByJsonDict(value);
    ASSERT_TRUE(dictionary);
    EXPECT_EQ(dictionary->textAt("name"), "德撲");
    EXPECT_EQ(dictionary->textAt("coins"), "9000000000");
    EXPECT_EQ(dictionary->textAt("small"), "-3");
    EXPECT_EQ(dictionary->textAt("huge"), "18446744073709551615");
    EXPECT_EQ(dictionary->textAt("rate"), "1.500000");
    EXPECT_EQ(dictionary->items.count("none"), 0u);
    EXPECT_EQ(dictionary->items.count("flag"), 0u);

    const Array* list = dictionary->at<Array>("list");
    ASSERT_TRUE(list);
    // The null and the false are dropped and later elements move up: of six elements four remain,
    // with 2.25 going from index 4 to 2 and the object from 5 to 3.
    ASSERT_EQ(list->items.size(), 4u);
    EXPECT_EQ(list->textAt(0), "1");
    EXPECT_EQ(list->textAt(1), "two");
    EXPECT_EQ(list->textAt(2), "2.250000");
    ASSERT_TRUE(list->at<Dictionary>(3));
    EXPECT_EQ(list->at<Dictionary>(3)->textAt("k"), "v");

    const Dictionary* inner = dictionary->at<Dictionary>("inner");
    ASSERT_TRUE(inner && inner->at<Dictionary>("deep"));
    EXPECT_EQ(inner->at<Dictionary>("deep")->textAt("x"), "y");
}

TEST(JsonValues, ContainersOfTheWrongKindAreNull) {
    for (const char* text : {"[1]", "1", "\"x\"", "null"}) EXPECT_FALSE(getDictionaryByJsonDict(json(text))) << text;
    for (const char* text : {"{}", "1", "\"x\"", "null"}) EXPECT_FALSE(getArrayByJsonDict(json(text))) << text;

    // Empty containers are kept as elements, so all three positions survive.
    const Ref<Array> array = getArrayByJsonDict(json("[[],{},7]"));
    ASSERT_TRUE(array);
    ASSERT_EQ(array->items.size(), 3u);
    EXPECT_TRUE(array->at<Array>(0));
    EXPECT_TRUE(array->at<Dictionary>(1));
    EXPECT_EQ(array->textAt(2), "7");
    // An empty object gives an empty dictionary; a null result is kept for values that are not
    // objects.
    EXPECT_TRUE(getDictionaryByJsonDict(json("{}"))->items.empty());
}

}  // namespace
