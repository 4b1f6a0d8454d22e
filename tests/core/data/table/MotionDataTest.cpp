/*
 * Checks how the files of throwable items are fetched and read. A throw or an item list asks
 * MotionData for an item; if one of its files is missing, the archive is queued and downloaded
 * through the host, one at a time, and its arrival is announced by serial. RecordingHost notes the
 * requests, and a test plays the host itself: it writes the unpacked files and then answers the
 * call. Serials that could lead out of the item folder and broken descriptions must cause no
 * request.
 */
#include <optional>
#include <utility>

#include <minizip/zip.h>

#include "core/app/BuildValues.h"
#include "core/data/table/MotionData.h"
#include "core/toolbox/FileTools.h"
#include "core/toolbox/Screen.h"
#include "tests/core/data/DownloadAnswers.h"
#include "tests/support/EngineTest.h"

using namespace morvo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The host function that fetches an archive; its first argument is the address, its second the
// path to save to.
constexpr std::string_view kArchiveDownload = "writeZipFileFromHttpURL_";

class MotionDataTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The picture set must be chosen before MotionData is made, since its folders are named
        // after the set. Holding the object in an optional allows this late construction.
        CodeUtility::s_szResourceFolder = "HD";
        items = files().getWritablePath() + "emotions/HD/";
        files().setSearchPaths({items});
        motion.emplace();
        observer.observe(MotionZipDowoloadDone, [this](Text* serial) { arrived.push_back(serial->value); });
    }

    void TearDown() override {
        // Destroyed before the engine is taken down. The folder name is static and outlasts the
        // test, so it is cleared afterwards.
        motion.reset();
        EngineTest::TearDown();
        CodeUtility::s_szResourceFolder.clear();
    }

    /// What the host's unpacking leaves, all but the file of the given ending.
    void unpack(std::string_view serial, std::string_view leaveOut = "") {
        // The serial names both folder and file: kiss with _icon.png gives
        // data/emotions/HD/kiss/kiss_icon.png. An item is present when these five files are there.
        for (std::string_view ending : {".png", ".json", "_icon.png", ".plist", ".sam"}) {
            if (ending != leaveOut) folder.write(fmt::format("data/emotions/HD/{0}/{0}{1}", serial, ending), "x");
        }
    }

    /// The addresses of the archives asked for so far.
    std::vector<std::string> archivesAsked() const {
        std::vector<std::string> addresses;
        for (const support::HostCall& call : host.callsTo(kArchiveDownload)) addresses.push_back(call.text(0));
        return addresses;
    }

    // Needs at least one recorded request, as back() on an empty list is undefined.
    support::HostCall lastArchiveCall() const { return host.callsTo(kArchiveDownload).back(); }

    static std::string address(std::string_view archive) {
        return fmt::format("{}/morvo9/store/iapp/interactive/HD/{}", build::ContentServer.get(), archive);
    }

    support::RecordingHost host;
    std::string items;
    std::optional<MotionData> motion;
    Observer observer;
    std::vector<std::string> arrived;
};

TEST_F(MotionDataTest, MakesTheItemFoldersOfThePictureSet) {
    EXPECT_TRUE(std::filesystem::is_directory(items));
}

TEST_F(MotionDataTest, ArchivesDownloadOneAtATimeASecondApartAndAFailureDoesNotBlockTheRest) {
    EXPECT_FALSE(motion->checkPlayingMotionParam("a", {1, 2}, {3, 4}));
    EXPECT_FALSE(motion->checkPlayingMotionParam("b", {}, {}));
    EXPECT_FALSE(motion->checkPlayingMotionParam("c", {}, {}));
    EXPECT_THAT(archivesAsked(), ElementsAre(address("a.zip"))) << "only the first starts";
    const support::HostCall first = lastArchiveCall();
    EXPECT_EQ(first.text(1), items + "a.zip") << "the archive unpacks beside itself into the item's folder";

    support::answerWrite(first, false);
    EXPECT_THAT(arrived, IsEmpty()) << "a failed archive is not announced";
    // Stops one frame short of the second, then goes two frames on, which brackets the pause
    // without depending on the exact frame.
    wait(1 - support::kFrame);
    EXPECT_EQ(archivesAsked().size(), 1u);
    wait(2 * support::kFrame);
    EXPECT_THAT(archivesAsked(), ElementsAre(address("a.zip"), address("b.zip")));

    // The files are in place before the answer, as an answer of true means the archive is
    // unpacked.
    unpack("b");
    support::answerWrite(lastArchiveCall(), true);
    EXPECT_THAT(arrived, ElementsAre("b"));
    wait(1 + support::kFrame);
    EXPECT_THAT(archivesAsked(), ElementsAre(address("a.zip"), address("b.zip"), address("c.zip")));

    // No files were written for c: the host's answer alone decides whether an arrival is
    // announced.
    support::answerWrite(lastArchiveCall(), true);
    EXPECT_THAT(arrived, ElementsAre("b", "c"));
    wait(2);
    EXPECT_EQ(archivesAsked().size(), 3u) << "an empty queue starts nothing";

    // The failed item is asked for again by its next throw.
    EXPECT_FALSE(motion->checkPlayingMotionParam("a", {}, {}));
    EXPECT_EQ(archivesAsked().size(), 4u);
}

