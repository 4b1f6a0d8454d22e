/*
 * Feeds JSON answers to CompeteData under its socket keys and checks the parsed tournaments,
 * levels and ranks, together with the notifications that follow. The fixture turns each post into
 * a line of text, so a test compares the whole log at once and an unexpected or missing post fails
 * it. State carries over between answers: a prize stores the rank that a later end-rank answer
 * relies on, and a level list supplies the fees used when joining. Several inputs are deliberately
 * of the wrong JSON type, to pin down what is skipped, zeroed or ignored.
 */
#include "core/data/compete/CompeteData.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/lobby/LobbyInfo.h"
#include "tests/core/data/shop/ShopDataFixture.h"

using namespace morvo;
using namespace shopdata_test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The array has four entries but yields three levels, because the bare 7 is skipped. Numbers
// appear both plain and quoted, and the larger ones exceed 32 bits. The last level lacks most
// fields and mixes award kinds.
constexpr std::string_view kThreeLevels = R"({"fee":[
    {"msg":"small","charge":100,"fee":1000,"available":1,"level":3,
     "awards":[{"tmoney":5000},{"tmoney":"3000"},{"tmoney":1000}]},
    {"msg":"big","charge":"2000000000000","fee":20000000000,"awards":[{"tmoney":9}]},
    7,
    {"msg":"odd","awards":["x",{"tmoney":2},{}]}]})";

class CompeteDataTest : public DataModalTest {
protected:
    // Listening starts after the base SetUp, which creates the engine and the data model. Payloads
    // are written out as text, so the expected logs below spell out the dialog type, prize, place
    // and texts.
    void SetUp() override {
        DataModalTest::SetUp();
        listen(GetCompeteDone);
        listen(GetSNGCompeteDone);
        listen(ShowLobbyDialog, [](const LobbyDialogParam& dialog) {
            return fmt::format("{} {}", static_cast<int>(dialog.getDialogType()), dialog.getDialogString());
        });
        listen(ShowSNGTournamentDialog, [](const RacePrizeParam& prize) {
            return fmt::format("{} coins, place {}", prize.getPrizeTmoney(), prize.getSngRank());
        });
        // The separator makes empty texts visible: seven texts always give six bars, even when
        // most of them are blank.
        listen(ShowSNGendRankDialog, [](const Array& texts) {
            std::vector<std::string> values;
            for (std::size_t i = 0; i < texts.items.size(); ++i) values.push_back(texts.textAt(i));
            return fmt::format("[{}]", fmt::join(values, "|"));
        });
    }

    static CompeteData& compete() { return *model().competeData; }
    static void receive(SocketKey key, std::string_view value) { compete().processKeyValue(key, value); }
};

