/*
 * Checks how achievement and item records get their pictures, and the starting values of some
 * plain records. `goGetImage` either finds the picture on disk, marks the record as ready without
 * one, refuses the name, or asks the host for a download. The test then answers that download
 * itself and compares `getHavePic` with the notices collected in `posted`. No data model is made
 * here; the records work on the engine, the file folder and the recording host alone.
 */
#include "core/app/BuildValues.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/table/GameAchieveParam.h"
#include "core/data/table/GameItemParam.h"
#include "core/toolbox/Screen.h"
#include "tests/core/data/DownloadAnswers.h"
#include "tests/support/EngineTest.h"

using namespace morvo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr std::string_view kPictureDownload = "writeFileFromHttpURL_";

class ShopPictureRecordTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Chosen before any record asks for its image, since the name selects the folder that is
        // searched and written to.
        CodeUtility::s_szResourceFolder = "SD";
        observer.observe(GameAchievePicDownloadDone, [this] { posted.emplace_back("achievement"); });
        observer.observe(GiftItemPicDownloadDone, [this] { posted.emplace_back("item"); });
    }

    void TearDown() override {
        EngineTest::TearDown();
        // The name is static, so it would carry over into later tests.
        CodeUtility::s_szResourceFolder.clear();
    }

    std::vector<support::HostCall> downloads() const { return host.callsTo(kPictureDownload); }

    support::RecordingHost host;
    Observer observer;
    std::vector<std::string> posted;
};

// With no icon set there is nothing to wait for, so the record counts as having its picture and
// posts the notice during the call itself.
TEST_F(ShopPictureRecordTest, AnAchievementWithoutPictureIsReadyAtOnce) {
    Ref<GameAchieveParam> achievement = GameAchieveParam::create();
    achievement->setName("Royal flush");
    achievement->goGetImage();
    EXPECT_TRUE(achievement->getHavePic());
    EXPECT_THAT(posted, ElementsAre("achievement"));
    EXPECT_THAT(downloads(), IsEmpty());
}

TEST_F(ShopPictureRecordTest, APictureOnDiskIsUsedWithoutANotification) {
    // The `data` directory of the test folder is the writable path, so this is the same file that
    // a download of "rose" would write.
    folder.write("data/shop/SD/rose.png", "picture");
    Ref<GameItemParam> item = GameItemParam::create();
    item->setIcon("rose");
    item->goGetImage();
    EXPECT_TRUE(item->getHavePic());
    // A picture that is already there is reported through `getHavePic` alone, so a caller must
    // check that after `goGetImage` and not wait for a notice.
    EXPECT_THAT(posted, IsEmpty());
    EXPECT_THAT(downloads(), IsEmpty());
}

TEST_F(ShopPictureRecordTest, AMissingPictureIsDownloadedIntoTheShopFolderAndAnnouncedOnSuccessOnly) {
    // A file of zero bytes counts as missing, so the achievement asks for a download as well.
    folder.write("data/shop/SD/empty.png", "");
    Ref<GameAchieveParam> achievement = GameAchieveParam::create();
    achievement->setIcon("empty");
    Ref<GameItemParam> item = GameItemParam::create();
    item->setIcon("rose");
    achievement->goGetImage();
    item->goGetImage();
    EXPECT_FALSE(achievement->getHavePic()) << "an empty file is no picture";

    // Requests are in the order of the calls: 0 is the achievement's "empty", 1 the item's "rose".
    const std::vector<support::HostCall> asked = downloads();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].text(0),
              fmt::format("{}/morvo9/store/iapp/download/multi/SD/rose.png", build::ContentServer.get()));
    EXPECT_EQ(asked[1].text(1), files().getWritablePath() + "shop/SD/rose.png");

    // A failure leaves the record without a picture and posts nothing, so a page waiting for the
    // notice hears no more of it.
    support::answerWrite(asked[0], false);
    EXPECT_FALSE(achievement->getHavePic());
    EXPECT_THAT(posted, IsEmpty());
    support::answerWrite(asked[1], true);
    EXPECT_TRUE(item->getHavePic());
    EXPECT_THAT(posted, ElementsAre("item"));
}

TEST_F(ShopPictureRecordTest, APictureNameThatCouldLeaveTheFolderAsksNothing) {
    // Each name is refused before a path is built. The empty icon is refused too, so an item
    // without an icon stays without a picture, unlike the achievement above that is ready at once.
    for (const char* icon : {"../x", "..", "a/b", "/etc/passwd", ""}) {
        Ref<GameItemParam> item = GameItemParam::create();
        item->setIcon(icon);
        item->goGetImage();
        EXPECT_FALSE(item->getHavePic()) << icon;
    }
    Ref<GameAchieveParam> achievement = GameAchieveParam::create();
    achievement->setIcon("../../x");
    achievement->goGetImage();
    EXPECT_FALSE(achievement->getHavePic());
    EXPECT_THAT(downloads(), IsEmpty());
    EXPECT_THAT(posted, IsEmpty());
}

TEST_F(ShopPictureRecordTest, ARecordThatNobodyKeepsHearsNothingOfItsDownload) {
    Ref<GameItemParam> item = GameItemParam::create();
    item->setIcon("rose");
    item->goGetImage();
    // Gives up the test's only reference while the download is still running. The pending answer
    // must neither keep the record alive nor reach into it once it is gone.
    item = nullptr;
    support::answerWrite(downloads().front(), true);
    EXPECT_THAT(posted, IsEmpty());
}

TEST(TableRecords, StartWithTheirStatedValues) {
    Ref<GameItemParam> item = GameItemParam::create();
    EXPECT_EQ(item->getNum(), -1);
    EXPECT_EQ(item->getNum2(), -1);
    EXPECT_FALSE(item->getNotWearOn());

    // A null text has to become an empty one, since building a `std::string` from a null pointer
    // is undefined.
    EXPECT_EQ(LobbyDialogParam::create(LobbyDialogType::Notice, nullptr)->getDialogString(), "");
    Ref<LobbyDialogParam> dialog = LobbyDialogParam::create(LobbyDialogType::SitDownFailed, "入座失敗");
    EXPECT_EQ(dialog->getDialogType(), LobbyDialogType::SitDownFailed);
    EXPECT_EQ(dialog->getDialogString(), "入座失敗");
}

}  // namespace