TEST_F(MotionDataTest, ThrowsOfAMissingItemWaitForOneDownload) {
    EXPECT_FALSE(motion->checkPlayingMotionParam("rose", {10, 20}, {30, 40}));
    EXPECT_FALSE(motion->checkPlayingMotionParam("rose", {50, 60}, {70, 80}));
    motion->checkPlayerMotionParamArray(R"([{"serial":"rose","can_use":1}])");
    EXPECT_EQ(archivesAsked().size(), 1u) << "an archive that is queued is not asked for twice";

    // Both throws are kept with their own points, in the order made; the item list named rose
    // without adding a throw.
    const auto& pending = motion->getMotionDownloadArray();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0]->serial, "rose");
    EXPECT_EQ(pending[0]->startPoint, Point(10, 20));
    EXPECT_EQ(pending[1]->targetPoint, Point(70, 80));
}

TEST_F(MotionDataTest, AnItemCountsAsPresentOnlyWithAllFiveFilesDownloaded) {
    unpack("kiss");
    EXPECT_TRUE(motion->checkSuperMotionDataExist("kiss"));
    EXPECT_TRUE(motion->checkPlayingMotionParam("kiss", {}, {}));
    EXPECT_THAT(motion->getMotionDownloadArray(), IsEmpty());

    // One missing file is enough for the whole item to count as absent.
    unpack("beer", ".plist");
    EXPECT_FALSE(motion->checkSuperMotionDataExist("beer"));

    // A packaged copy is not a download.
    for (std::string_view ending : {".png", ".json", "_icon.png", ".plist", ".sam"}) {
        folder.write(fmt::format("package/cake/cake{}", ending), "x");
    }
    files().setSearchPaths({items, ""});
    EXPECT_FALSE(motion->checkSuperMotionDataExist("cake"));
    EXPECT_THAT(archivesAsked(), IsEmpty());
}

TEST_F(MotionDataTest, TheItemListAsksForTheUsableItemsThatAreMissing) {
    unpack("kiss");
    // kiss is complete and beer cannot be used; cake lacks can_use, which counts as no. Empty or
    // missing serials and entries that are no objects are passed over, leaving rose, whose "1" is
    // text.
    motion->checkPlayerMotionParamArray(
        R"([{"serial":"kiss","can_use":1},{"serial":"rose","can_use":"1"},{"serial":"beer","can_use":0},
            {"serial":"","can_use":1},{"can_use":1},{"serial":"cake"},"x",7])");
    EXPECT_THAT(archivesAsked(), ElementsAre(address("rose.zip")));
}

TEST_F(MotionDataTest, NamesThatCouldLeaveTheItemFolderRequestNothing) {
    for (const char* serial : {"../x", "..", "a/b", "/etc/passwd", "a\\b", ""}) {
        // Each name goes through the throw, the item list and the reading of a description, as all
        // three take a serial.
        EXPECT_FALSE(motion->checkPlayingMotionParam(serial, {}, {})) << serial;
        motion->checkPlayerMotionParamArray(fmt::format(R"([{{"serial":"{}","can_use":1}}])", serial));
        EXPECT_EQ(motion->setMotionParam(serial, {}, {})->animationFile, "") << serial;
    }
    folder.write("data/x.json", R"({"motion":{"mobile_motion":[["leak.sam"]]}})");
    EXPECT_EQ(motion->setMotionParam("..", {}, {})->animationFile, "");
    EXPECT_THAT(archivesAsked(), IsEmpty());
    EXPECT_THAT(motion->getMotionDownloadArray(), IsEmpty()) << "a throw that can never arrive does not wait";
}

