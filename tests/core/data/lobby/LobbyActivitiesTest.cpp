/*
 * Checks how the lobby's activity list, its step-up ladder and the invitations are read from
 * socket texts, and which notifications each message posts. Every test listens to the same four
 * notifications from its start, so an empty heard means that none of them was posted. Messages in
 * a test act on the state left by earlier ones, and heard is cleared between steps to judge each
 * step alone.
 */
#include <gmock/gmock.h>

#include "core/data/lobby/InviteData.h"
#include "core/data/lobby/LobbyAction.h"
#include "tests/core/data/lobby/LobbyDataFixture.h"

using namespace morvo;
using namespace lobby_test;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LobbyActivitiesTest : public LobbyDataTest {
protected:
    static LobbyAction& action() { return *model().lobbyAction; }
    static InviteData& invite() { return *model().inviteData; }

    void SetUp() override {
        LobbyDataTest::SetUp();
        listen(ActionListDone);
        listen(ShowStepUp);
        listen(InviteMeDone);
        // The formatter puts the payload behind the name in heard, so a refusal and an acceptance
        // can be told apart.
        listen(InviteEnterDone, [](const Number& accepted) { return std::to_string(accepted.value); });
    }

    /// The entries as "name picture status".
    static std::vector<std::string> entries() {
        std::vector<std::string> listed;
        for (const Ref<LobbyActionListParam>& entry : action().getListArray()) {
            listed.push_back(
                fmt::format("{} {} {}", entry->getNameString(), entry->getPicNumber(), entry->getStatus()));
        }
        return listed;
    }
};

TEST_F(LobbyActivitiesTest, AnActivityWithALadderOnTheLobbysOwnShowPopsTheLadderUpBeforeTheList) {
    // The result array holds, in order, the active flag, the days in a row, the money, the start
    // and end times and the icon flag. The money comes as text and is still read as a number.
    action().processKeyValue(SocketKey::LobbyActionList,
                             R"({"show":"lobby_action",
                                 "daily":{"name":"Daily streak","status":2,"result":[1,4,"2500","09:00","23:00",1]}})");
    EXPECT_THAT(entries(), ElementsAre("Daily streak 1 2", "敬請期待 0 0"));
    // Both notifications come from the one message, and their order is part of the contract.
    EXPECT_THAT(heard, ElementsAre("NotifyShowStepUp", "NotifyActionListDone"));
    const LobbyStepUpParam& ladder = *action().getStepUpParam();
    EXPECT_EQ(ladder.getContiDays(), 4);
    EXPECT_EQ(ladder.getWinMoney(), 2500);
    EXPECT_EQ(ladder.getStartTime(), "09:00");
    EXPECT_EQ(ladder.getEndTime(), "23:00");
    EXPECT_EQ(ladder.getShowIcon(), 1);
}

TEST_F(LobbyActivitiesTest, ActivitiesComeInNameOrderAndTheLastLadderWins) {
    // Members are visited by key, so alpha, mid and zeta are listed in that order although zeta
    // was sent first. The members show, lobby_action, gone and n make no entry. The ladder of
    // alpha sets 2 days, then that of zeta overwrites it with 9.
    action().processKeyValue(SocketKey::LobbyActionList,
                             R"({"show":"other", "lobby_action":{"name":"skipped"}, "zeta":{"name":"Z","result":[0,9]},
                                 "alpha":{"name":"A","result":[1,2]}, "gone":null, "mid":{"name":"M"}, "n":5})");
    EXPECT_THAT(entries(), ElementsAre("A 1 0", "M 1 0", "Z 1 0", "敬請期待 0 0"));
    EXPECT_EQ(action().getStepUpParam()->getContiDays(), 9);
    EXPECT_THAT(heard, ElementsAre("NotifyActionListDone")) << "no ladder unless the list shows the lobby's own";

    heard.clear();
    // A ladder that comes in its own message is stored without any notification, even with its
    // active flag at 1.
    action().processKeyValue(SocketKey::LobbyStepUp, R"([1, 3])");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(action().getStepUpParam()->getContiDays(), 3);
}

