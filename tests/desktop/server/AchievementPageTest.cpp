/*
 * Drives the achievement page's commands for a guest: list a tab, count what can be claimed, and
 * claim a reward. A claim needs the achievement's id, which the tests look up by title in the
 * list, and its effect is checked in the answers, in a fresh list and in the stored coins. Refused
 * requests still get an answer, so each test can wait for one.
 */
#include "desktop/server/PlayerStore.h"
#include "tests/desktop/server/ServerFixture.h"

namespace server_test {
namespace {

using desktop::server::PlayerStore;

class AchievementPageTest : public ServerTest {
protected:
    // Every test starts with a guest signed in; the one about signed-out players has to restart
    // the server first.
    AchievementPageTest() {
        server().loginAsGuest();
        answers();
    }

    // The doubled braces are fmt's way to write single ones. A limit of 0 does not mean an empty
    // list: the first tab still returns its achievements.
    Json::Value list(int tab) {
        return valueOf(answersTo(fmt::format(R"(fetch_achievement_info {{"tab":{},"offset":0,"limit":0}})", tab)),
                       SocketKey::AchieveList);
    }

    /// The entry of the tab's list with that title.
    Json::Value entry(int tab, std::string_view title) {
        // The loop also passes over the head of the list. A missing "suc_title" reads as an empty
        // string, which matches none of the titles asked for.
        for (const Json::Value& entry : list(tab)) {
            if (entry["suc_title"].asString() == title) return entry;
        }
        // Marks the test as failed without stopping it. The null value returned then reads as 0 or
        // an empty string in the caller.
        ADD_FAILURE() << "no " << title << " in tab " << tab;
        return {};
    }

    // Opens its own PlayerStore on the server's folder, so it sees what was saved and not what the
    // server holds in memory. A player must have signed in before, as the result of lastPlayer is
    // dereferenced unchecked.
    std::int64_t coins() { return PlayerStore(folder()).lastPlayer()->coins; }
};

TEST_F(AchievementPageTest, TabsListTheirAchievementsWithProgressAndAnEmptyTabIsStillAnswered) {
    const Json::Value general = list(1);
    ASSERT_GE(general.size(), 2u);
    EXPECT_TRUE(general[0].isObject()) << "the head describes the list";
    // Starts at 1 because element 0 is the head, which is no achievement.
    for (Json::ArrayIndex i = 1; i < general.size(); ++i) EXPECT_EQ(general[i]["stype"].asInt(), 1);

    const Json::Value welcome = entry(1, "歡迎加入");
    EXPECT_EQ(welcome["complete"].asInt(), 1);
    EXPECT_EQ(welcome["get_bonus"].asInt(), 0);
    EXPECT_EQ(welcome["bonus1"].asString(), "2000");
    const Json::Value firstHand = entry(1, "初上牌桌");
    EXPECT_EQ(firstHand["complete"].asInt(), 0);
    EXPECT_EQ(firstHand["times"].asInt(), 0);
    EXPECT_EQ(firstHand["target_num"].asInt(), 1);

    // The daily tab has nothing; a tab that is none, or a request that does not read, gets the head alone.
    for (const std::string_view request : {R"({"tab":0})", R"({"tab":9})", R"({"tab":"1"})", "[1", ""}) {
        const Json::Value empty =
            valueOf(answersTo(fmt::format("fetch_achievement_info {}", request)), SocketKey::AchieveList);
        EXPECT_EQ(empty.size(), 1u) << request;
    }
}

TEST_F(AchievementPageTest, AClaimPaysOnceAndTheCountsFollow) {
    const Json::Value counts = valueOf(answersTo("fetch_achievement_tab_info"), SocketKey::AchieveCounts);
    ASSERT_EQ(counts.size(), 4u);
    // The index is the tab. The one claim open to a new guest is the welcome reward, so the count
    // is 1 here and 0 after the claim below.
    EXPECT_EQ(counts[1].asInt(), 1);
    const std::int64_t before = coins();
    const int id = entry(1, "歡迎加入")["sid"].asInt();

    const std::vector<Message> paid = answersTo(fmt::format(R"(patch_achievement_reward {{"id":{},"type":1}})", id));
    const Json::Value result = valueOf(paid, SocketKey::AchieveBonusResult);
    EXPECT_EQ(result["result"].asInt(), 1);
    EXPECT_EQ(result["id"].asInt(), id);
    EXPECT_EQ(result["success_alert"].asInt(), 0);
    EXPECT_EQ(coins(), before + 2000);
    // The same answer that confirms the claim also brings the new balance, and it must agree with
    // the stored one.
    EXPECT_EQ(valueOf(paid, SocketKey::ProfileTMoney).asInt64(), before + 2000);
    EXPECT_EQ(entry(1, "歡迎加入")["get_bonus"].asInt(), 1);
    EXPECT_EQ(valueOf(answersTo("fetch_achievement_tab_info"), SocketKey::AchieveCounts)[1].asInt(), 0);

    // Again, under another tab, one not complete, one paid at the table, or nothing that reads: refused, unpaid.
    const int firstHand = entry(1, "初上牌桌")["sid"].asInt();
    for (const std::string& request :
         {fmt::format(R"({{"id":{},"type":1}})", id), fmt::format(R"({{"id":{},"type":3}})", id),
          fmt::format(R"({{"id":{},"type":1}})", firstHand), std::string(R"({"id":999})"), std::string("nonsense")}) {
        const Json::Value refused =
            valueOf(answersTo("patch_achievement_reward " + request), SocketKey::AchieveBonusResult);
        EXPECT_EQ(refused["result"].asInt(), 0) << request;
    }
    // The balance is still up by one reward of 2000, so none of the five refused requests paid
    // anything.
    EXPECT_EQ(coins(), before + 2000);
}

TEST_F(AchievementPageTest, AClaimSurvivesARestart) {
    const int id = entry(1, "歡迎加入")["sid"].asInt();
    answersTo(fmt::format(R"(patch_achievement_reward {{"id":{},"type":1}})", id));
    // The guest signs in again on the new server, and the reward must still be marked as taken, or
    // it could be claimed once more.
    restart();
    server().loginAsGuest();
    answers();
    EXPECT_EQ(entry(1, "歡迎加入")["get_bonus"].asInt(), 1);
}

TEST_F(AchievementPageTest, ThePageIsForSignedInPlayersOnly) {
    // Drops the sign-in made by the constructor. Each command then gets a single ServerMessage in
    // place of its usual result.
    restart();
    for (const std::string_view command : {"fetch_achievement_tab_info", R"(fetch_achievement_info {"tab":1})",
                                           R"(patch_achievement_reward {"id":1,"type":1})"}) {
        EXPECT_THAT(keysOf(answersTo(command)), ::testing::ElementsAre(static_cast<int>(SocketKey::ServerMessage)))
            << command;
    }
}

}  // namespace
}  // namespace server_test