TEST_F(MotionDataTest, TheLastRowOfTheMotionDescriptionCounts) {
    // The columns are file, four section names, flight kind, flight seconds, mirror and sound
    // seconds. Numbers may be text: "0.75" reads as 0.75, and kind 2 is the curved flight.
    folder.write("data/emotions/HD/kiss/kiss.json", R"({"motion":{"mobile_motion":[
        ["first.sam","a","b","c","d",1,0.5,0,0.1],
        ["kiss.sam","start","fly","hit","end",2,"0.75",1,0.25]]}})");
    const Ref<MotionParam> kiss = motion->setMotionParam("kiss", {1, 1}, {2, 2});
    EXPECT_EQ(kiss->animationFile, "kiss.sam");
    EXPECT_EQ(kiss->startSection, "start");
    EXPECT_EQ(kiss->flightSection, "fly");
    EXPECT_EQ(kiss->hitSection, "hit");
    EXPECT_EQ(kiss->endSection, "end");
    EXPECT_EQ(kiss->flightKind, MotionParam::kCurvedFlight);
    EXPECT_FLOAT_EQ(kiss->flightSeconds, 0.75f);
    EXPECT_TRUE(kiss->mirror);
    EXPECT_FLOAT_EQ(kiss->soundSeconds, 0.25f);
    EXPECT_EQ(kiss->serial, "") << "the description names no throw";
    EXPECT_EQ(kiss->startPoint, Point());
}

/// Writes a zip archive of the entries, in order.
void writeArchive(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries) {
    zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_TRUE(archive);
    for (const auto& [name, content] : entries) {
        // minizip stores the name as given, so entries with ".." can be built; a name ending in a
        // slash stands for a folder.
        ASSERT_EQ(zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                      Z_DEFAULT_COMPRESSION),
                  ZIP_OK);
        zipWriteInFileInZip(archive, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(archive);
    }
    zipClose(archive, nullptr);
}

// The host downloads an item's archive beside the item folders and unpacks it there, as the desktop host does.
TEST_F(MotionDataTest, AnArchiveThatClimbsOutOfTheItemsFolderWritesNothingOutside) {
    EXPECT_FALSE(motion->checkPlayingMotionParam("kiss", {}, {}));
    // The path MotionData chose, emotions/HD/kiss.zip under data, is where unpacking starts. From
    // there kiss/../../../escaped.txt would land in data and ../outside.txt in data/emotions, the
    // two places looked at below.
    const std::string archive = lastArchiveCall().text(1);
    writeArchive(archive,
                 {{"kiss/", ""}, {"kiss/kiss.png", "x"}, {"kiss/../../../escaped.txt", "x"}, {"../outside.txt", "x"}});
    // One entry that climbs out makes the whole unpacking report failure, which is then passed on
    // as the host's answer.
    const bool unpacked = CodeUtility::unzipToSameDirByFileName(archive.c_str());
    support::answerWrite(lastArchiveCall(), unpacked);

    EXPECT_FALSE(unpacked);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data/escaped.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data/emotions/outside.txt"));
    EXPECT_THAT(arrived, IsEmpty()) << "a refused archive is no arrival";
    EXPECT_FALSE(motion->checkSuperMotionDataExist("kiss"));
}

std::string deeplyNested(int depth) {
    // A depth of 3 gives [[[]]], which is valid JSON, so the depth is its one difficulty.
    return std::string(depth, '[') + std::string(depth, ']');
}

// Whatever the server or a damaged download gives, the description plays as no flight and the list asks for nothing
// that it does not name plainly.
TEST_F(MotionDataTest, BadDescriptionsAndItemListsAreSurvived) {
    const std::string huge(1 << 20, '9');
    // Each text serves both as a description and as an item list. Some are valid JSON of the wrong
    // shape, such as a last row that is no array, or section names given as numbers, which read as
    // empty.
    const std::vector<std::string> values{
        "",
        "{",
        R"({"motion":{"mobile_motion":[["kiss.sam","a")",
        "null",
        "42",
        R"("text")",
        R"({"motion":[]})",
        R"({"motion":{"mobile_motion":{"0":["kiss.sam"]}}})",
        R"({"motion":{"mobile_motion":[["kiss.sam"],"not a row"]}})",
        R"({"motion":{"mobile_motion":[[{},[],null,true,{"a":1},[1],{},[],[]]]}})",
        R"({"motion":{"mobile_motion":[[")" + huge + R"(",)" + huge + "," + huge + "," + huge + "," + huge + "," +
            huge + "," + huge + R"(,1,1e999]]}})",
        R"([{"serial":{"a":1},"can_use":[1]},{"serial":[],"can_use":{}},{"serial":null,"can_use":1e99}])",
        deeplyNested(100000),
        R"({"motion":{"mobile_motion":)" + deeplyNested(5000) + "}}",
    };
    for (const std::string& value : values) {
        // Cut short, since the longest value has millions of characters.
        SCOPED_TRACE(value.substr(0, 80));
        folder.write("data/emotions/HD/kiss/kiss.json", value);
        const Ref<MotionParam> kiss = motion->setMotionParam("kiss", {}, {});
        EXPECT_EQ(kiss->startSection, "");
        EXPECT_NE(kiss->flightKind, MotionParam::kStraightFlight);
        motion->checkPlayerMotionParamArray(value);
    }
    EXPECT_THAT(archivesAsked(), IsEmpty());
}

}  // namespace
