/*
 * Tests three tools: a watch that reports what changed in a folder, a reader of journey scripts,
 * and a run that plays the game by text commands. The first two work on files in scratch folders;
 * the last opens two runs one after the other in the same process, to see that a choice made in
 * the first does not reach the second.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "desktop/abuse/AbuseRun.h"
#include "desktop/abuse/FolderWatch.h"
#include "desktop/abuse/Route.h"
#include "desktop/host/Folders.h"
#include "login/LoginChangeURLLayer.h"

using namespace desktop;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

void writeFile(const std::filesystem::path& path, std::string_view text) {
    std::ofstream(path) << text;
}

TEST(FolderWatchTest, TellsWhatWasMadeChangedAndRemovedButNotInsideTheFolderLeftOut) {
    const host::ScratchFolder folder;
    const std::filesystem::path data = folder.path() / "data";
    std::filesystem::create_directories(data);
    writeFile(folder.path() / "kept", "same");
    writeFile(folder.path() / "changed", "before");
    writeFile(folder.path() / "removed", "gone");
    // What the folder holds at this moment is what later changes are measured against, so the
    // watch is made after the first files and before the edits.
    const abuse::FolderWatch watch(folder.path(), data);

    // The new text is 17 bytes against 6, so the change shows in the size even if both writes
    // carry the same time stamp.
    writeFile(folder.path() / "changed", "after, and longer");
    std::filesystem::remove(folder.path() / "removed");
    writeFile(folder.path() / "made", "new");
    writeFile(data / "settings.xml", "<settings/>");

    EXPECT_THAT(watch.changes(), UnorderedElementsAre("changed " + (folder.path() / "changed").string(),
                                                      "made " + (folder.path() / "made").string(),
                                                      "removed " + (folder.path() / "removed").string()));
}

TEST(RouteTest, KeepsTheJourneysSeedAndCommandsButNotItsScreenshots) {
    const host::ScratchFolder folder;
    const std::filesystem::path journey = folder.path() / "journey.script";
    // The name comes from the file's name and the seed from the options line. Of the five lines
    // after it, the comment, the shot and the dump are dropped, which leaves tap and wait.
    writeFile(journey, "#options: --seed 9\n# a comment\ntap 按此馬上玩\nshot lobby.png\nwait 0.5\ndump\n");

    const std::optional<abuse::Route> route = abuse::readRoute(journey);

    ASSERT_TRUE(route);
    EXPECT_EQ(route->name, "journey");
    EXPECT_EQ(route->seed, 9u);
    std::vector<std::string> commands;
    for (const script::ScriptLine& line : route->lines) commands.push_back(line.command);
    EXPECT_THAT(commands, ElementsAre("tap", "wait"));
}

TEST(RouteTest, LeavesOutAJourneyWithoutTheOfflineServer) {
    const host::ScratchFolder folder;
    const std::filesystem::path journey = folder.path() / "offline.script";
    writeFile(journey, "#options: --server none\nsee 登入\n");
    writeFile(folder.path() / "plain.script", "see 登入\n");

    EXPECT_FALSE(abuse::readRoute(journey));
    // A missing file gives an empty result too, just like a journey that is left out.
    EXPECT_FALSE(abuse::readRoute(folder.path() / "missing.script"));
    const std::optional<abuse::Route> plain = abuse::readRoute(folder.path() / "plain.script");
    ASSERT_TRUE(plain);
    // Without an options line the seed is 1.
    EXPECT_EQ(plain->seed, 1u);
}

TEST(AbuseRunTest, AFreshRunForgetsTheTestServerThatAnEarlierRunChose) {
    constexpr std::string_view kAddress = "https://www.morvo.example/mobile/report_new.php?game=19&";
    std::string error;
    {
        // Lives only to the end of this block, so the first run is gone before the second opens.
        const std::unique_ptr<abuse::AbuseRun> run = abuse::AbuseRun::open({}, error);
        ASSERT_TRUE(run) << error;
        // The hidden corner taps of the login open the server switch.
        for (const std::string_view line :
             {"see 按此馬上玩", "gone logo_bg_bottom.png", "tap-at 15 273", "tap-at 15 273", "tap-at 15 15",
              "tap-at 15 15", "tap qa2", "see 現在是:qa2.t"}) {
            // An empty answer means success. Each step builds on the one before, so the first
            // failure ends the test.
            ASSERT_EQ(run->command(line), "") << line;
        }
        // Shows that the switch took effect; otherwise the last check would pass without proving
        // anything.
        ASSERT_NE(morvo::LoginChangeURLLayer::getChangeURL(kAddress), kAddress);
    }
    const std::unique_ptr<abuse::AbuseRun> run = abuse::AbuseRun::open({}, error);
    ASSERT_TRUE(run) << error;
    EXPECT_EQ(morvo::LoginChangeURLLayer::getChangeURL(kAddress), kAddress);
}

}  // namespace
