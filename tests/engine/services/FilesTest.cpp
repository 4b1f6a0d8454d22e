/*
 * Checks how file names are resolved, read and written against a temporary folder that holds the
 * package and the writable data. A name is searched for through the search paths and their
 * resolution folders, and a full path is taken as it stands. Writing takes full paths, replaces a
 * file whole or leaves it alone, and keeps it private to the owner. The last test reads from a
 * second thread while the search settings change.
 */
#include <atomic>
#include <filesystem>
#include <thread>

#include <sys/stat.h>

#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class FilesTest : public support::EngineTest {
protected:
    // The default content serves tests where only the file's presence matters.
    std::string inPackage(const std::string& name, std::string_view content = "x") {
        return folder.write("package/" + name, content);
    }
    std::string downloads() const { return (folder.path() / "data/downloads").string(); }
};

TEST_F(FilesTest, SearchesPlacesInOrderWithTheirResolutionFoldersFirst) {
    files().setSearchPaths({downloads() + "/", "lobby/"});
    files().setResolutionOrder({"HD", "SD"});
    for (const char* name : {"HD/a.png", "a.png", "lobby/b.png", "lobby/HD/c.png", "c.png", "d.png", "SD/e.png"}) {
        inPackage(name);
    }
    folder.write("data/downloads/d.png", "x");
    // A folder with a picture's name, which must not resolve as a file.
    std::filesystem::create_directories(folder.path() / "package/f.png");

    // The order is downloads, lobby, then the package itself, each trying HD, SD and then its own
    // folder. So "c.png" is found in lobby/HD before the package's own copy. A full path is not
    // searched for: downloads has no "a.png", and the package's copy does not step in.
    const struct {
        std::string asked, resolved;
    } cases[] = {
        {"a.png", "HD/a.png"},
        {"b.png", "lobby/b.png"},
        {"c.png", "lobby/HD/c.png"},
        {"d.png", downloads() + "/d.png"},
        {"e.png", "SD/e.png"},
        {"f.png", ""},
        {"missing.png", ""},
        {"", ""},
        {downloads() + "/d.png", downloads() + "/d.png"},
        {downloads() + "/a.png", ""},
    };
    for (const auto& [asked, resolved] : cases) EXPECT_EQ(files().resolve(asked), resolved) << asked;
}

TEST_F(FilesTest, AResolvedPathReadsAsItIs) {
    files().setResolutionOrder({"HD"});
    inPackage("HD/game/cards.plist", "sharp");
    inPackage("game/cards.plist", "plain");
    // The result already contains "HD/". Reading it finds that very file, so a resolved path can
    // be passed on and used again.
    const std::string resolved = files().resolve("game/cards.plist");

    EXPECT_EQ(files().readText(resolved), "sharp");
    EXPECT_EQ(files().readText("game/cards.plist"), "sharp");
    EXPECT_EQ(files().systemPath(resolved), (folder.path() / "package/HD/game/cards.plist").string());
    EXPECT_FALSE(files().readBytes("game/absent.plist"));
    EXPECT_THAT(logLines, testing::IsEmpty()) << "a miss is the caller's to report";
}

TEST_F(FilesTest, AMissIsNotRemembered) {
    files().setSearchPaths({downloads()});
    EXPECT_FALSE(files().exists("101.zip"));
    ASSERT_TRUE(files().write(downloads() + "/101.zip", "zip"));
    EXPECT_EQ(files().resolve("101.zip"), downloads() + "/101.zip");

    // The file is removed behind the service's back, so a remembered hit would show here just as a
    // remembered miss would above.
    std::filesystem::remove(downloads() + "/101.zip");
    EXPECT_FALSE(files().exists("101.zip"));
}

TEST_F(FilesTest, WritesReplaceTheFileWholeAndOnlyTheOwnerMayReadIt) {
    const std::string path = files().getWritablePath() + "player/state.xml";
    // The test does not create the "player" folder, so the write has to.
    ASSERT_TRUE(files().write(path, "first"));
    ASSERT_TRUE(files().write(path, "second, which is longer"));

    EXPECT_EQ(files().readText(path), "second, which is longer");
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() / "data/player"), {}), 1)
        << "no temporary file is left behind";
}

TEST_F(FilesTest, AFailedWriteKeepsTheOldContentAndSaysWhy) {
    const std::string path = files().getWritablePath() + "state.xml";
    ASSERT_TRUE(files().write(path, "old"));
    folder.write("data/blocked", "a file where a folder should be");

    // "blocked" is a plain file, so no folder can be made there. The next call fails because its
    // path is relative. Each failure logs one line.
    EXPECT_FALSE(files().write(files().getWritablePath() + "blocked/state.xml", "new"));
    EXPECT_FALSE(files().write("state.xml", "new"));
    EXPECT_EQ(files().readText(path), "old");
    EXPECT_EQ(logLines.size(), 2u);
}

TEST_F(FilesTest, TheWritableFolderIsTheOwnersAlone) {
    EXPECT_EQ(files().getWritablePath(), (folder.path() / "data/").string());
    struct stat status {};
    ASSERT_EQ(::stat(files().getWritablePath().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST_F(FilesTest, ReadsFromASecondThreadWhileTheSearchPathsChange) {
    inPackage("HD/shared.png", "sharp");
    files().setResolutionOrder({"HD"});
    std::atomic<bool> done = false;
    std::atomic<int> misses = 0;
    // The thread uses the locals by reference, so it has to be joined before they go out of scope.
    std::thread reader([&] {
        while (!done) {
            if (files().readText("shared.png") != "sharp") ++misses;
        }
    });
    for (int round = 0; round < 2000; ++round) {
        // HD stays in the order throughout, and the other places hold no "shared.png". Whichever
        // mix of old and new settings a read meets, the right answer is still "sharp", so any
        // other result is a miss.
        files().setResolutionOrder({"SD", "HD"});
        files().setSearchPaths({"lobby", "table", downloads()});
    }
    // Must come before the join, or the reader would loop forever.
    done = true;
    reader.join();
    EXPECT_EQ(misses, 0);
}

}  // namespace
