/*
 * Checks the table messages that end in an animation, a dialog or a list: gifts, event items,
 * achievements, owned motions, rewards and tournament ranks. receive runs the rule for a key,
 * listen records the notification it posts, and a formatter turns the object sent along into a
 * line of text to compare. Gifts and event items are announced just while a FakeTable exists, as
 * their positions are counted from the player's own seat.
 */
#include "core/data/compete/RacePrizeParam.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/table/GameAchieveParam.h"
#include "core/data/table/GameItemParam.h"
#include "core/data/table/PlayerData.h"
#include "core/data/table/RewardLayerParam.h"
#include "core/data/table/SuperMotionParam.h"
#include "tests/core/data/table/GameDataFixture.h"
#include "tests/support/RecordingHost.h"

using namespace morvo;
using namespace gamedata_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Writes icon, first number, ">" and second number, with " kept" for an item that is not worn: a
// box from 10 to 16 reads "box 10>16 kept".
std::string describeItem(const GameItemParam& item) {
    return fmt::format("{} {}>{}{}", item.getIcon(), item.getNum(), item.getNum2(), item.getNotWearOn() ? " kept" : "");
}

class GameDataTableEvents : public GameDataTest {
protected:
    support::RecordingHost host;
};

TEST_F(GameDataTableEvents, GiftsFlyBetweenDisplayPositions) {
    listen(GetGiftItem, describeItem);
    receive(SocketKey::TableGiftItem, "5 [6] rose");
    EXPECT_THAT(heard, IsEmpty()) << "no table, no gift";

    FakeTable table;
    // A display position is 10 plus the steps round the nine seats from the player's own, here
    // seat 3: 5 gives 12, 6 gives 13 and 2 gives 18. The receivers -1 and null are passed over.
    receive(SocketKey::TableGiftItem, "5 [6,-1,null,2] rose");
    receive(SocketKey::TableGiftPackage, "3 [0] box");
    receive(SocketKey::TableGiftItem, "5 {} rose");
    receive(SocketKey::TableGiftItem, "5 [6]");
    EXPECT_THAT(heard, ElementsAre("NotifyGetGiftItem rose 12>13", "NotifyGetGiftItem rose 12>18",
                                   "NotifyGetGiftItem box 10>16 kept"));
}