TEST_F(LobbyActivitiesTest, AListThatIsAnArrayEmptiesTheListWithoutAClosingEntry) {
    action().processKeyValue(SocketKey::LobbyActionList, R"({"show":"x","a":{"name":"A"}})");
    heard.clear();
    // The array drops the old entries and is announced, but the closing entry is added only to a
    // list that came as an object.
    action().processKeyValue(SocketKey::LobbyActionList, R"([1])");
    EXPECT_THAT(entries(), IsEmpty());
    EXPECT_THAT(heard, ElementsAre("NotifyActionListDone"));

    heard.clear();
    for (const char* nothing : {"{}", "[]", "7"}) action().processKeyValue(SocketKey::LobbyActionList, nothing);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(LobbyActivitiesTest, AStepUpMessageReplacesTheWholeLadder) {
    // The largest signed 64-bit number must come through exactly, which a detour over a
    // floating-point value would not allow.
    action().processKeyValue(SocketKey::LobbyStepUp, R"([0, 5, "9223372036854775807", "a", "b", 1])");
    EXPECT_EQ(action().getStepUpParam()->getWinMoney(), 9223372036854775807);
    // Elements missing from a shorter array fall back to their defaults and do not keep old
    // values: the days go from 5 to 0 and the start time from "a" to empty.
    action().processKeyValue(SocketKey::LobbyStepUp, R"([0])");
    EXPECT_EQ(action().getStepUpParam()->getContiDays(), 0);
    EXPECT_EQ(action().getStepUpParam()->getStartTime(), "");
    action().processKeyValue(SocketKey::LobbyStepUp, R"({"0":1})");
    EXPECT_EQ(action().getStepUpParam()->getShowActive(), 0) << "only an array is a ladder";
}

TEST_F(LobbyActivitiesTest, AnInvitationIsShownOnlyWithARealCode) {
    // The order is code, message, enter-tap flag, people invited, people who can be invited, and
    // money.
    invite().processKeyValue(SocketKey::InviteMe, R"(["AB12", "Join me", 1, 3, 7, 500])");
    EXPECT_EQ(invite().getInviteCode(), "AB12");
    EXPECT_EQ(invite().getInviteMessage(), "Join me");
    EXPECT_TRUE(invite().getNeedShowEnterTap());
    EXPECT_EQ(invite().getInvitedPeople(), 3);
    EXPECT_EQ(invite().getCanInvitedCount(), 7);
    EXPECT_EQ(invite().getGetMoney(), 500);
    EXPECT_TRUE(invite().getNeedShowInvit());
    EXPECT_THAT(heard, ElementsAre("NotifyInviteMeDone"));

    heard.clear();
    // The code itself is stored, but "0" neither touches the show flag nor posts anything, so the
    // flag is still true from the message before.
    invite().processKeyValue(SocketKey::InviteMe, R"(["0", "x", 0, 0])");
    EXPECT_TRUE(invite().getNeedShowInvit()) << "code 0 keeps what was shown";
    EXPECT_EQ(invite().getInviteCode(), "0");
    EXPECT_THAT(heard, IsEmpty());

    // The code is real, but the array ends before the number of invited people. The flag falls to
    // false and nothing is posted.
    invite().processKeyValue(SocketKey::InviteMe, R"(["AB12", "x", 1])");
    EXPECT_FALSE(invite().getNeedShowInvit());
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(LobbyActivitiesTest, AnInvitationRewardIsAHundredAndElevenUntilTheServerSaysOtherwise) {
    EXPECT_EQ(invite().getGetMoney(), 111);
    EXPECT_FALSE(invite().getNeedShowInvit());
}

TEST_F(LobbyActivitiesTest, ACodeEntryIsAcceptedOnlyByALeadingOne) {
    // Eight replies give six notifications. The number 1 and the text "1" are accepted; [], [0],
    // [2, 1] and {} are refused. The last two are not complete JSON and post nothing at all.
    for (const char* reply : {"[1]", "[\"1\"]", "[]", "[0]", "[2, 1]", "{}", "[1", ""}) {
        invite().processKeyValue(SocketKey::InviteEnterResult, reply);
    }
    EXPECT_THAT(heard, ElementsAre("NotifyInviteEnterDone 1", "NotifyInviteEnterDone 1", "NotifyInviteEnterDone 0",
                                   "NotifyInviteEnterDone 0", "NotifyInviteEnterDone 0", "NotifyInviteEnterDone 0"));
}

TEST_F(LobbyActivitiesTest, ARestrictedAccountGetsNoActivitiesNorInvitations) {
    // The restriction has to be in place before the messages, which are otherwise well formed and
    // would each have an effect.
    makeBlackAccount();
    action().processKeyValue(SocketKey::LobbyActionList, R"({"show":"lobby_action","a":{"result":[1]}})");
    action().processKeyValue(SocketKey::LobbyStepUp, "[1, 5]");
    invite().processKeyValue(SocketKey::InviteMe, R"(["AB12", "x", 1, 1])");
    invite().processKeyValue(SocketKey::InviteEnterResult, "[1]");
    EXPECT_THAT(entries(), IsEmpty());
    EXPECT_EQ(action().getStepUpParam()->getContiDays(), 0);
    EXPECT_EQ(invite().getInviteCode(), "");
    EXPECT_THAT(heard, IsEmpty());
    // The messages are dropped silently, not reported as malformed.
    EXPECT_THAT(logLines, IsEmpty());
}

}  // namespace
