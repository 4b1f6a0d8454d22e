/*
 * Feeds server messages to an open table and checks how its message pump, seats, dealer button and
 * dialogs respond. A message either lets the queue go on at once or holds it until a delay or a
 * call to busydone resumes it. The tests see this through a marker message that posts a recorded
 * notice: a marker sent behind another message shows whether that one held the queue. Other tests
 * post the notices that dialogs would post and compare the commands sent to the host.
 */
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/table/PlayerData.h"
#include "lobby/LobbyDialogLayer.h"
#include "table/chips/ChipsLayer.h"
#include "table/controls/ControlNotifications.h"
#include "table/controls/UILayer.h"
#include "table/seats/Player.h"
#include "table/seats/PlayersLayer.h"
#include "table/showdown/PreShowDownLayer.h"
#include "table/sitting/BringMoneyLayer.h"
#include "table/sitting/BuyInLayer.h"
#include "table/sitting/SitsLayer.h"
#include "tests/support/HostileValues.h"
#include "tests/table/scene/TableFixture.h"

using namespace morvo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Tests clear the heard list before the part they measure, since the markers and the ordered
// comparisons work on everything recorded since the last clear.
class GameLayerTest : public table_test::TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        // Without this the markers would go through unrecorded and markers() would stay at zero.
        listen(CloseReplace);
    }

    /// A message that the pump takes at once and that shows: key 82 naming the own account.
    static std::pair<SocketKey, std::string> marker() {
        return {SocketKey::Key082, std::string("0 ") + kOwnAccount.data()};
    }

    std::size_t markers() const { return static_cast<std::size_t>(std::ranges::count(heard, "NotifyCloseReplace")); }
};

TEST_F(GameLayerTest, MessagesThatArriveBeforeTheTableEntersWaitAndThenAllGoInOrder) {
    receive(SocketKey::TableEnter, "15 0");
    for (int i = 0; i < 9; ++i) receive(SocketKey::TableStopTimer);
    // Nine timer messages and this marker make the ten that are counted below; the entry message
    // itself is not among them.
    receive(marker().first, marker().second);
    Ref<Scene> scene = GameScene::scene();
    EXPECT_EQ(data().getQueuedMessageCount(), 10u) << "nothing is taken while the table is built";
    // Building the scene takes nothing from the queue. It is emptied within one frame once the
    // scene has become the running one.
    director().replaceScene(scene);
    wait(support::kFrame);
    EXPECT_EQ(data().getQueuedMessageCount(), 0u);
    EXPECT_EQ(markers(), 1u);
    EXPECT_FALSE(controller().getIsBusy());
}

TEST_F(GameLayerTest, AHeldMessageKeepsTheQueueUntilItsDelayResumesIt) {
    openTable();
    // A payout of a pot that the table has not got is passed over, but still holds the queue for its two seconds.
    burst({{SocketKey::TableShowdown, R"({"poolIndex":42,"winList":[{"pos":1}]})"}, marker(), marker()});
    EXPECT_TRUE(controller().getIsBusy());
    EXPECT_EQ(markers(), 0u);
    // Still inside the two seconds; the next wait takes the total to 2.1, just past them.
    wait(1.5f);
    EXPECT_EQ(markers(), 0u);
    wait(0.6f);
    EXPECT_EQ(markers(), 2u) << "the two that waited go one after the other";
    EXPECT_EQ(data().getQueuedMessageCount(), 0u);
}

TEST_F(GameLayerTest, MessagesQueuedBehindOneThatStopsAreNotStranded) {
    openTable();
    sitDown(3, 5);
    // From here on the recorded markers are those of the burst.
    heard.clear();
    burst({{SocketKey::TableSmallBlind, "5 50"},
           {SocketKey::TableBigBlind, "3 100"},
           marker(),
           {SocketKey::TableCall, "5 100"},
           {SocketKey::TableRaise, "3 200"},
           marker()});
    // Read without any wait, so none of the blinds, the call or the raise may hold the queue. The
    // marker in the middle and the one at the end have both been taken.
    EXPECT_EQ(markers(), 2u);
    EXPECT_EQ(data().getQueuedMessageCount(), 0u);
}