TEST_F(GameDataTableEvents, EventItemsNeedATableAndASerial) {
    listen(GetEventItem, describeItem);
    FakeTable table;
    table.myPos = 2;
    // The index in the list is the seat, counted from seat 2: cake at 0 stands at 10 + (0 - 2 + 9)
    // = 17, and tea at 4 stands at 12. The second number is the entry's own, and the serials "0"
    // and "" mean no item.
    receive(SocketKey::TableEventItem,
            R"([{"serial":"cake","number":3},{"serial":"0"},{"serial":""},null,{"serial":"tea","number":"1"}])");
    EXPECT_THAT(heard, ElementsAre("NotifyGetEventItem cake 17>3", "NotifyGetEventItem tea 12>1"));

    heard.clear();
    table.myPos = -1;
    receive(SocketKey::TableEventItem, R"([{"serial":"cake","number":3}])");
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(GameDataTableEvents, AchievementsWaitInTheirListUntilShown) {
    listen(GameAchieveDone);
    // The list may arrive percent-encoded: this one holds an entry named First, an empty object
    // and the number 1. The last two add nothing, so Second lands at index 1.
    receive(SocketKey::TableAchieveReached,
            "%5B%7B%22icon%22%3A%22%22%2C%22name_en%22%3A%22First%22%7D%2C%7B%7D%2C1%5D");
    receive(SocketKey::TableAchieveReached, R"([{"name_en":"Second"}])");
    receive(SocketKey::TableAchieveReached, R"({"name_en":"not a list"})");
    EXPECT_THAT(heard, ElementsAre("NotifyGameAchieveDone", "NotifyGameAchieveDone"));
    ASSERT_NE(data().getAchieveMsgByIndex(1), nullptr);
    EXPECT_EQ(data().getAchieveMsgByIndex(0)->getName(), "First");
    EXPECT_EQ(data().getAchieveMsgByIndex(2), nullptr);

    // Removing index 0 moves Second down to it; an index past the end is ignored.
    data().removeAchieveMsgByIndex(0);
    data().removeAchieveMsgByIndex(5);
    EXPECT_EQ(data().getAchieveMsgByIndex(0)->getName(), "Second");
    receive(SocketKey::TableEnter, "15 0");
    EXPECT_EQ(data().getAchieveMsgByIndex(0), nullptr) << "entering a table forgets them";
}

TEST_F(GameDataTableEvents, OwnedItemsAreThoseThatCanBeUsed) {
    listen(GetMotionList);
    const auto serials = [] {
        std::vector<std::string> list;
        for (const Ref<SuperMotionParam>& item : data().ownedMotions)
            list.push_back(fmt::format("{}x{}", item->getSerial(), item->getRemainCount()));
        return list;
    };
    receive(SocketKey::TableMotionList, R"([{"serial":"egg","count":3,"can_use":1},
        {"serial":"tomato","count":1,"can_use":0},{"serial":"kiss","count":"2","can_use":"1"},"x"])");
    EXPECT_THAT(serials(), ElementsAre("eggx3", "kissx2"));

    // A count replaces the stored one, 0 removes the item, and a serial that is not owned adds
    // nothing.
    receive(SocketKey::TableMotionCount, R"(["egg",5])");
    receive(SocketKey::TableMotionCount, R"(["kiss",0])");
    receive(SocketKey::TableMotionCount, R"(["nothing",1])");
    EXPECT_THAT(serials(), ElementsAre("eggx5"));

    // An empty list does not take the owned items away.
    receive(SocketKey::TableMotionList, "[]");
    receive(SocketKey::TableMotionCount, "[]");
    receive(SocketKey::TableMotionCount, "bad");
    EXPECT_THAT(serials(), ElementsAre("eggx5"));
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(GameDataTableEvents, DialogsAndRewards) {
    listen(ShowLobbyDialog, [](const LobbyDialogParam& dialog) {
        return fmt::format("{} {}", static_cast<int>(dialog.getDialogType()), dialog.getDialogString());
    });
    listen(ShowRewardLayerDelay, [](const RewardLayerParam& reward) {
        return fmt::format("{} {} {} {} {}", reward.showType, reward.name, reward.value, reward.unit, reward.delay);
    });
    receive(SocketKey::TableSitFailed2, "");
    // This reward comes out with show type 2, and its missing count reads as 1. Type "1" shows
    // nothing, and a reward without a type is treated like "0".
    receive(SocketKey::TableReward, R"({"show_type":"0","name":"%E9%87%91%E5%B9%A3","unit":"%E6%9E%9A"})");
    receive(SocketKey::TableReward, R"({"show_type":"1","name":"x"})");
    receive(SocketKey::TableReward, R"({"name":"y","count":"20"})");

    FakeTable table;
    // The unreadable notice still marks the room for replacement but opens no dialog.
    receive(SocketKey::TableMaintenance, "not json");
    EXPECT_TRUE(table.replacingRoom);
    receive(SocketKey::TableMaintenance, R"({"msg":"%E7%B6%AD%E8%AD%B7"})");
    EXPECT_THAT(heard, ElementsAre("NotifyShowLobbyDialog 24 ", "NotifyShowRewardLayerDelay 2 金幣 1 枚 0.5",
                                   "NotifyShowRewardLayerDelay 2 y 20  0.5", "NotifyShowLobbyDialog 25 維護"));
    EXPECT_THAT(drainQueue(), ElementsAre("136 "));
}

TEST_F(GameDataTableEvents, ATournamentRankComesWithItsPrize) {
    listen(ShowTournamentDialog, [](const RacePrizeParam& prize) {
        return fmt::format("{} {} {} {}", prize.getPrizeTitle(), prize.getPrizeTmoney(), prize.getPrizeName(),
                           prize.getPrizeDiamond());
    });
    receive(SocketKey::TableRaceRank, R"({"rank":3})");
    EXPECT_EQ(data().getGetRaceRank(), 3);
    receive(SocketKey::TableRaceRank, R"({"rank":2,"awards":[]})");
    receive(SocketKey::TableRaceRank, R"({"rank":1,"awards":[{"award_title":"冠軍","tmoney":"8000000000",
                                                          "award_name":"cup","diamond":5}]})");
    // An award that is not an object raises no dialog, so the notices end with the cup.
    receive(SocketKey::TableRaceRank, R"({"rank":1,"awards":["x"]})");
    EXPECT_THAT(heard, ElementsAre("NotifyShowTournamentDialog", "NotifyShowTournamentDialog 冠軍 8000000000 cup 5"));
}

}  // namespace
