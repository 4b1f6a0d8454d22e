/*
 * Builds documents through JsonWriter's chained calls and compares the whole text, so commas,
 * escapes and nesting are checked together.
 */
#include <limits>

#include <gtest/gtest.h>

#include "desktop/script/JsonWriter.h"

using desktop::script::JsonWriter;

TEST(JsonWriter, NestsWithCommasAndEscapes) {
    JsonWriter writer;
    writer.beginObject().key("t").value(9.5).key("args").beginArray();
    writer.value(21).value("a \"b\"\\\n\t\x01").null().value(true).value(std::numeric_limits<double>::infinity());
    writer.endArray().key("params").beginObject().endObject().key("list").beginArray().beginObject();
    writer.key("x").value(234.7).endObject().beginObject().endObject().endArray().endObject();

    EXPECT_EQ(writer.text(),
              R"({"t":9.5,"args":[21,"a \"b\"\\\n\t\u0001",null,true,null],"params":{},"list":[{"x":234.7},{}]})");
}

TEST(JsonWriter, KeepsUtf8AsItIs) {
    JsonWriter writer;
    writer.value("確定 🂡");
    EXPECT_EQ(writer.text(), "\"確定 🂡\"");
}