/// A heads-up hand between the own seat 3 and seat 5, checked down after the blinds, that the own player wins at the
/// showdown with 5100 chips.
std::vector<std::pair<SocketKey, std::string>> headsUpHand() {
    using enum SocketKey;
    using Message = std::pair<SocketKey, std::string>;
    // Both seats start with 5000. The blinds leave seat 5 with 4950 and seat 3 with 4900. The
    // amount of a call is the whole bet of the round, so "5 100" on top of the blind of 50 takes
    // another 50: both then have 4900 and the pot is 200.
    std::vector<Message> hand{{TableHandStart, "[3,5]"}, {TableSmallBlind, "5 50"},
                              {TableBigBlind, "3 100"},  {TableMyCards, "1121"},
                              {TableDealerSeat, "5"},    {TablePlayerTurn, "5 0 15 4950 50 200"},
                              {TableCall, "5 100"},      {TablePlayerTurn, "3 1 15 4900 0 200"},
                              {TableCheck, "3"},         {TablePots, "200 0 0 0 0 0 0 0 0"}};
    for (const Message& card :
         {Message{TableFlopCards, "314151"}, Message{TableTurnCard, "16"}, Message{TableRiverCard, "17"}}) {
        // Each street is its cards, a check by seat 5, a check by seat 3 and an unchanged pot, so
        // no chips move after the blinds and the call.
        hand.insert(hand.end(), {card, {TableCheck, "5"}, {TableCheck, "3"}, {TablePots, "200 0 0 0 0 0 0 0 0"}});
    }
    // The finish message lists the hole cards by seat, so the filled entries are at index 3 and
    // index 5 of nine. The payout adds the pot to the winner's stack: 4900 + 200 = 5100.
    hand.insert(hand.end(),
                {{TablePreShowdown, R"({"winList":[{"pos":3,"ct":3,"hole":"1121","cardlist":"1121314151"}],)"
                                    R"("lossList":[{"pos":5,"ct":0,"hole":"2K3Q"}]})"},
                 {TableHandFinish, R"([[],[],[],["11","21"],[],["2K","3Q"],[],[],[]])"},
                 {TableShowdown, R"({"poolIndex":0,"winList":[{"pos":3,"chip":200,"currchips":5100,)"
                                 R"("cardlist":"1121314151","ct":3}]})"}});
    return hand;
}

TEST_F(GameLayerTest, AHandInOneBurstEndsLikeTheSameHandDeliveredSlowly) {
    std::vector<std::vector<Money>> stacks;
    for (const bool burstAtOnce : {true, false}) {
        // Each pass gets a table of its own, so the second does not start from the stacks that the
        // first left behind.
        openTable();
        sitDown(3, 5);
        if (burstAtOnce) {
            burst(headsUpHand());
        } else {
            for (const auto& [key, value] : headsUpHand()) {
                receive(key, value);
                // Gives each message time to finish before the next, whereas in the burst the
                // later ones pile up behind the holds.
                wait(3);
            }
        }
        // Long enough for all the holds of the burst to run out one after another.
        wait(30);
        EXPECT_EQ(data().getQueuedMessageCount(), 0u) << burstAtOnce;
        EXPECT_FALSE(controller().getIsBusy()) << burstAtOnce;
        const PlayersLayer& players = *PlayersLayer::playersLayer();
        // Takes the chips drawn at the seats, so the comparison covers what a player would see at
        // the end of the hand.
        stacks.push_back({players.getOnePlayer(3)->getShownChips(), players.getOnePlayer(5)->getShownChips()});
    }
    EXPECT_THAT(stacks, ElementsAre(ElementsAre(5100, 4900), ElementsAre(5100, 4900)));
}

TEST_F(GameLayerTest, ShortOrMalformedValuesNeitherHoldNorCrash) {
    openTable();
    sitDown(3, 5);
    // The values are empty, cut off, of the wrong type, or name a seat outside 0 to 8, such as 9,
    // 12, 42, 77 and -4.
    const std::vector<std::pair<SocketKey, std::string>> hostile{
        {SocketKey::TableHandStart, ""},
        {SocketKey::TableHandStart, "[1,2"},
        {SocketKey::TableMyCards, "1A"},
        {SocketKey::TableFlopCards, "1A2B"},
        {SocketKey::TableTurnCard, ""},
        {SocketKey::TableRiverCard, "3"},
        {SocketKey::TableSmallBlind, "12 50"},
        {SocketKey::TableBigBlind, "-4 100"},
        {SocketKey::TableCall, "9 100"},
        {SocketKey::TableRaise, "x"},
        {SocketKey::TableCheck, "77"},
        {SocketKey::TablePlayerTurn, "42 1 15"},
        {SocketKey::TablePlayerTurn, "3"},
        {SocketKey::TableSeatStatuses, R"({"a":["plfold"]})"},
        {SocketKey::TableCurrentHand, "1 [\"x\"]"},
        {SocketKey::TablePreShowdown, "[]"},
        {SocketKey::TableDealerSeat, "-77"},
    };
    for (const auto& message : hostile) {
        heard.clear();
        // The marker follows at once and no time passes before the check, so even a short hold on
        // a bad value would fail here.
        burst({message, marker()});
        EXPECT_EQ(markers(), 1u) << static_cast<int>(message.first) << " " << message.second;
        EXPECT_FALSE(controller().getIsBusy()) << static_cast<int>(message.first) << " " << message.second;
    }
    // A real deal still holds until the cards have gone round.
    heard.clear();
    // Seat 11 does not exist, but seats 3 and 5 do, and a list with two real seats is still dealt.
    burst({{SocketKey::TableHandStart, "[3,5,11]"}, marker()});
    EXPECT_EQ(markers(), 0u);
    wait(5);
    EXPECT_EQ(markers(), 1u);
}

