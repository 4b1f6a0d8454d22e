/*
 * Checks how banner and event records ask for their pictures and how they report the end of a read
 * or a write. The fixture's host records what a record asks for, and the notify methods are then
 * called directly in place of the host's answer. Names of the notifications a test listens to
 * gather in `heard`, in order, so an unexpected post fails the comparison too.
 */
#include <gmock/gmock.h>

#include "core/data/lobby/LobbyBannerParam.h"
#include "core/data/lobby/LobbyEventParam.h"
#include "tests/core/data/lobby/LobbyDataFixture.h"

using namespace morvo;
using namespace lobby_test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using LobbyRecordsTest = LobbyDataTest;

TEST_F(LobbyRecordsTest, ABannerWithoutAPictureAddressFetchesNothing) {
    // Each mark is set through a pointer to member on a fresh banner, so no two marks are ever
    // combined.
    for (auto mark : {&LobbyBannerParam::setIsBigBanner, &LobbyBannerParam::setIsBackAdBanner,
                      &LobbyBannerParam::setIsLoadingBigBanner}) {
        Ref<LobbyBannerParam> banner = LobbyBannerParam::create();
        banner->setSerialString("1");
        ((*banner).*mark)(true);
        banner->goGetImage();
    }
    LobbyBannerParam::create()->goGetImage();
    EXPECT_THAT(host.calls(), IsEmpty());
}

TEST_F(LobbyRecordsTest, ALobbyBannerTellsItsPictureFormatByTheFirstBytes) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::optional<ImageFormat> format;
    };
    // The nine-byte row holds a whole PNG signature and one byte more. The four-byte row starts
    // the same way but is cut short, so its format is Unknown, yet a picture is still held.
    const Case cases[] = {
        {{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0}, ImageFormat::Png},
        {{0xFF, 0xD8, 0xFF, 0xE0}, ImageFormat::Jpeg},
        {{'G', 'I', 'F', '8'}, ImageFormat::Unknown},
        {{0x89, 'P', 'N', 'G'}, ImageFormat::Unknown},
        {{}, std::nullopt},
    };
    listen(BannerImageDone);
    listen(BigBannerImageDone);
    // One banner serves all rows, so the empty last row also shows that the picture of the row
    // before is dropped.
    Ref<LobbyBannerParam> banner = LobbyBannerParam::create();
    for (const Case& test : cases) {
        banner->notifyFileReadDone(test.bytes);
        if (test.format) {
            ASSERT_NE(banner->getImage(), nullptr);
            EXPECT_EQ(banner->getImage()->getFileType(), *test.format);
        } else {
            EXPECT_EQ(banner->getImage(), nullptr) << "no bytes, no picture";
        }
    }
    // Five rows give five posts: the empty read is reported like the others.
    EXPECT_EQ(heard, std::vector<std::string>(std::size(cases), "BannerImageDone"));

    heard.clear();
    banner->setIsBigBanner(true);
    banner->notifyFileReadDone({});
    EXPECT_THAT(heard, ElementsAre("BigBannerImageDone"));
}

TEST_F(LobbyRecordsTest, EachFileBannerEndsItsDownloadInItsOwnWay) {
    listen(BigBannerDone);
    Ref<LobbyBannerParam> big = LobbyBannerParam::create();
    big->setIsBigBanner(true);
    // False stands for a failed write, and the notification is posted all the same.
    big->notifyFileWriteDone(false);
    EXPECT_THAT(heard, ElementsAre("NotifyBigBannerDone"));

    IsShowDefaultLodingAD.set(true);
    Ref<LobbyBannerParam> loading = LobbyBannerParam::create();
    loading->setIsLoadingBigBanner(true);
    loading->notifyFileWriteDone(false);
    EXPECT_FALSE(IsShowDefaultLodingAD.get());

    // Raised again because the loading banner has just lowered it; the back ad must leave it up.
    IsShowDefaultLodingAD.set(true);
    Ref<LobbyBannerParam> backAd = LobbyBannerParam::create();
    backAd->setIsBackAdBanner(true);
    backAd->notifyFileWriteDone(true);
    EXPECT_TRUE(IsShowDefaultLodingAD.get());
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(LobbyRecordsTest, AnEventPictureIsFetchedOnlyForAnItemAndMakesItsFolderFirst) {
    Ref<LobbyEventParam> none = LobbyEventParam::create();
    none->setImageURL("http://goods/0.png");
    none->goGetImage();
    EXPECT_THAT(host.calls(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(writable("event")));

    Ref<LobbyEventParam> event = LobbyEventParam::create();
    event->setItem(7);
    event->setImageURL("http://goods/7.png");
    event->setImageAbsolutePath(writable("event/7.png"));
    event->goGetImage();
    EXPECT_TRUE(std::filesystem::is_directory(writable("event")));
    ASSERT_EQ(downloads().size(), 1u);
    EXPECT_EQ(downloads()[0].url, "http://goods/7.png");
    EXPECT_EQ(downloads()[0].path, writable("event/7.png"));

    // The listener keeps only a weak reference, enough to compare identity without owning the
    // record.
    Weak<LobbyEventParam> told;
    listener.observe(DownloadEventImageDone, [&](LobbyEventParam* param) { told = param; });
    event->notifyFileWriteDone(false);
    EXPECT_EQ(told.get(), event.get()) << "a failed download is told as well";
}

}  // namespace
