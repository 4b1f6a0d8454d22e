/*
 * Checks that a server command is built as its name, a blank and compact JSON, all on one line
 * whatever the texts in it contain, and that isSingleLine detects line breaks.
 */
#include <gtest/gtest.h>

#include "core/toolbox/text/CommandLine.h"
#include "core/toolbox/text/JsonValues.h"

using namespace morvo::CodeUtility;

namespace {

TEST(CommandLine, ArgumentIsCompactJsonOnOneLine) {
    Json::Value argument;
    argument["account"] = "Amy";
    EXPECT_EQ(commandLine("add_friend", argument), R"(add_friend {"account":"Amy"})");

    Json::Value list(Json::arrayValue);
    // Forty numbers are enough for jsoncpp's styled writer to spread the list over several lines,
    // so this tells compact output apart.
    for (int i = 0; i < 40; ++i) list.append(i);
    const std::string line = commandLine("items", list);
    EXPECT_TRUE(isSingleLine(line));
    EXPECT_EQ(line.substr(0, 12), "items [0,1,2");
}

TEST(CommandLine, TextsThatCouldBreakTheLineAreEscaped) {
    const std::string hostile = "x\"}\nsay hi\r\n\\\x01 德撲😀";
    Json::Value argument;
    argument["account"] = hostile;
    argument["nested"]["list"].append(hostile);
    const std::string line = commandLine("add_friend", argument);

    EXPECT_TRUE(isSingleLine(line)) << line;
    EXPECT_NE(line.find("德撲😀"), std::string::npos) << "UTF-8 stays readable";
    // What the server reads back is what was meant.
    const std::optional<Json::Value> read = parseJson(line.substr(line.find(' ') + 1));
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)["account"].asString(), hostile);
    EXPECT_EQ((*read)["nested"]["list"][0].asString(), hostile);
}

TEST(CommandLine, LineBreaksAreTold) {
    EXPECT_TRUE(isSingleLine("session_status [1]"));
    EXPECT_TRUE(isSingleLine(""));
    EXPECT_FALSE(isSingleLine("say a\nfold"));
    // A lone carriage return counts as a line break too.
    EXPECT_FALSE(isSingleLine("say a\r"));
}

}  // namespace