TEST_F(GameLayerTest, HostileValuesOfEveryKeyOfTheHandNeitherCrashNorHoldTheTableForGood) {
    openTable();
    sitDown(3, 5);
    // Walks the numeric range between the two keys, so a key added between them is covered without
    // touching the test.
    for (int key = static_cast<int>(SocketKey::TableWaitNextHand); key <= static_cast<int>(SocketKey::TablePreShowdown);
         ++key) {
        for (const std::string& value : support::hostileValues()) {
            receive(SocketKey{key}, value);
            // Longer than any hold: the deal, the showdown overlay, a payout.
            wait(5);
            // Asserts instead of expecting: once a value has stuck the queue, each later value
            // would fail as well and hide the one that did it.
            ASSERT_EQ(data().getQueuedMessageCount(), 0u) << key << " " << value.substr(0, 40);
            ASSERT_FALSE(controller().getIsBusy() || controller().getIsTurnBusy()) << key << " " << value.substr(0, 40);
        }
    }
    heard.clear();
    // An empty queue alone does not prove that the pump still runs; a marker that gets through
    // does.
    receive(marker().first, marker().second);
    EXPECT_EQ(markers(), 1u);
}

TEST_F(GameLayerTest, TheOwnSeatTurnsTheTableAndStaysItsBaseAfterStandingUp) {
    openTable();
    EXPECT_EQ(controller().getMyPos(), -1);
    EXPECT_EQ(controller().displayOf(5), 6) << "with no base seat s is drawn at s + 1";
    sitDown(3, 5);
    // With base seat 3 the place is the distance from it: 5 - 3 = 2.
    EXPECT_EQ(controller().displayOf(5), 2);
    receive(SocketKey::TableMySeat, "-1");
    EXPECT_EQ(controller().getMySeat(), -1);
    // Standing up clears the own seat but keeps the last one as the base, so nothing on the table
    // moves.
    EXPECT_EQ(controller().getLastSeat(), 3);
    EXPECT_EQ(controller().displayOf(5), 2);

    // Sitting down again turns the seats the shorter way round.
    PlayersLayer& players = *PlayersLayer::playersLayer();
    // From base 3 to seat 5 it is two steps one way and seven the other, so the table turns left
    // by two and the right count stays at zero.
    receive(SocketKey::TableMySeat, "5");
    EXPECT_EQ(players.getTurnLeftCountRefence(), 2);
    EXPECT_EQ(players.getTurnRightCountRefence(), 0);
    wait(2);
    receive(SocketKey::TableMySeat, "-1");
    // The base was still 5 after standing up, so going back to 3 is two steps the other way.
    receive(SocketKey::TableMySeat, "3");
    EXPECT_EQ(players.getTurnRightCountRefence(), 2);
    EXPECT_EQ(players.getTurnLeftCountRefence(), 0);
}

TEST_F(GameLayerTest, TheOwnSeatIsDrawnAtTheBottomOnEntryAndAtTheNextTableAfterAChange) {
    openTable();
    PlayersLayer& players = *PlayersLayer::playersLayer();
    const auto display = [&players](int seat) { return players.getOnePlayer(seat)->getDisplayPosition(); };
    sitDown(3, 5);
    EXPECT_EQ(display(3), 0);
    EXPECT_EQ(display(5), 2);

    // The new table seats the player on seat 7; the server empties the old seat first.
    controller().replaceProcess();
    receive(SocketKey::TableMySeat, "-1");
    sitDown(7, 1);
    EXPECT_EQ(controller().getMySeat(), 7);
    // The own seat 7 comes to 0, seat 8 to 1 and seat 0 to (0 - 7 + 9) % 9 = 2.
    for (int seat = 0; seat < 9; ++seat) EXPECT_EQ(display(seat), (seat - 7 + 9) % 9) << seat;
    EXPECT_FALSE(controller().getIsReplaceRoomFlag());
}

