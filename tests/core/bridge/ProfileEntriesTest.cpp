/*
 * Checks that calls made through the entries functions arrive in the profile data, at the login
 * scene or in notifications. A listener stands in as the target of dataProcess, and observers
 * count posts. Each test calls an entry, then reads the shared data model or the listener to see
 * what came of it.
 */
#include <gmock/gmock.h>

#include "core/bridge/DataProcess.h"
#include "core/bridge/Entries.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/ProfileParam.h"
#include "core/toolbox/MemoryImageFile.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingHost.h"

using namespace morvo;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Keeps the texts in arrival order, so a test can check both their content and their sequence.
struct SocketListener final : TargetNotifier {
    virtual ~SocketListener() = default;
    void notifySocketResult(const char* text) override { heard.emplace_back(text); }
    std::vector<std::string> heard;
};

class ProfileEntries : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameGlobal::initDataModal();
        // The data model has to exist before this line, since dataProcess is reached through it.
        // The target is a fixture member, which outlives the model destroyed in TearDown.
        GameGlobal::dataModal->dataProcess->target = &loginScene;
    }
    void TearDown() override {
        GameGlobal::destoryDataModal();
        EngineTest::TearDown();
    }

    // Looks the profile up on each call, so it is usable only between SetUp and TearDown.
    ProfileData& profile() { return *GameGlobal::dataModal->profileData; }

    support::RecordingHost host;
    SocketListener loginScene;
};

TEST_F(ProfileEntries, ASocialLoginWaitsForTheLoginSceneAndReachesItOnceItIsUp) {
    entries::facebookDidLogin();
    entries::twitterDidLogin();
    EXPECT_TRUE(profile().pendingFacebookLogin);
    EXPECT_TRUE(profile().pendingTwitterLogin);
    EXPECT_THAT(loginScene.heard, IsEmpty());

    // Up to here the logins are merely held as pending flags. After this call the same two entries
    // reach the listener, once each, and the flags are cleared.
    profile().setOpenApp();
    entries::facebookDidLogin();
    entries::twitterDidLogin();
    EXPECT_THAT(loginScene.heard, ElementsAre("FBLogin", "TWLogin"));
    EXPECT_FALSE(profile().pendingFacebookLogin);
    EXPECT_FALSE(profile().pendingTwitterLogin);
}

TEST_F(ProfileEntries, TheHostReadsAndWritesTheSession) {
    // The emoji lies outside the Basic Multilingual Plane: four bytes in UTF-8, a surrogate pair
    // in UTF-16. A lossy text conversion would show here.
    entries::setSessionKey("鑰匙😀");
    EXPECT_EQ(profile().sessionKey, "鑰匙😀");
    EXPECT_EQ(entries::getSessionKey(), "鑰匙😀");
    EXPECT_EQ(entries::getAccount(), profile().profileParam->getAccount());

    EXPECT_EQ(entries::getFaceBookOldSessionKey(), "") << "empty while none is stored";
    settings().setText(FacebookLastOldSessionKey.key, "old");
    EXPECT_EQ(entries::getFaceBookOldSessionKey(), "old");
}

TEST_F(ProfileEntries, NewCoinsReachTheProfileAndTheScreens) {
    int refreshed = 0;
    Observer observer;
    observer.observe(SessionStatusDone, [&] { ++refreshed; });
    // Nine billion does not fit in 32 bits, so a narrowed amount would fail the next check.
    entries::setTMoney(9'000'000'000);
    EXPECT_EQ(profile().profileParam->getTMoney(), 9'000'000'000);
    EXPECT_EQ(refreshed, 1);
}

TEST_F(ProfileEntries, TheChosenPhotoReachesTheProfileAndNoPhotoChangesNothing) {
    int announced = 0;
    Observer observer;
    observer.observe(GetProfileImageDone, [&] { ++announced; });
    entries::setPlayerPhotoImageData(std::nullopt, 100);
    EXPECT_EQ(announced, 0);

    const Bytes photo{0xFF, 0xD8, 0xFF, 0xE0, 1, 2};
    // The size argument says 100 but the array holds 6 bytes; the stored length has to be 6.
    entries::setPlayerPhotoImageData(photo, 100);
    EXPECT_EQ(announced, 1);
    // An ASSERT rather than an EXPECT, because the next check dereferences the pointer.
    ASSERT_NE(profile().profileParam->getPhotoImage(), nullptr);
    EXPECT_EQ(profile().profileParam->getPhotoImage()->getFileLength(), photo.size())
        << "the size that the host gives never reaches past its array";
}

}  // namespace
