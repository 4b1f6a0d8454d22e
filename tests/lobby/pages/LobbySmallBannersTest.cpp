/*
 * Feeds the rotating lobby banners with pictures that the test delivers by itself. The banner list
 * goes in as JSON, the picture requests it causes are read back from the fixture, and each is
 * finished by hand with an encoded PNG. Only then is the node created, so its first refresh
 * already finds whatever has arrived. The tests move time forward and look at the shown link, the
 * tap switch and a count of first-show callbacks.
 */
#include "core/data/lobby/LobbyInfo.h"
#include "lobby/pages/LobbySmallBanners.h"
#include "tests/core/data/lobby/LobbyDataFixture.h"
#include "tests/support/GraphicsTest.h"

using namespace morvo;

namespace {

constexpr Point kAt{461, 265};

class LobbySmallBannersTest : public lobby_test::LobbyDataTest {
protected:
    void TearDown() override {
        // The node goes before the base fixture shuts down, so this class no longer keeps it alive
        // by then.
        banners = nullptr;
        LobbyDataTest::TearDown();
    }

    /// Banners whose pictures are `sides` pixels square (0: none arrives), linking to "https://b/<index>".
    void receiveBanners(std::vector<int> sides) {
        std::string json = "[";
        for (std::size_t index = 0; index < sides.size(); ++index) {
            json += fmt::format(R"({}["https://p/{}", "https://b/{}"])", index ? "," : "", index, index);
        }
        model().lobbyInfo->processKeyValue(SocketKey::LobbyBanners, json + "]");
        const std::vector<lobby_test::Download> asked = downloads();
        ASSERT_EQ(asked.size(), sides.size());
        for (std::size_t index = 0; index < sides.size(); ++index) {
            if (sides[index] == 0) continue;
            const std::string png = support::encodePng(support::filledBitmap(sides[index], sides[index], {}));
            Bytes bytes(png.begin(), png.end());
            downloads::finishRead(asked[index].target, asked[index].owner, bytes);
        }
        banners = LobbySmallBanners::create(kAt, 0);
        scene().addChild(banners);
        firstShows = 0;
        // The callback must be in place before startRefresh: the first banner can show inside that
        // call, as the tests read its link without any wait.
        banners->setOnFirstShow([this] { ++firstShows; });
        banners->startRefresh();
    }

    std::string shownLink() const { return banners->getShownBanner() ? banners->getShownBanner()->link : ""; }

    Ref<LobbySmallBanners> banners;
    int firstShows = 0;
};

TEST_F(LobbySmallBannersTest, OneBannerShowsOnceAndNeverChanges) {
    receiveBanners({40});
    EXPECT_EQ(shownLink(), "https://b/0");
    EXPECT_TRUE(banners->isTapEnabled());
    wait(13);
    EXPECT_EQ(shownLink(), "https://b/0");
    EXPECT_EQ(firstShows, 1);
}

TEST_F(LobbySmallBannersTest, ThreeBannersTakeTurnsEverySixSecondsAndMoveTheCornerOnce) {
    receiveBanners({40, 40, 40});
    std::vector<std::string> seen{shownLink()};
    for (int turn = 0; turn < 3; ++turn) {
        wait(LobbySmallBanners::kChangeSeconds);
        seen.push_back(shownLink());
    }
    EXPECT_THAT(seen, testing::ElementsAre("https://b/0", "https://b/1", "https://b/2", "https://b/0"));
    EXPECT_EQ(firstShows, 1);
}

TEST_F(LobbySmallBannersTest, BrokenOrTinyPicturesAreSkippedAndTheTapOpensTheBannerOnScreen) {
    // One size for each turn: index 0 is too small, index 1 is good and index 2 has no picture. A
    // skipped banner still uses up its whole turn.
    receiveBanners({8, 40, 0});
    EXPECT_FALSE(banners->getShownBanner()) << "an 8 x 8 picture is skipped";
    EXPECT_FALSE(banners->isTapEnabled());
    EXPECT_EQ(firstShows, 0);

    wait(LobbySmallBanners::kChangeSeconds);
    EXPECT_EQ(shownLink(), "https://b/1");
    wait(LobbySmallBanners::kChangeSeconds);
    EXPECT_FALSE(banners->isTapEnabled()) << "a banner without its picture shows nothing";

    host.clear();
    // Called directly, past the disabled tap, while the turn of index 2 shows nothing; the link
    // sent is that of index 1.
    banners->tapBanner();
    const std::vector<support::PostedMessage> posted = host.messages();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].message, HostMessage::OpenWebBrowserWithURL);
    EXPECT_EQ(posted[0].object, HostValue(std::string("https://b/1"))) << "the tap follows the banner that was shown";
    EXPECT_THAT(platform.events, testing::Contains("lobbyad"));
}

TEST_F(LobbySmallBannersTest, TheRefreshWaitsWhileTheAppIsInTheBackground) {
    // The pause has to come first, as receiveBanners starts the refresh itself.
    director().pause();
    receiveBanners({40});
    EXPECT_FALSE(banners->getShownBanner());
    director().resume();
    wait(1.1f);
    EXPECT_EQ(shownLink(), "https://b/0");
}

}  // namespace
