#include "core/app/SceneTag.h"
#include "tests/core/data/session/ProfileDataFixture.h"
#include "tests/support/HostileValues.h"

using namespace morvo;
using namespace profiledata_test;

namespace {

using ProfileDataRobustness = ProfileDataTest;

const std::string kSecret = "s3cr3t-session-key";

TEST_F(ProfileDataRobustness, EveryKeySurvivesEveryHostileValueAndTheSessionGoesOn) {
    setSceneTag(scene(), SceneTag::Lobby);
    const std::vector<std::string> values = support::hostileValues();
    for (int key = 2; key <= 70; ++key) {
        for (const std::string& value : values) {
            EXPECT_NO_THROW(receive(SocketKey{key}, value)) << "key " << key;
        }
    }
    wait(support::kFrame);

    // A good login still completes afterwards, and neither its key nor the stored one is ever logged. The keys that
    // end a session led back to the login scene, which listens now; the test listens again.
    data().target = &results;
    results.told.clear();
    receive(SocketKey::LoginResult, R"([1,")" + kSecret);
    receive(SocketKey::LoginFacebookResult, R"([1,")" + kSecret + R"(",)");
    FacebookLastOldSessionKey.set(kSecret);
    receive(SocketKey::LoginResult, fmt::format(R"([1,"{}"])", kSecret));
    receive(SocketKey::SessionStatus, R"({"fetch_ok":1,"tmoney":77,"userid":"amy"})");
    EXPECT_EQ(data().sessionKey, kSecret);
    EXPECT_THAT(results.told, ::testing::ElementsAre("Socket_Done"));
    EXPECT_EQ(profile().getTMoney(), 77);
    for (const std::string& line : logLines) EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
}

}  // namespace
