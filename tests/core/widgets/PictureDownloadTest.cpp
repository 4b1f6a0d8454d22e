/*
 * Follows a picture widget that shows a file from disk or has the host download it first. A
 * recording host notes the download requests without carrying them out, so a test plays the host's
 * part: it writes the file, then answers the request. The widget reads the file when the answer
 * arrives, which makes that order necessary. What is checked is whether the picture ends up shown
 * and which requests went out.
 */
#include "core/widgets/PictureDownload.h"
#include "tests/core/data/DownloadAnswers.h"
#include "tests/support/GraphicsTest.h"

using namespace morvo;
using testing::IsEmpty;

namespace {

constexpr std::string_view kAddress = "https://content.example/morvo9/icons/rose.png";
constexpr Size kIcon{40, 40};

class PictureDownloadTest : public support::GraphicsTest {
protected:
    void TearDown() override {
        // The picture is released while the graphics it uses still exist.
        picture = nullptr;
        GraphicsTest::TearDown();
    }

    // Requests are listed in the order they were made; argument 0 is the address and argument 1
    // the file to write.
    std::vector<support::HostCall> downloads() const { return host.callsTo("writeFileFromHttpURL_"); }

    static std::string pictureFile() { return support::encodePng(support::filledBitmap(8, 8, {200, 40, 40, 255})); }

    support::RecordingHost host;
    Ref<PictureDownload> picture;
};

TEST_F(PictureDownloadTest, APictureOnDiskIsShownWithoutADownload) {
    // The file has to be there before creation, because the widget looks on disk as it is created.
    folder.write("data/icons/rose.png", pictureFile());
    picture = PictureDownload::create(kAddress, "icons", "rose", kIcon);
    EXPECT_TRUE(picture->isShown());
    EXPECT_THAT(downloads(), IsEmpty());
}

TEST_F(PictureDownloadTest, AMissingPictureIsFetchedIntoTheWritableFolderThenShown) {
    picture = PictureDownload::create(kAddress, "icons", "rose", kIcon, "placeholder.png");
    EXPECT_FALSE(picture->isShown());
    const std::vector<support::HostCall> asked = downloads();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text(0), kAddress);
    EXPECT_EQ(asked[0].text(1), files().getWritablePath() + "icons/rose.png");

    // The file is put in place before success is reported, as the answer makes the widget open it.
    folder.write("data/icons/rose.png", pictureFile());
    support::answerWrite(asked[0], true);
    EXPECT_TRUE(picture->isShown());
    EXPECT_EQ(picture->getChildren().size(), 1u) << "the spinner and the placeholder have gone";
}

TEST_F(PictureDownloadTest, AFailedOrBrokenDownloadKeepsThePlaceholder) {
    picture = PictureDownload::create(kAddress, "icons", "rose", kIcon, "placeholder.png");
    support::answerWrite(downloads()[0], false);
    EXPECT_FALSE(picture->isShown());

    Ref<PictureDownload> broken = PictureDownload::create(kAddress, "icons", "tulip", kIcon);
    // The host reports success here, but the bytes are no picture, so success alone is not enough
    // to show something.
    folder.write("data/icons/tulip.png", "not a picture");
    // The first request stays in the list after its failure, so the one for the second picture is
    // at index 1.
    support::answerWrite(downloads()[1], true);
    EXPECT_FALSE(broken->isShown());
}

TEST_F(PictureDownloadTest, AnUnsafeNameOrAddressFetchesAndOpensNothing) {
    // A real picture lies one level above the icons folder, so "../secret" would find it if names
    // were joined to the folder unchecked.
    folder.write("data/secret.png", pictureFile());
    for (std::string_view name : {"../secret", "", "a/b", ".."}) {
        picture = PictureDownload::create(kAddress, "icons", name, kIcon);
        EXPECT_FALSE(picture->isShown()) << name;
        EXPECT_TRUE(picture->getPath().empty());
    }
    // The name is acceptable this time, so the address alone is the reason that nothing is
    // requested.
    picture = PictureDownload::create("file:///etc/passwd", "icons", "rose", kIcon);
    EXPECT_THAT(downloads(), IsEmpty());
}

}  // namespace
