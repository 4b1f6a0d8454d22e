/*
 * Writes settings through the running engine, restarts it over the same folder and reads the
 * values back, so whatever survives must have come from the file. The damage test works the other
 * way round: it puts its own content in the file while the engine is stopped.
 */
#include <limits>

#include <sys/stat.h>

#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class SettingsTest : public support::EngineTest {
protected:
    /// Forgets what is in memory, as a new run of the game would.
    void restart() {
        // Both runs use the same platform and folder, so the second finds the file that the first
        // left.
        runtime::stop();
        runtime::start(platform, startOptions(), createApplication());
    }
    std::string settingsFile() const { return (folder.path() / "data/settings.xml").string(); }
};

TEST_F(SettingsTest, EveryKindOfValueOutlivesTheRun) {
    // Markup characters and quotes need escaping in XML, outer blanks are lost to trimming, and a
    // parser turns a bare carriage return into a newline.
    const std::string awkward = "  小明 <&> \"quoted\"\r\n\ttabbed  ";
    settings().setBool("Music", false);
    settings().setInt("Seat", std::numeric_limits<int>::min());
    settings().setDouble("Volume", 0.1);
    settings().setText("Name", awkward);
    settings().setText("Blank", " ");
    settings().setText("key with spaces/and \"quotes\"", "yes");
    restart();

    EXPECT_FALSE(settings().getBool("Music", true));
    EXPECT_EQ(settings().getInt("Seat"), std::numeric_limits<int>::min());
    // Compared exactly, not within a tolerance: the very same double has to come back.
    EXPECT_EQ(settings().getDouble("Volume"), 0.1);
    EXPECT_EQ(settings().getText("Name"), awkward);
    EXPECT_EQ(settings().getText("Blank"), " ");
    EXPECT_EQ(settings().getText("key with spaces/and \"quotes\""), "yes");
}

TEST_F(SettingsTest, AValueOfAnotherKindReadsAsTheFallback) {
    settings().setText("Name", "12");
    settings().setInt("Seat", 3);
    settings().setDouble("Volume", 0.75);

    EXPECT_EQ(settings().getInt("Name", -1), -1);
    EXPECT_EQ(settings().getText("Seat", "none"), "none");
    // An int also answers as a double and, being non-zero, as true, while the text "12" above is
    // not parsed into a number.
    EXPECT_EQ(settings().getDouble("Seat"), 3.0);
    EXPECT_TRUE(settings().getBool("Seat"));
    EXPECT_EQ(settings().getInt("Volume"), 0);
    EXPECT_EQ(settings().getInt("Absent", 7), 7);
}

TEST_F(SettingsTest, TheFileIsTheOwnersAlone) {
    settings().setBool("Music", true);
    struct stat status {};
    // There is no restart before this, so setBool alone must have brought the file into being.
    ASSERT_EQ(::stat(settingsFile().c_str(), &status), 0);
    // The mask drops the file type that st_mode also holds; 0600 is read and write for the owner
    // only.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(SettingsTest, ADamagedFileReadsAsEmptyWithOneLogLine) {
    const char* damaged[] = {
        "<settings><int key=\"Seat\">3</int>",                       // cut off
        "<settings><int key=\"Seat\">three</int></settings>",        // not a number
        "<settings><int key=\"Seat\">99999999999</int></settings>",  // too large
        "<settings><int>3</int></settings>",                         // no key
        "<settings><colour key=\"Seat\">3</colour></settings>",      // unknown kind
        "<preferences><int key=\"Seat\">3</int></preferences>",      // another file
        "\x89PNG\r\n\x1a\n",
    };
    for (const char* content : damaged) {
        runtime::stop();
        folder.write("data/settings.xml", content);
        // Cleared before the start, so the count below covers this one damaged file.
        logLines.clear();
        runtime::start(platform, startOptions(), createApplication());

        EXPECT_EQ(settings().getInt("Seat", -1), -1) << content;
        EXPECT_EQ(logLines.size(), 1u) << content;
        settings().setInt("Other", 1);
        EXPECT_EQ(settings().getInt("Other"), 1) << "a damaged store can be written again";
    }
}

TEST_F(SettingsTest, ADeclaredSettingReadsItsDefaultUntilSet) {
    // The same two objects are read on both sides of the restart, so they must ask the running
    // store each time.
    const Setting<bool> music{"Music", true};
    const Setting<std::string> account{"Account", "guest"};
    EXPECT_TRUE(music.get());
    EXPECT_EQ(account.get(), "guest");

    music.set(false);
    account.set("player");
    restart();
    EXPECT_FALSE(music.get());
    EXPECT_EQ(account.get(), "player");
}

}  // namespace
