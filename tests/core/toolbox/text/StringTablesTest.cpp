/*
 * Exercises the lookup of localized texts against table files that the tests write into a
 * temporary package folder. The fixture points the engine's file service at that folder and
 * collects log lines, so a test can write a table, look a key up and check both the answer and the
 * warnings. Tables are loaded on lookup and then cached, which is why the order of writing and
 * looking up matters here. The last test turns to the real package instead and parses the tables
 * in it.
 */
#include <gtest/gtest.h>

#include "core/toolbox/text/StringTables.h"
#include "tests/support/EngineTest.h"

using namespace morvo;

namespace {

/// A package of its own, and a fresh cache, for each test.
class StringTablesTest : public testing::Test {
protected:
    void SetUp() override {
        // The sink captures the fixture and the line arrives as a view, so the text is copied into
        // logLines and TearDown has to replace the sink before the fixture goes.
        engine::setLogSink([this](std::string_view line) { logLines.emplace_back(line); });
        engine::files().setFolders((folder.path() / "package").string(), (folder.path() / "data").string());
    }
    void TearDown() override {
        // Services go first, while the sink is still set, so that a line logged on their way down
        // still finds logLines alive.
        engine::destroyServices();
        engine::setLogSink({});
    }

    void writeTable(std::string_view table, std::string_view content) const {
        folder.write(fmt::format("package/LocalizedString/{}", table), content);
    }

    support::TemporaryFolder folder;
    std::vector<std::string> logLines;
};

TEST_F(StringTablesTest, KeysComeBackTranslatedFromTheirOwnTableOnly) {
    // The key stands twice in the file: the first entry wins, so the lookups below give "OK" and
    // not "second".
    writeTable("commonString", "\"確認\" = \"OK\";\n\"確認\" = \"second\";\n");
    writeTable("gameString", "\"讀取中...\" = \"Loading...\";\n");

    EXPECT_EQ(LocalizedStringFromTable("確認", "commonString", "the button"), "OK");
    EXPECT_EQ(localized("確認", Table::Common), "OK");
    EXPECT_EQ(localized("確認", Table::Game), "確認");
    EXPECT_EQ(localized("讀取中...", Table::Game), "Loading...");

    // The result is a view into this string, so the key has to be a named object that outlives it.
    const std::string key = "沒有的字";
    const std::string_view missing = localized(key, Table::Common);
    EXPECT_EQ(missing.data(), key.data()) << "a missing key is handed back itself, not a copy";
    EXPECT_TRUE(logLines.empty());
}

TEST_F(StringTablesTest, AMissingTableGivesKeysBackAndIsReadOnceItAppears) {
    EXPECT_EQ(localized("確認", Table::Common), "確認");
    EXPECT_EQ(localized("取消", Table::Common), "取消");
    EXPECT_EQ(logLines.size(), 1u) << "one warning for the table, not one a lookup";

    writeTable("commonString", "\"確認\" = \"OK\";\n");
    EXPECT_EQ(localized("確認", Table::Common), "OK");

    // Once it holds entries the table is kept: later changes to the file are not read.
    writeTable("commonString", "\"確認\" = \"changed\";\n\"取消\" = \"Cancel\";\n");
    EXPECT_EQ(localized("確認", Table::Common), "OK");
    EXPECT_EQ(localized("取消", Table::Common), "取消");
}

TEST_F(StringTablesTest, ATableWithoutEntriesIsTriedAgain) {
    writeTable("Localized_String", "// only a comment\n");
    EXPECT_EQ(LocalizedString("好", "greeting"), "好");

    writeTable("Localized_String", "\"好\" = \"good\";\n");
    EXPECT_EQ(LocalizedString("好"), "good");
}

TEST_F(StringTablesTest, TheValuesStayWhereTheyAreWhileOtherTablesLoad) {
    writeTable("commonString", "\"確認\" = \"OK\";\n");
    const std::string_view first = localized("確認", Table::Common);
    // Counting from 0 to Table::Default covers the enumeration as long as its values stay
    // contiguous and Default stays last.
    for (int table = 0; table <= static_cast<int>(Table::Default); ++table) {
        // commonString is overwritten on the way too, but it is already loaded, so its old entry
        // has to survive.
        writeTable(tableName(static_cast<Table>(table)), "\"x\" = \"y\";\n");
        localized("x", static_cast<Table>(table));
    }
    EXPECT_EQ(first, "OK");
    // Comparing addresses catches a table that was moved or reloaded with equal text.
    EXPECT_EQ(first.data(), localized("確認", Table::Common).data());
}

TEST_F(StringTablesTest, EveryTableHasAFileWithEntriesInThePackage) {
    engine::files().setFolders(support::packageFolder().string(), (folder.path() / "data").string());
    for (int index = 0; index <= static_cast<int>(Table::Default); ++index) {
        const std::string_view table = tableName(static_cast<Table>(index));
        const std::optional<std::string> text = engine::files().readText(fmt::format("LocalizedString/{}", table));
        ASSERT_TRUE(text) << table;
        EXPECT_EQ(text->find('\r'), std::string::npos) << table << " has line feeds only";
        EXPECT_FALSE(parseStringTable(*text).empty()) << table;
    }
}

}  // namespace
