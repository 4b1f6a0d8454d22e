/*
 * Checks folder creation and unpacking on real files below the test's own folder. Archives are
 * written with minizip, unpacked by the code under test, and read back to compare contents.
 * Alongside the good cases stand archives whose entries point outside their folder, and the name
 * check is also tested alone.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <zip.h>

#include "core/toolbox/FileTools.h"
#include "tests/support/EngineTest.h"

using namespace morvo;
namespace fs = std::filesystem;

namespace {

/// An archive of the given entries, in order; a name ending in "/" is a folder.
void writeZip(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
    // A failed ASSERT here returns from this helper only; the calling test goes on and fails at
    // its own checks.
    zipFile archive = zipOpen(file.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, content] : entries) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip(archive, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                      Z_DEFAULT_COMPRESSION),
                  ZIP_OK);
        zipWriteInFileInZip(archive, content.data(), static_cast<unsigned>(content.size()));
        // An entry has to be closed before the next one can be opened.
        zipCloseFileInZip(archive);
    }
    zipClose(archive, nullptr);
}

std::string read(const fs::path& file) {
    std::ostringstream text;
    // A file that is missing reads as an empty string, so an empty file has to be checked with
    // exists() instead.
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

using FileTools = support::EngineTest;

TEST_F(FileTools, CreatesAFolderForThisUserAloneOrFindsItThere) {
    const fs::path made = folder.path() / "emotions";
    // Even a process that lets everyone write its files gets a folder that only it can change.
    const mode_t mask = umask(0);
    EXPECT_TRUE(CodeUtility::createDirectory(made.c_str()));
    // The mask belongs to the whole process, so it is put back right after the one call that needs
    // it changed.
    umask(mask);
    EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(CodeUtility::createDirectory(made.c_str()));

    // A file in the way is a failure, unlike a folder that is already there. Only the last part of
    // a path is created, so a missing parent fails too.
    const std::string file = folder.write("taken", "a file");
    EXPECT_FALSE(CodeUtility::createDirectory(file.c_str()));
    EXPECT_FALSE(CodeUtility::createDirectory((folder.path() / "no/such/parent").c_str()));
    EXPECT_FALSE(CodeUtility::createDirectory(nullptr));
}

TEST_F(FileTools, UnpacksBesideTheArchiveAndBelowTheWritableFolder) {
    // Larger than one block of the copy, so that it takes more than one read.
    const std::string big(20000, 'x');
    const fs::path archive = folder.path() / "items/101.zip";
    fs::create_directories(archive.parent_path());
    // The folder entry comes before the files in it; an archive without one is refused, as the
    // next test shows.
    writeZip(archive, {{"101/", ""}, {"101/item.sam", "sam 1\n"}, {"101/big.png", big}, {"note.txt", ""}});

    ASSERT_TRUE(CodeUtility::unzipToSameDirByFileName(archive.c_str()));
    EXPECT_EQ(read(folder.path() / "items/101/item.sam"), "sam 1\n");
    EXPECT_EQ(read(folder.path() / "items/101/big.png"), big);
    EXPECT_TRUE(fs::exists(folder.path() / "items/note.txt"));

    // The same archive now lands directly below the writable folder, without the "items" part of
    // its own path.
    ASSERT_TRUE(CodeUtility::unzipByFileName(archive.c_str()));
    EXPECT_EQ(read(fs::path(engine::files().getWritablePath()) / "101/big.png"), big);
}

TEST_F(FileTools, RefusesEntriesThatLeaveTheFolderAndReportsEveryFailure) {
    // The three escaping names all lead to the same place. From "climbs", "../escaped.txt" is
    // escaped.txt in the test folder, and so is "a/../../escaped.txt" from "climbs-inside"; the
    // absolute name gives it outright. One check after the loop therefore covers them all.
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> archives = {
        {"climbs", {{"ok.txt", "kept"}, {"../escaped.txt", "x"}}},
        {"climbs-inside", {{"a/", ""}, {"a/../../escaped.txt", "x"}}},
        {"absolute", {{(folder.path() / "escaped.txt").string(), "x"}}},
        {"no-folder-entry", {{"missing/file.txt", "x"}}},
    };
    for (const auto& [name, entries] : archives) {
        const fs::path archive = folder.path() / name / "pack.zip";
        // Each archive gets a folder of its own, so that one step up ends in the test folder.
        fs::create_directories(archive.parent_path());
        writeZip(archive, entries);
        EXPECT_FALSE(CodeUtility::unzipToSameDirByFileName(archive.c_str())) << name;
    }
    EXPECT_FALSE(fs::exists(folder.path() / "escaped.txt"));
    // What came before the refused entry stays.
    EXPECT_EQ(read(folder.path() / "climbs/ok.txt"), "kept");

    const std::string damaged = folder.write("damaged.zip", "PK\3\4 this is not an archive");
    EXPECT_FALSE(CodeUtility::unzipToSameDirByFileName(damaged.c_str()));
    EXPECT_FALSE(CodeUtility::unzipToSameDirByFileName((folder.path() / "absent.zip").c_str()));
    EXPECT_FALSE(CodeUtility::unzipToSameDirByFileName(nullptr));
}

// The answer depends on the name alone, so no engine is started. The check is stricter than
// resolving the path: "a/../b" would stay inside but is refused for its ".." part, and "a//b" for
// its empty part. A slash at the end is accepted, since folder entries have one.
TEST(SafeEntryName, AcceptsOnlyNamesThatStayInside) {
    const std::pair<std::string_view, bool> cases[] = {
        {"a.png", true},        {"emotions/101/", true}, {"a/b/c.sam", true}, {"", false},
        {"/etc/passwd", false}, {"../a", false},         {"a/../b", false},   {"a/..", false},
        {"a//b", false},        {"./a", false},          {"a\\..\\b", false},
    };
    for (const auto& [name, safe] : cases) EXPECT_EQ(CodeUtility::isSafeEntryName(name), safe) << name;
}

}  // namespace
