/*
 * Runs the host's size and address functions over tables of inputs, then applies the address
 * function to the real package. There each opponent's photo goes through contentAddress and
 * contentFileFor, so the server's addresses and the host's folder mapping have to agree for the
 * file to be found.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "desktop/host/DesktopPlatform.h"
#include "desktop/host/Surface.h"
#include "desktop/server/ContentServer.h"
#include "desktop/server/PokerOpponent.h"
#include "tests/support/EngineTest.h"

using namespace desktop::host;

TEST(Surface, KeepsThePictureBetweenFourByThreeAndSixteenByNine) {
    EXPECT_EQ(clampAspect({1280, 720}), engine::Size(1280, 720));
    EXPECT_EQ(clampAspect({1024, 768}), engine::Size(1024, 768));
    EXPECT_EQ(clampAspect({1000, 720}), engine::Size(1000, 720));
    // Too wide a size keeps its height and loses width: 720 * 16 / 9 = 1280. Too narrow a one also
    // keeps its height but gains width: 720 * 4 / 3 = 960, more than the 500 asked for.
    EXPECT_EQ(clampAspect({2560, 720}), engine::Size(1280, 720));
    EXPECT_EQ(clampAspect({500, 720}), engine::Size(960, 720));
}

TEST(DesktopPlatform, AnswersWebAddressesFromTheContentFolderOnly) {
    const std::filesystem::path content = "/package/content";
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"http://cdn.example/morvo9/store/HD/101.zip", "/package/content/morvo9/store/HD/101.zip"},
        {"https://cdn.example/a/./b/../c.png?size=2#top", "/package/content/a/c.png"},
        {"http://cdn.example/../../etc/passwd", ""},
        {"http://cdn.example/a/../../secret", ""},
        {"http://cdn.example//etc/passwd", ""},
        {"http://cdn.example", ""},
        {"http://cdn.example/", ""},
        {"not an address", ""},
    };
    // An empty path means that the address was refused. Dots are resolved first: "/a/./b/../c.png"
    // stays inside and becomes "a/c.png", while "/a/../../secret" climbs above the root.
    for (const auto& [url, file] : cases) EXPECT_EQ(contentFileFor(content, url), std::filesystem::path(file)) << url;
}

TEST(DesktopPlatform, FindsThePhotoOfEveryOpponentThatTheServerSeats) {
    const std::filesystem::path content = support::packageFolder() / "content";
    for (const desktop::server::OpponentProfile& opponent : desktop::server::opponentProfiles()) {
        const std::filesystem::path file = contentFileFor(content, desktop::server::contentAddress(opponent.photo));
        std::ifstream in(file, std::ios::binary);
        // Zeroed so that a missing or one-byte file fails the comparison below instead of leaving
        // unset bytes in it.
        char head[2] = {};
        in.read(head, sizeof head);
        EXPECT_EQ(std::string_view(head, sizeof head), "\xff\xd8") << opponent.nickname << ": a JPEG at " << file;
    }
}