TEST_F(CompeteDataTest, ATournamentListReplacesTheTournaments) {
    receive(SocketKey::CompeteTournamentList, R"([{"join_key":"old"}])");
    // Replaces the single "old" tournament with three: one detailed, one with each check passed,
    // and one empty object that shows the defaults.
    receive(SocketKey::CompeteTournamentList, R"([
        {"can_join":1,"gametype":258,"require_level":10,"require_diamond":"4",
         "require_diamond_class_ios":"%E9%91%BD","require_tmoney":50000000000,
         "require_check":{"level":1,"tmoney":0,"diamond":"1"},"bring_in":3000,"seat_fee":"200",
         "compete_time_info":["12%3A00","+~+","13:00"],"join_key":"k1",
         "reward_info":[{"tmoney":100,"diamond":1},{"tmoney":50},{},{"tmoney":1}]},
        {"require_check":{"level":1,"tmoney":1,"diamond":1,"diamond_class":1}},
        {}])");
    const auto& tournaments = compete().getTournamentArray();
    ASSERT_THAT(tournaments, SizeIs(3));
    const TournamentParam& first = *tournaments[0];
    EXPECT_EQ(first.getCanJoin(), 1);
    // The answer gives 258, which is 256 + 2, and 2 is what remains as the game type.
    EXPECT_EQ(first.getGameType(), 2);
    EXPECT_EQ(first.getRequireLevel(), 10);
    EXPECT_EQ(first.getRequireDiamond(), 4);
    EXPECT_EQ(first.getRequireDiamondClass(), "鑽");
    EXPECT_EQ(first.getRequireMoney(), 50000000000);
    // Each flag marks a requirement that is not met. Level and diamond are 1, tmoney is 0 and
    // diamond_class is absent, so a missing check counts like a failed one. With four checks at 1
    // the value is 0; with no require_check at all it is 15, the four bits together.
    EXPECT_EQ(first.getRequireCheck(), TournamentParam::kNoMoneyCheck | TournamentParam::kNoDiamondClassCheck);
    EXPECT_EQ(first.getBringIn(), 3000);
    EXPECT_EQ(first.getSeatFee(), 200);
    // The three pieces are URL-decoded and joined: %3A becomes a colon, and each plus sign around
    // the tilde becomes a space.
    EXPECT_EQ(first.getCompeteTime(), "12:00 ~ 13:00");
    EXPECT_EQ(first.getJoinKey(), "k1");
    // Four rewards are sent and three are kept. The empty third one holds its place with 0 coins
    // instead of letting the fourth move up.
    ASSERT_THAT(first.rewardInfo, SizeIs(3));
    EXPECT_EQ(first.rewardInfo[0].coins, 100);
    EXPECT_EQ(first.rewardInfo[0].diamonds, 1);
    EXPECT_EQ(first.rewardInfo[1].coins, 50);
    EXPECT_EQ(first.rewardInfo[2].coins, 0);
    EXPECT_EQ(tournaments[1]->getRequireCheck(), 0);
    EXPECT_EQ(tournaments[2]->getRequireCheck(), 15);

    // An empty list keeps the tournaments.
    receive(SocketKey::CompeteTournamentList, "[]");
    EXPECT_THAT(compete().getTournamentArray(), SizeIs(3));
    // Three answers give two posts, as the empty list is not announced.
    EXPECT_THAT(heard, ElementsAre("NotifyGetCompeteDone", "NotifyGetCompeteDone"));
}

TEST_F(CompeteDataTest, ASitAndGoListReplacesTheLevelsUnlessRefused) {
    // Stores a rank first, so that the later check for 0 proves that a new level list resets it.
    receive(SocketKey::CompeteSitAndGoPrize, R"({"sng_rank":5})");
    heard.clear();
    receive(SocketKey::CompeteSitAndGoList, kThreeLevels);
    const auto& levels = compete().getSNGTournamentArray();
    ASSERT_THAT(levels, SizeIs(3));
    EXPECT_EQ(levels[0]->getMsg(), "small");
    EXPECT_EQ(levels[0]->getCharge(), 100);
    EXPECT_EQ(levels[0]->getSeatFee(), 1000);
    EXPECT_EQ(levels[0]->getRequireCheck(), 1);
    EXPECT_EQ(levels[0]->getRequireLevel(), 3);
    EXPECT_EQ(levels[0]->getPrize1(), 5000);
    EXPECT_EQ(levels[0]->getPrize2(), 3000);
    EXPECT_EQ(levels[0]->getPrize3(), 1000);
    EXPECT_EQ(levels[1]->getCharge(), 2000000000000);
    EXPECT_EQ(levels[1]->getSeatFee(), 20000000000);
    EXPECT_EQ(levels[1]->getPrize2(), 0);
    // The award "x" is not an object, so the first prize is 0, yet it keeps its position and the 2
    // stays the second prize.
    EXPECT_EQ(levels[2]->getPrize1(), 0);
    EXPECT_EQ(levels[2]->getPrize2(), 2);
    EXPECT_EQ(compete().getSNGRank(), 0);

    // None of these four answers may touch the three levels: two carry error_msg, one has an
    // object for fee, and one is wrapped in an array. The second is the one that is heard, as
    // dialog 13 with its decoded message.
    receive(SocketKey::CompeteSitAndGoList, R"({"error_msg":"","fee":[]})");
    receive(SocketKey::CompeteSitAndGoList, R"({"error_msg":"%E6%9C%AA%E9%96%8B%E6%94%BE","fee":[]})");
    receive(SocketKey::CompeteSitAndGoList, R"({"fee":{"msg":"x"}})");
    receive(SocketKey::CompeteSitAndGoList, R"([{"fee":[]}])");
    EXPECT_THAT(compete().getSNGTournamentArray(), SizeIs(3));

    // Without error_msg an empty fee array does clear the levels and is announced, unlike an empty
    // tournament list.
    receive(SocketKey::CompeteSitAndGoList, R"({"fee":[]})");
    EXPECT_THAT(compete().getSNGTournamentArray(), IsEmpty());
    EXPECT_THAT(heard,
                ElementsAre("NotifyGetSNGCompeteDone", "NotifyShowLobbyDialog 13 未開放", "NotifyGetSNGCompeteDone"));
}

