/*
 * Covers the messages that reach the player outside the login replies: loading steps, notices,
 * maintenance, coins and level. Each test feeds raw values through `receive` and compares the
 * notifications written into `heard`, with the profile, the host's calls or the platform's alerts
 * where these matter. Dialogs are written as their type number and quoted text, so one string
 * shows both. The titles of the verification levels are checked without an engine.
 */
#include "core/app/SceneTag.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/table/GameDataNotifications.h"
#include "core/data/table/RewardLayerParam.h"
#include "core/toolbox/TmAdBigLoadingParam.h"
#include "tests/core/data/session/ProfileDataFixture.h"

using namespace morvo;
using namespace profiledata_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ProfileDataNews : public ProfileDataTest {
protected:
    void SetUp() override {
        ProfileDataTest::SetUp();
        listen(ShowLobbyDialog, [](const LobbyDialogParam& dialog) {
            return fmt::format("{} \"{}\"", static_cast<int>(dialog.getDialogType()), dialog.getDialogString());
        });
    }
};

TEST_F(ProfileDataNews, EachLoadingStepFillsTheBarFurther) {
    listen(UpdataLoading, [](const TmAdBigLoadingParam& step) {
        return fmt::format("{} {} {}", step.getLoadingString(), step.getLoadingPercent(), step.getAniTime());
    });
    // These keys carry no value: the key alone selects the text, the filled share of the bar and
    // the animation time. Key 21 fills it to 0.3 and key 27 to 1.
    for (int key = 21; key <= 27; ++key) receive(SocketKey{key});
    EXPECT_THAT(heard,
                ElementsAre("NotifyUpdataLoading 開始連線.. 0.3 4", "NotifyUpdataLoading 載入設定.. 0.4 1",
                            "NotifyUpdataLoading 伺服器連線.. 0.6 0.5", "NotifyUpdataLoading 連線到大廳(1/2).. 0.7 0.5",
                            "NotifyUpdataLoading 連線到大廳(2/2).. 0.8 0.5",
                            "NotifyUpdataLoading 讀取個人資料.. 0.9 0.5", "NotifyUpdataLoading 成功進入大廳.. 1 0.35"));
}

TEST_F(ProfileDataNews, ALoginElsewhereDropsTheConnectionAndSaysWhy) {
    receive(SocketKey::LoginElsewhere, "[1]");
    EXPECT_THAT(host.methods(), ::testing::Contains("disconnect_"));
    EXPECT_THAT(platform.alerts, ElementsAre("多重登入"));
}

TEST_F(ProfileDataNews, AServerNoticeShowsItsDecodedTextUnlessEmpty) {
    // The escapes are the UTF-8 bytes of 公告 and the plus sign becomes a space. Of the three
    // messages only this one opens a dialog, as a missing "text" is treated like an empty one.
    receive(SocketKey::ServerMessage, R"({"text":"%E5%85%AC%E5%91%8A+today"})");
    receive(SocketKey::ServerMessage, R"({"text":""})");
    receive(SocketKey::ServerMessage, R"({"msg":"wrong member"})");
    EXPECT_THAT(heard, ElementsAre(R"(NotifyShowLobbyDialog 13 "公告 today")"));
}

TEST_F(ProfileDataNews, MaintenanceShowsOnlyInTheLobbyEvenWithoutAText) {
    // Outside the lobby the message is dropped, not kept for later: entering the lobby below does
    // not bring it up.
    receive(SocketKey::LobbyMaintenance, R"({"msg":"%E7%B6%AD%E8%AD%B7"})");
    EXPECT_THAT(heard, IsEmpty());
    setSceneTag(scene(), SceneTag::Lobby);
    receive(SocketKey::LobbyMaintenance, R"({"msg":"%E7%B6%AD%E8%AD%B7"})");
    receive(SocketKey::LobbyMaintenance, "{}");
    EXPECT_THAT(heard, ElementsAre(R"(NotifyShowLobbyDialog 14 "維護")", R"(NotifyShowLobbyDialog 14 "")"));
}

TEST_F(ProfileDataNews, CoinsAndLevelChangeOnlyWithAValue) {
    listen(SetTMoney, [](const Text& text) { return text.value; });
    listen(ShowRewardLayerDelay, [](const RewardLayerParam& reward) {
        return fmt::format("{} {} {} [{}{}{}]", reward.showType, reward.value, reward.delay, reward.name, reward.unit,
                           reward.message);
    });
    // Values other than 0 show that an empty message is ignored and not read as the number 0.
    profile().setTMoney(5);
    profile().setLevel(3);
    receive(SocketKey::ProfileTMoney, "");
    receive(SocketKey::ProfileLevelUp, "");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(profile().getTMoney(), 5);
    EXPECT_EQ(profile().getLevel(), 3);

    // Beyond the range of 32 bits, so coins need the wide type all the way from the text to the
    // profile.
    receive(SocketKey::ProfileTMoney, "9000000000000");
    receive(SocketKey::ProfileLevelUp, "12");
    EXPECT_EQ(profile().getTMoney(), 9000000000000);
    EXPECT_EQ(profile().getLevel(), 12);
    // The coin notification comes without a payload, so only its name is written. The level reward
    // has type 1, the new level 12 as its value, a delay of 0.5 and no texts.
    EXPECT_THAT(heard, ElementsAre("NotifySetTMoney", "NotifyShowRewardLayerDelay 1 12 0.5 []"));

    // Read as the C library reads a number, and held to the type's range.
    receive(SocketKey::ProfileTMoney, " 42coins");
    EXPECT_EQ(profile().getTMoney(), 42);
    receive(SocketKey::ProfileTMoney, "99999999999999999999");
    EXPECT_EQ(profile().getTMoney(), INT64_MAX);
    // Fits 64 bits but not an int, so the level must be limited to its own type and not merely cut
    // down to it.
    receive(SocketKey::ProfileLevelUp, "99999999999");
    EXPECT_EQ(profile().getLevel(), INT_MAX);
}

TEST_F(ProfileDataNews, KeysOfOtherClassesAndTheSilentOnesChangeNothing) {
    listen(SessionStatusDone);
    // The value would be a complete status under the right key. If one of these nine keys were
    // taken for it, the coins would become 5 and `SessionStatusDone` would be heard.
    for (int key : {0, 1, 4, 16, 20, 28, 67, 71, 198}) receive(SocketKey{key}, R"({"fetch_ok":1,"tmoney":5})");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(host.calls(), IsEmpty());
    EXPECT_EQ(profile().getTMoney(), 0);
}

TEST(ProfileDataVerifyName, EachLevelHasItsTitle) {
    EXPECT_EQ(ProfileData::getVerifyName(0), "一般會員");
    EXPECT_EQ(ProfileData::getVerifyName(1), "認證會員");
    EXPECT_EQ(ProfileData::getVerifyName(2), "金卡會員");
    EXPECT_EQ(ProfileData::getVerifyName(3), "紅卡會員");
    EXPECT_EQ(ProfileData::getVerifyName(4), "黑卡會員");
    // Levels above 4 fall back to the title of level 0.
    EXPECT_EQ(ProfileData::getVerifyName(5), "一般會員");
    EXPECT_EQ(ProfileData::getVerifyName(255), "一般會員");
}

}  // namespace
