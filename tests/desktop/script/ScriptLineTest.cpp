/*
 * Feeds single script lines to splitLine together with ScriptRunner's own table of argument
 * limits, and checks the command and arguments that come back, or that nothing does.
 */
#include <gmock/gmock.h>

#include "desktop/script/ScriptLine.h"
#include "desktop/script/ScriptRunner.h"

using desktop::script::ScriptRunner;
using desktop::script::splitLine;
using testing::ElementsAreArray;

namespace {

struct Case {
    std::string_view line;
    std::string_view command;
    std::vector<std::string> arguments;
};

}  // namespace

TEST(ScriptLine, TheLastArgumentRunsToTheEndOfTheLine) {
    // The limit of a command decides where splitting stops. "recv" takes two, so its second keeps
    // the spaces of the JSON; "see" takes one, which keeps its inner gaps and trailing blanks.
    // Fewer arguments than the limit are passed on as they are.
    const Case cases[] = {
        {"tap Play now", "tap", {"Play now"}},
        {"  see   #1  with  gaps  ", "see", {"#1  with  gaps  "}},
        {"recv 50 {\"a\": [1, 2]}", "recv", {"50", "{\"a\": [1, 2]}"}},
        {"recv 5", "recv", {"5"}},
        {"post NotifyCoins\t12", "post", {"NotifyCoins", "12"}},
        {"drag 1 2 3 4 0.5", "drag", {"1", "2", "3", "4", "0.5"}},
        {"tap-at 10", "tap-at", {"10"}},
        {"wait 1\r", "wait", {"1"}},
        // A command that takes nothing keeps what follows, for its check to refuse.
        {"back now", "back", {"now"}},
        {"frobnicate a b", "frobnicate", {"a b"}},
    };
    for (const Case& c : cases) {
        const auto line = splitLine(c.line, &ScriptRunner::maxArguments);
        ASSERT_TRUE(line) << c.line;
        EXPECT_EQ(line->command, c.command) << c.line;
        EXPECT_THAT(line->arguments, ElementsAreArray(c.arguments)) << c.line;
    }
}

TEST(ScriptLine, BlankAndCommentLinesHoldNothing) {
    // A "#" opens a comment only as the first character after blanks; in "see #1" above it is
    // plain text.
    for (const std::string_view line : {"", "   \t", "# a comment", "   #wait 5", "\r"}) {
        EXPECT_FALSE(splitLine(line, &ScriptRunner::maxArguments)) << line;
    }
}