TEST_F(GameLayerTest, ASnapshotWaitsForTheOwnSeatOrIsReplayedAtOnce) {
    openTable();
    const std::string snapshot = R"(1 {"pot":[300,0,0,0,0,0,0,0,0],"spent":[0,0,0,0,0,50,0,0,0],"playing":[3,5],)"
                                 R"("public_card":["11","2K","3Q","-1","-1"],"first_param":"1213","dealer":5})";
    receive(SocketKey::TableCurrentHand, snapshot);
    EXPECT_TRUE(controller().getHasPendingCurrentPlaying());
    // Nothing of the snapshot is applied while it waits, the dealer included.
    EXPECT_EQ(controller().getDealerSeat(), -1);
    // Sitting down replays the stored snapshot and clears the pending flag; the dealer seat 5
    // below comes from it.
    sitDown(3, 5);
    EXPECT_FALSE(controller().getHasPendingCurrentPlaying());
    EXPECT_EQ(controller().getDealerSeat(), 5);
    EXPECT_TRUE(controller().getDealerButton()->isVisible());

    // Seated, the next snapshot is played at once; a dealer at no seat leaves the button where it is.
    receive(SocketKey::TableCurrentHand, R"(1 {"playing":[3],"dealer":12})");
    EXPECT_FALSE(controller().getHasPendingCurrentPlaying());
    EXPECT_EQ(controller().getDealerSeat(), 5);
    // A value with no snapshot behind its first number must neither be kept for later nor leave
    // the table busy.
    receive(SocketKey::TableCurrentHand, "1");
    EXPECT_FALSE(controller().getHasPendingCurrentPlaying());
    EXPECT_FALSE(controller().getIsBusy());
}

TEST_F(GameLayerTest, AWatcherWhoNeverSatSeesNoDealerButton) {
    openTable();
    // Seat 4 is a valid seat. It is the lack of any own seat, present or past, that leaves both
    // the stored dealer and the button as they were.
    receive(SocketKey::TableDealerSeat, "4");
    EXPECT_EQ(controller().getDealerSeat(), -1);
    EXPECT_FALSE(controller().getDealerButton()->isVisible());
}

TEST_F(GameLayerTest, ThePreShowdownHoldsBeforeItAsksForTheOverlay) {
    openTable();
    sitDown(3, 5);
    // An overlay that has nothing to show lets the table go on from inside the post.
    listener.observe(PreShowDone, [this](Text*) {
        heard.emplace_back(PreShowDone.name);
        controller().busydone();
    });
    burst({{SocketKey::TablePreShowdown, R"({"winList":[]})"}, marker()});
    EXPECT_THAT(heard, ElementsAre("NotifyCloseReplace")) << "with no board the overlay is not asked for";
    // Puts five board cards on the table, which is what the overlay needs before it is asked for.
    receive(SocketKey::TableCurrentHand, R"(1 {"playing":[3,5],"public_card":["11","2K","3Q","4J","1T"],"dealer":5})");
    heard.clear();
    burst({{SocketKey::TablePreShowdown, R"({"winList":[]})"}, marker()});
    // The order shows that the marker waited for the overlay's answer.
    EXPECT_THAT(heard, ElementsAre("NotifyPreShowDone", "NotifyCloseReplace"));
    EXPECT_FALSE(controller().getIsBusy());
}

TEST_F(GameLayerTest, AnOwnTurnThatCameWithTheEntryKeepsItsButtons) {
    openTable();
    // The seat, the seat list and the turn arrive with no time between them, as they do when a
    // player enters in the middle of his own turn.
    receive(SocketKey::TableMySeat, "3");
    receive(SocketKey::TableSeats, seatList(3, 5));
    receive(SocketKey::TablePlayerTurn, "3 1 15 5000 0 100");
    const MenuTags turn = UILayer::uiLayer()->getMenuC();
    // Either of the two menus counts as an own turn; what matters is that the same one is still up
    // half a second later, when the loading overlay has been removed.
    EXPECT_TRUE(turn == MenuTags::TurnCheck || turn == MenuTags::TurnCall) << static_cast<int>(turn);
    wait(0.5f);
    EXPECT_EQ(UILayer::uiLayer()->getMenuC(), turn);
    EXPECT_TRUE(controller().getRemovedLoadingView());
}

