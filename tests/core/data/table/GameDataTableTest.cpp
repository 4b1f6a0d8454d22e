/*
 * Checks the messages that set up a table: its type and turn time, blinds, bring-in limits and
 * room name, along with tips and friend requests. receive hands over a raw value, which is split
 * into tokens or read as JSON, and the tests read the fields back from data(), the notices from
 * heard and the queued messages from drainQueue. A value with too few tokens is dropped.
 */
#include "tests/core/data/table/GameDataFixture.h"

using namespace morvo;
using namespace gamedata_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using GameDataTable = GameDataTest;

TEST_F(GameDataTable, EnteringATableSetsItsTypeAndTurnTime) {
    listen(ToGame);
    receive(SocketKey::TableEnter, "15");
    EXPECT_THAT(heard, IsEmpty()) << "one token is dropped";

    struct Case {
        std::string_view value;
        int type;
    };
    // The second token picks the type: 1 is the VIP table and 4 the sit-and-go, while an unknown 7
    // or a token that is no number falls back to the basic table. The first token is the turn
    // time, 20 after the last row.
    for (const Case& row : {Case{"15 7", GameData::kBasicTable}, Case{"20 1", GameData::kVipTable},
                            Case{"20 4", GameData::kSitAndGo}, Case{"20 x", GameData::kBasicTable}}) {
        receive(SocketKey::TableEnter, row.value);
        EXPECT_EQ(data().getGameType(), row.type) << row.value;
    }
    EXPECT_FLOAT_EQ(data().getGameRoundTime(), 20);
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(GameDataTable, TheSitAndGoOpensWithTheTableOfItsType) {
    receive(SocketKey::TableEnter, "15 4");
    EXPECT_FALSE(data().getIsSNGopen());
    receive(SocketKey::TableInit, "");
    EXPECT_TRUE(data().getIsSNGopen());
    receive(SocketKey::Key143, "");
    EXPECT_FALSE(data().getIsSNGopen());

    receive(SocketKey::TableEnter, "15 0");
    receive(SocketKey::TableInit, "");
    EXPECT_FALSE(data().getIsSNGopen());
    // Entering the second table emptied the queue, so just the last TableInit is left.
    EXPECT_THAT(drainQueue(), ElementsAre("78 "));
}

TEST_F(GameDataTable, BlindsAndBringInLimitsAreSixtyFourBit) {
    receive(SocketKey::TableBlinds, "10 0 200");
    EXPECT_EQ(data().getGameBlind(), 0);
    EXPECT_THAT(drainQueue(), IsEmpty()) << "three tokens are dropped";

    // The tokens used are the first, third and fourth: blind 10, lowest bring-in 200, highest
    // 2000.
    receive(SocketKey::TableBlinds, "10 0 200 2000");
    EXPECT_EQ(data().getGameBlind(), 10);
    EXPECT_EQ(data().getMinBringIn(), 200);
    EXPECT_EQ(data().getMaxBringIn(), 2000);

    receive(SocketKey::TableBlinds, "5000000000 0 100000000000 900000000000");
    EXPECT_EQ(data().getGameBlind(), 5'000'000'000);
    EXPECT_EQ(data().getMinBringIn(), 100'000'000'000);
    EXPECT_EQ(data().getMaxBringIn(), 900'000'000'000);
    EXPECT_THAT(drainQueue(), ElementsAre("84 10 0 200 2000", "84 5000000000 0 100000000000 900000000000"));
}

TEST_F(GameDataTable, ABringInRequestGivesTheTimeAndTheProposal) {
    receive(SocketKey::TableBringInRequest, "0 5000");
    EXPECT_THAT(drainQueue(), IsEmpty());
    // The second token is the proposal and the third the time, which may have a fraction;
    // TableInit resets the proposal to 0.
    receive(SocketKey::TableBringInRequest, "0 6000000000 12.5");
    EXPECT_EQ(data().getDefaultBringIn(), 6'000'000'000);
    EXPECT_FLOAT_EQ(data().getGameBringInTime(), 12.5f);
    receive(SocketKey::TableInit, "");
    EXPECT_EQ(data().getDefaultBringIn(), 0);
    EXPECT_THAT(drainQueue(), ElementsAre("108 0 6000000000 12.5", "78 "));
}

TEST_F(GameDataTable, TheRoomTypeNameIsDecoded) {
    // The plus sign decodes to a space, as in form encoding.
    receive(SocketKey::TableRoomTypeName, R"({"room_type_name":"%E6%96%B0%E6%89%8B+%E5%8D%80"})");
    EXPECT_EQ(data().getGameRoomTypeName(), "新手 區");
    receive(SocketKey::TableRoomTypeName, R"(["not an object"])");
    EXPECT_EQ(data().getGameRoomTypeName(), "新手 區");
}

TEST_F(GameDataTable, TipsAndFriendRequests) {
    listenToText(SendTips);
    listenToText(AddFriendSuccess);
    listenToText(GameSimpleAlert);
    // An empty tip is not announced.
    receive(SocketKey::TableTips, "");
    receive(SocketKey::TableTips, "3 100 tips");
    receive(SocketKey::TableAddFriendResult, R"({"res":{"success":1,"target_userid":"amy"}})");
    // Success without an account raises neither a notice of success nor an alert.
    receive(SocketKey::TableAddFriendResult, R"({"res":{"success":"1","target_userid":""}})");
    receive(SocketKey::TableAddFriendResult, R"({"res":{"success":0,"msg":"已是好友"}})");
    receive(SocketKey::TableAddFriendResult, R"({"res":{}})");
    receive(SocketKey::TableAddFriendResult, R"({"res":"no"})");
    EXPECT_THAT(heard, ElementsAre("NotifySendTips 3 100 tips", "NotifyAddFriendSuccess amy",
                                   "NotifyGameSimpleAlert 已是好友", "NotifyGameSimpleAlert 加好友失敗，請稍候再試"));
}

}  // namespace