TEST_F(CompeteDataTest, APrizeIsPaidToTheFirstThreePlacesOnly) {
    receive(SocketKey::CompeteSitAndGoPrize, R"({"sng_rank":1,"awards":[{"tmoney":12345678901}]})");
    // A place within the first three whose award is not an object still gets its dialog, with 0
    // coins.
    receive(SocketKey::CompeteSitAndGoPrize, R"({"sng_rank":3,"awards":[5]})");
    // Place 4 is announced too, but the 100 coins in the answer are not credited to it.
    receive(SocketKey::CompeteSitAndGoPrize, R"({"sng_rank":4,"awards":[{"tmoney":100}]})");
    // An array instead of an object is ignored: the rank stays 4 and no fourth dialog is posted.
    receive(SocketKey::CompeteSitAndGoPrize, R"([4])");
    EXPECT_EQ(compete().getSNGRank(), 4);
    EXPECT_THAT(heard, ElementsAre("NotifyShowSNGTournamentDialog 12345678901 coins, place 1",
                                   "NotifyShowSNGTournamentDialog 0 coins, place 3",
                                   "NotifyShowSNGTournamentDialog 0 coins, place 4"));
}

TEST_F(CompeteDataTest, TheEndRankDialogIsForPlacesBelowTheFirstThreeAndAlwaysHasSevenTexts) {
    constexpr std::string_view kResult =
        R"({"ranking":["%E9%98%BF%E6%98%8E","bo",7],"awards":[{"tmoney":1234567},{"tmoney":"500"},{"tmoney":0}]})";
    // The end-rank answer carries no place of its own; the dialog depends on the rank from the
    // last prize. With rank 2 the result stays silent, with rank 3 it is shown.
    receive(SocketKey::CompeteSitAndGoPrize, R"({"sng_rank":2})");
    heard.clear();
    receive(SocketKey::CompeteSitAndGoEndRank, kResult);
    EXPECT_THAT(heard, IsEmpty());

    receive(SocketKey::CompeteSitAndGoPrize, R"({"sng_rank":3})");
    heard.clear();
    receive(SocketKey::CompeteSitAndGoEndRank, kResult);
    receive(SocketKey::CompeteSitAndGoEndRank, R"({"ranking":["a"],"awards":[{"tmoney":1000},"x"]})");
    receive(SocketKey::CompeteSitAndGoEndRank, R"({})");
    // The order is the rank, three names, then three amounts. A tmoney of 0 prints as $0, whereas
    // a missing or malformed award leaves an empty text, so the count stays at seven.
    EXPECT_THAT(heard,
                ElementsAre("NotifyShowSNGendRankDialog [3|阿明|bo|7|$1,234,567|$500|$0]",
                            "NotifyShowSNGendRankDialog [3|a|||$1,000||]", "NotifyShowSNGendRankDialog [3||||||]"));
}

TEST_F(CompeteDataTest, JoiningALevelSendsItsEntryFee) {
    LobbyInfo& lobby = *model().lobbyInfo;
    // With no levels loaded, joining leaves the lobby page untouched.
    compete().joinSNGbyIndex(0);
    EXPECT_EQ(lobby.getToLobbyOpenPage(), 0);

    receive(SocketKey::CompeteSitAndGoList, kThreeLevels);
    // Indexes past either end of the three levels send nothing and leave the join index at 0.
    compete().joinSNGbyIndex(5);
    compete().joinSNGbyIndex(-1);
    EXPECT_EQ(lobby.getToLobbyOpenPage(), CompeteData::kSitAndGoLobbyPage);
    EXPECT_EQ(compete().getSNGJoinIndex(), 0);
    EXPECT_THAT(host.sentLines(), IsEmpty());

    compete().joinSNGbyIndex(1);
    EXPECT_EQ(compete().getSNGJoinIndex(), 1);
    // The line carries the fee of the second level, not its charge of 2000000000000.
    EXPECT_THAT(host.sentLines(), ElementsAre("joinSitAndGoP 20000000000"));
}

}  // namespace