TEST_F(GameLayerTest, TheDialogsChoicesBecomeCommands) {
    openTable();
    listen(OpenSitLock);
    listen(GameStandUp);
    Ref<BuyInParam> buyIn = BuyInParam::create();
    buyIn->sitPos = 4;
    buyIn->amount = 2000;
    post(BuyInDone, buyIn);
    // The record's automatic flag is on unless switched off, so the amount is stored as the
    // automatic one; with the flag off the stored amount goes back to 0.
    EXPECT_EQ(data().getAutoBringInMoney(), 2000);
    buyIn->autoBuyIn = false;
    post(BuyInDone, buyIn);
    EXPECT_EQ(data().getAutoBringInMoney(), 0);
    // A post without a record must be accepted as well, here and for the bring-in below.
    post(BuyInDone);
    Ref<BringMoneyParam> bringIn = BringMoneyParam::create();
    bringIn->amount = 3000;
    post(BringInDone, bringIn);
    post(BringInDone);
    // Checks that both commands are among the sent lines, whatever else was sent and in whatever
    // order.
    EXPECT_THAT(host.sentLines(), testing::IsSupersetOf({"sit 4 2000", "bring_in 3000"}));
    EXPECT_TRUE(controller().getWasClickSit());
    // Three sit-lock notices match the three buy-in posts, the empty one included. The stand-up
    // notice comes after them, from the bring-in posts.
    EXPECT_THAT(heard, ElementsAre("NotifyOpenSitLock", "NotifyOpenSitLock", "NotifyOpenSitLock", "NotifyGameStandUp"));
}

TEST_F(GameLayerTest, ABringInRequestBringsTheAutomaticAmountOnlyWhileTheCoinsExceedIt) {
    openTable();
    sitDown(3, 5);
    listen(ShowBringMoneyLayer);
    data().setAutoBringInMoney(2000);
    // Drops the lines of the entry and the sitting down, so the bring-in has to be the one command
    // sent.
    host.clear();
    receive(SocketKey::TableBringInRequest, "3 2000 15");
    EXPECT_THAT(host.sentLines(), ElementsAre("bring_in 2000"));
    // More than the player's coins allow, so no command goes out by itself and the dialog is asked
    // for.
    data().setAutoBringInMoney(100'000);
    receive(SocketKey::TableBringInRequest, "3 2000 15");
    EXPECT_THAT(heard, ElementsAre("NotifyShowBringMoneyLayer")) << "all the coins: the player chooses";
    receive(SocketKey::TableNeedMoney, "3");
    receive(SocketKey::TableBringInRequest, "3 2000 15");
    // The list still has its single entry: the last request neither opened a second dialog nor was
    // answered in another way that shows here.
    EXPECT_THAT(heard, ElementsAre("NotifyShowBringMoneyLayer")) << "after the lack of chips, no more requests";
}

TEST_F(GameLayerTest, StandingUpAfterPressingStandShowsNoDialogButAnIdlePlayerIsToldOnce) {
    openTable();
    sitDown(3, 5);
    std::vector<int> dialogs;
    listener.observe(ShowLobbyDialog, [&dialogs](LobbyDialogParam* param) {
        if (param) dialogs.push_back(static_cast<int>(param->getDialogType()));
    });
    // The flag explains one stand-up and is used up by it, which is why the later message for the
    // same seat does bring a dialog.
    controller().setWasClickStand(true);
    receive(SocketKey::TableStandUp, "3");
    EXPECT_THAT(dialogs, IsEmpty());
    EXPECT_FALSE(controller().getWasClickStand());
    // Another player's stand-up; it adds nothing to the list.
    receive(SocketKey::TableStandUp, "5");
    receive(SocketKey::TableStandUp, "3");
    receive(SocketKey::TableStandUp, "3");
    EXPECT_THAT(dialogs, ElementsAre(22));
    EXPECT_FALSE(controller().getIsBusy());
}

TEST_F(GameLayerTest, EachAccountCountsItsFirstFinishedHandsOnce) {
    openTable();
    // One hand more than the counter holds: the sixth still sends the general event but leaves the
    // stored count at 5.
    for (int hand = 0; hand < 6; ++hand) post(GameSuccess);
    EXPECT_EQ(settings().getInt("playedCounter_me_at_home"), 5);
    const auto count = [this](std::string_view event) { return std::ranges::count(platform.events, event); };
    EXPECT_EQ(count("gamesuccess"), 6);
    EXPECT_EQ(count("played2Round"), 1);
    EXPECT_EQ(count("played3Round"), 1);
    EXPECT_EQ(count("played4Round"), 1);
    // The counter reaches 5 without an event of its own; the round events end with the fourth
    // hand.
    EXPECT_EQ(count("played5Round"), 0);
}

}  // namespace
