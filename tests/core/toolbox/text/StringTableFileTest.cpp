/*
 * Checks the parser for string tables, which reads one quoted key and value per line and leaves
 * out lines that it cannot use.
 */
#include <gmock/gmock.h>

#include "core/toolbox/text/StringTableFile.h"

using namespace morvo;
using testing::Pair;
using testing::UnorderedElementsAre;

namespace {

TEST(StringTableFile, ReadsQuotedPairsAndSkipsDamagedLines) {
    const StringTable table = parseStringTable(
        "\"確認\" = \"OK\";\n"
        "\"取消\" = \"Cancel\";\n"
        "\"確認\" = \"second\";\n"
        "\"site\" = \"http://example.invalid\";\n"
        "/* a comment */\n"
        "\"no equals sign\";\n"
        "\n"
        "\"two\\nlines\" = \"first\\nsecond\";\n"
        "\t\"tabbed\"\t=\t\"x\";;\t\n"
        "\"tight\"=\"kept\";\n"
        "bare= \"lost\";\n"
        "\"quoted\"\"\" = \"\"\"v\"\"\";");
    // Seven pairs remain of twelve lines. The first "確認" wins over the repeated one, and the
    // "site" line is absent although it is a complete pair: its value contains "//". A written \n
    // becomes a real line break in keys and values.
    EXPECT_THAT(table, UnorderedElementsAre(Pair("確認", "OK"), Pair("取消", "Cancel"),
                                            Pair("two\nlines", "first\nsecond"), Pair("tabbed", "x"),
                                            Pair("tight", "kept"), Pair("bar", "lost"), Pair("quoted", "v")));
}

TEST(StringTableFile, EmptyAndCommentOnlyTextsHoldNothing) {
    EXPECT_TRUE(parseStringTable("").empty());
    EXPECT_TRUE(parseStringTable("// \"a\" = \"b\";\n*/\n\n").empty());
}

}  // namespace
