/*
 * Plays the bonus table as a whole, with the test standing in for the server: button clicks
 * produce commands, which are read with takeSent, and socket messages fed in with receive or
 * arrive move the hand on. While cards turn or a result is shown the table is busy and later
 * messages stay queued, so many tests check the queue's length and wait for the show to end before
 * they look at the coins or the next state. Because of these holds the order of messages and waits
 * matters, and playToTheRiver keeps one such sequence for the tests that need a hand in progress.
 */
#include "casino/bonus/BonusCard.h"
#include "casino/bonus/BonusCardsLayer.h"
#include "casino/bonus/BonusChip.h"
#include "casino/bonus/BonusChipsLayer.h"
#include "casino/bonus/BonusLayer.h"
#include "casino/bonus/BonusPlayer.h"
#include "casino/bonus/BonusPlayersLayer.h"
#include "casino/bonus/BonusRaiseLayer.h"
#include "casino/bonus/BonusTableLayer.h"
#include "core/app/SceneTag.h"
#include "core/data/table/PlayerData.h"
#include "core/widgets/BvNumberLabel.h"
#include "lobby/LobbyDialogLayer.h"
#include "tests/casino/bonus/BonusTableFixture.h"
#include "tests/support/HostileValues.h"

using namespace morvo;
using enum SocketKey;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BonusLayerTest : public bonus_test::BonusTableTest {
protected:
    // The number the coin label is counting towards, not the one it shows in mid-count. It can
    // differ from the player's record below while a payout is shown and the settled coins are
    // still queued.
    static Money shownCoins() { return bonus().getUserPlayer()->getCoinsLabel()->getTargetNumber(); }
    static Money ownRecordCoins() { return bonus().getUserPlayer()->getPlayerData()->getTMoney(); }

    /// The ante and the bonus pass answered, the hole cards A-K of spades, the flop bet and its cards, the turn
    /// checked and the river bet, as the server answers them; the coins start at 100,000.
    void playToTheRiver() {
        // The first click opens the chooser and the second sends its amount, here the untouched
        // minimum of 10,000. That is why the coins then go from 100,000 to 90,000.
        bonus().betClick();
        bonus().betClick();
        arrive({{BonusAnteDone, "10000"},
                {BonusMyMoney, "90000"},
                {BonusBetRange, "30000"},
                {BonusBetOpen, ""},
                {BonusCountdown, "15"}});
        // Declining the bonus is confirmed with a 0 and costs nothing, so the coins stay at
        // 90,000.
        bonus().passClick();
        arrive({{BonusBetDone, "0"}, {BonusMyMoney, "90000"}, {BonusMyCards, R"(["11","1K"])"}});
        // The hole cards hold the queue while they turn. Without the wait, the flop decision would
        // still be queued and the next click would meet the wrong state.
        wait(2);
        arrive({{BonusFlopDecision, ""}, {BonusCountdown, "15"}});
        bonus().betClick();
        // The flop bet is twice the ante: 90,000 - 20,000 = 70,000.
        arrive({{BonusFlopBet, ""}, {BonusMyMoney, "70000"}, {BonusFlopCards, R"(["21","3K","47"])"}});
        wait(1.5f);
        arrive({{BonusTurnDecision, ""}, {BonusCountdown, "15"}});
        bonus().passClick();
        // The turn message repeats the three flop cards and adds the fourth. The check is a 0, so
        // no coins message follows it.
        arrive({{BonusTurnBet, "0"}, {BonusTurnCard, R"(["21","3K","47","19"])"}});
        wait(1);
        arrive({{BonusRiverDecision, ""}, {BonusCountdown, "15"}});
        bonus().betClick();
        arrive({{BonusRiverBet, "10000"}, {BonusMyMoney, "60000"}});
    }

    // Builds the result message for one player. The two payouts are separate strings inside
    // reward, because the table counts them up one after the other. The pdt of 6 makes the hand a
    // full house, which is high enough for the ante to be paid.
    static std::string result(int win, Money anteSide, Money bonusSide) {
        return fmt::format(R"({{"players":[{{"win":{},"pdt":6,"reward":{{"reward":"{}","bonus":"{}"}},)"
                           R"("pcomb":["11","21","19","1K","3K"]}}],"fold":0,"commucards":["21","3K","47","19","4K"],)"
                           R"("bankercards":["2Q","35"],"bdt":1,"bcomb":["3K","4K","2Q","21","19"]}})",
                           win, anteSide, bonusSide);
    }
};

TEST_F(BonusLayerTest, TheTableAsksForTheCoinsAndTakesWhatWasQueuedBeforeItWasUp) {
    // The seat list arrives while no table exists, so it must wait in the queue until the scene
    // has been opened.
    receive(BonusPlayers, seats(100'000));
    openBonusTable();
    EXPECT_THAT(takeSent(), ElementsAre("get_camp_mood_list", "store_mood_backpack", "bonus_bring_in 100000"));
    ASSERT_NE(bonus().getUserPlayer(), nullptr) << "the seat list that came first seats the player";
    EXPECT_EQ(bonus().getUserPlayer()->getPlayerData()->getAccount(), kOwnAccount);
    EXPECT_EQ(data().getQueuedMessageCount(), 0u);
}

TEST_F(BonusLayerTest, TheAnteMayTakeAThirdOfTheCoinsUpToTheHighestBet) {
    // The third is rounded down to a multiple of 10,000: 95,000 / 3 is about 31,667 and becomes
    // 30,000, while 29,999 / 3 is below 10,000 and becomes 0. The two large amounts run into the
    // cap of 10,000,000.
    for (const auto& [coins, most] : std::vector<std::pair<Money, Money>>{
             {95'000, 30'000}, {300'000'000, 10'000'000}, {29'999, 0}, {1'000'000'000'000'000, 10'000'000}}) {
        seatAt(coins);
        EXPECT_EQ(bonus().getRaiseLayer()->getMaximum(), most) << coins;
        EXPECT_EQ(bonus().getRaiseLayer()->getMinimum(), 10'000) << coins;
    }
}

TEST_F(BonusLayerTest, EachButtonSendsTheChoiceOfItsState) {
    seatAt(100'000);
    takeSent();
    struct Case {
        BonusGameState state;
        bool bet;
        std::vector<std::string> sent;
    };
    // Betting in Ante and BonusBet is left to the next test, since there it opens the chooser
    // instead of sending. A pass on the ante sends the same bonus_flop 0 as a pass at the flop. In
    // Dealing, Folded and Result the clicks send nothing.
    const std::vector<Case> cases{
        {BonusGameState::Ante, false, {"bonus_flop 0"}},
        {BonusGameState::BonusBet, false, {"bonus_bonus 0"}},
        {BonusGameState::FlopDecision, true, {"bonus_flop 1"}},
        {BonusGameState::FlopDecision, false, {"bonus_flop 0"}},
        {BonusGameState::TurnDecision, true, {"bonus_turn 1"}},
        {BonusGameState::TurnDecision, false, {"bonus_turn 0"}},
        {BonusGameState::RiverDecision, true, {"bonus_river 1"}},
        {BonusGameState::RiverDecision, false, {"bonus_river 0"}},
        {BonusGameState::Dealing, true, {}},
        {BonusGameState::Folded, false, {}},
        {BonusGameState::Result, true, {}},
    };
    // The cases share one hand, so the fold made at the flop is still set after the later states,
    // and the check below the loop relies on that.
    for (const Case& test : cases) {
        bonus().setGameState(test.state);
        test.bet ? bonus().betClick() : bonus().passClick();
        EXPECT_EQ(takeSent(), test.sent) << static_cast<int>(test.state) << " " << test.bet;
    }
    EXPECT_TRUE(bonus().getHand().folded) << "a pass at the flop folds";
}

TEST_F(BonusLayerTest, TheAnteAndTheBonusBetOpenTheChooserAndSendItsAmount) {
    seatAt(100'000);
    takeSent();
    bonus().betClick();
    EXPECT_TRUE(bonus().getRaiseOpen());
    EXPECT_TRUE(bonus().getRaiseLayer()->isVisible());
    // One step of 10,000 on top of the minimum of 10,000 gives the 20,000 that the second click
    // sends.
    bonus().getRaiseLayer()->raiseBtnDownP3();
    bonus().betClick();
    EXPECT_THAT(takeSent(), ElementsAre("bonus_ante 20000"));
    EXPECT_FALSE(bonus().getRaiseLayer()->isVisible());
    EXPECT_FALSE(bonus().getTableLayer()->isBetEnabled());
}

TEST_F(BonusLayerTest, AWonHandPaysOnceAndTheNextHandBeginsAfterTheShow) {
    seatAt(100'000);
    playToTheRiver();
    // The result and the next hand's settled coins arrive together: the coins wait until the hand has been shown.
    arrive({{BonusResult, result(1, 80000, 250000)}, {BonusMyMoney, "390000"}, {BonusAnteOpen, ""}});
    // The result itself has been taken; the coins and the next ante are the two that wait.
    EXPECT_EQ(data().getQueuedMessageCount(), 2u);
    EXPECT_TRUE(bonus().getIsBusy());
    // The checks follow the show: after 5.8 seconds the bonus has been added to the 60,000 left
    // from the river, and after 8.6 the ante side as well. The sum is 390,000, exactly what the
    // queued coins message says, so the label does not jump when that message is finally taken.
    wait(5.8f);
    EXPECT_EQ(shownCoins(), 60'000 + 250'000) << "the bonus payout is counted first";
    wait(2.8f);
    EXPECT_EQ(shownCoins(), 60'000 + 250'000 + 80'000) << "the ante side adds to it";
    EXPECT_TRUE(bonus().getHand().antePays) << "a full house pays the ante";
    EXPECT_EQ(bonus().getHand().bonusOddsWon, 25) << "A-K of one suit";
    EXPECT_THAT(bonus().getTableLayer()->getNoticeText(), testing::HasSubstr("葫蘆(A)"));
    // Now the show is over and the queue has drained, so the record, which did not take part in
    // the counting, catches up with the label.
    wait(3.5f);
    EXPECT_EQ(data().getQueuedMessageCount(), 0u);
    EXPECT_EQ(ownRecordCoins(), 390'000);
    EXPECT_EQ(shownCoins(), 390'000);
    EXPECT_EQ(bonus().getGameState(), BonusGameState::Ante);
    EXPECT_TRUE(bonus().getTableLayer()->isPromptVisible()) << "the next ante is asked for";
    EXPECT_THAT(takeSent(), testing::Not(Contains("bonus_exit")));
}

TEST_F(BonusLayerTest, AnExpiredCountdownPasses) {
    // The player lets the flop's clock run out.
    seatAt(100'000);
    bonus().betClick();
    bonus().betClick();
    arrive({{BonusAnteDone, "10000"}, {BonusBetOpen, ""}, {BonusBetDone, "0"}, {BonusMyCards, R"(["2K","3Q"])"}});
    wait(2);
    // A countdown of 3 ends after 2.5 seconds, so 2.6 are enough. The sent list is emptied first,
    // which leaves the pass as its one entry.
    arrive({{BonusFlopDecision, ""}, {BonusCountdown, "3"}});
    takeSent();
    wait(2.6f);
    EXPECT_THAT(takeSent(), ElementsAre("bonus_flop 0")) << "the clock's end is the pass";
    EXPECT_EQ(bonus().getTableLayer()->getClock(), nullptr);
}

TEST_F(BonusLayerTest, AFoldThatTheServerDecidesFoldsAsThePlayersOwn) {
    seatAt(100'000);
    bonus().betClick();
    bonus().betClick();
    arrive({{BonusAnteDone, "10000"}, {BonusBetOpen, ""}, {BonusBetDone, "0"}, {BonusMyCards, R"(["2K","3Q"])"}});
    wait(2);
    arrive({{BonusFlopDecision, ""}, {BonusCountdown, "15"}});
    // The player is away: the server folds for him.
    arrive({{BonusResult, R"({"players":[{"win":-1}],"fold":1})"}, {BonusAnteOpen, ""}});
    EXPECT_TRUE(bonus().getHand().folded);
    EXPECT_EQ(bonus().getTableLayer()->getClock(), nullptr) << "his clock stops";
    EXPECT_FALSE(bonus().getTableLayer()->isBetEnabled());
    EXPECT_THAT(bonus().getBoardCards(), IsEmpty()) << "no flop is dealt";
    EXPECT_EQ(data().getQueuedMessageCount(), 1u) << "the next hand waits";
    // A folded hand is over after about four seconds, much sooner than one that is shown to the
    // end.
    wait(4.2f);
    EXPECT_EQ(data().getQueuedMessageCount(), 0u);
    EXPECT_FALSE(bonus().getHand().folded);
    EXPECT_EQ(bonus().getGameState(), BonusGameState::Ante);
}

TEST_F(BonusLayerTest, AResultThatDoesNotReadLetsTheNextHandCome) {
    seatAt(100'000);
    // Empty text, an array, JSON that is cut off and a bare null. The coins message behind each of
    // them shows that the queue is not held, and promptReady after the wait shows that the table
    // can ask for the next ante.
    for (const std::string_view bad : {"", "[1,2]", "{\"players\":", "null"}) {
        arrive({{BonusResult, std::string(bad)}, {BonusPlayerMoney, "7000 amy"}});
        EXPECT_EQ(data().getQueuedMessageCount(), 0u) << bad;
        EXPECT_FALSE(bonus().getIsBusy()) << bad;
        wait(3.5f);
        EXPECT_TRUE(bonus().getPromptReady()) << bad;
    }
}

TEST_F(BonusLayerTest, HeldMessagesLetThoseAlreadyQueuedThroughAndHoldTheLaterOnes) {
    seatAt(100'000);
    // All four arrive together. The cards start a hold, yet the two messages behind them are taken
    // in the same pass, so the state reaches FlopDecision at once.
    arrive({{BonusBetOpen, ""}, {BonusMyCards, R"(["11","1K"])"}, {BonusFlopDecision, ""}, {BonusFlopBet, ""}});
    EXPECT_EQ(bonus().getGameState(), BonusGameState::FlopDecision) << "taken in the same pass as the cards";
    // A short emoticon name is dropped, and what follows it is still taken.
    arrive({{BonusMood, "amy mood 1 0 mood"}, {BonusVipMood, "amy vmood 1 0 v"}, {BonusPlayerMoney, "7000 amy"}});
    EXPECT_EQ(data().getQueuedMessageCount(), 0u);
    // The same cards again, but the next message now comes in an arrive of its own and therefore
    // stays queued until they have turned. BonusBetOpen goes first because the cards hold the
    // queue only in their proper place in the hand.
    arrive({{BonusBetOpen, ""}, {BonusMyCards, R"(["11","1K"])"}});
    arrive({{BonusTurnDecision, ""}});
    EXPECT_EQ(data().getQueuedMessageCount(), 1u) << "a message after the pass waits for the cards to turn";
    wait(1.8f);
    EXPECT_EQ(data().getQueuedMessageCount(), 0u);
    EXPECT_EQ(bonus().getGameState(), BonusGameState::TurnDecision);
    // Out of their place, the cards hold nothing, since no turn of theirs would let the pump go on.
    arrive({{BonusMyCards, R"(["11","1K"])"}});
    EXPECT_FALSE(bonus().getIsBusy());
}

TEST_F(BonusLayerTest, TooFewCoinsForALaterStreetLeaveOnlyTheCheckAndPlaceNoBetThere) {
    // 30,000 just covers the ante of 10,000 and the flop bet of 20,000. With 0 left, the turn and
    // later the river can only be checked.
    seatAt(30'000);
    bonus().betClick();
    bonus().betClick();
    arrive({{BonusAnteDone, "10000"},
            {BonusMyMoney, "20000"},
            {BonusBetOpen, ""},
            {BonusBetDone, "0"},
            {BonusMyCards, R"(["2K","3Q"])"}});
    wait(2);
    arrive({{BonusFlopDecision, ""}, {BonusFlopBet, ""}, {BonusMyMoney, "0"}, {BonusFlopCards, R"(["21","3K"])"}});
    // Set as soon as the flop is dealt, before the turn's decision, so that the turn is treated as
    // not bet from the start.
    EXPECT_TRUE(bonus().getHand().noTurnBet);
    EXPECT_THAT(bonus().getBoardCards(), ElementsAre("21", "3K", "")) << "a missing card keeps its place";
    wait(1.5f);
    arrive({{BonusTurnDecision, ""}, {BonusCountdown, "15"}});
    EXPECT_FALSE(bonus().getTableLayer()->isBetEnabled());
    EXPECT_TRUE(bonus().getTableLayer()->isPassEnabled());
    bonus().passClick();
    EXPECT_THAT(takeSent(), Contains("bonus_turn 0"));
    arrive({{BonusTurnBet, "0"}, {BonusTurnCard, R"(["21","3K","47","19"])"}});
    EXPECT_TRUE(bonus().getHand().noRiverBet);
    // The fourth card belongs at index 3. It gets there although the flop came one card short,
    // because the flop keeps three places.
    EXPECT_EQ(bonus().getCardTypeAtIndex(3), "19");
}

TEST_F(BonusLayerTest, ANewHandBeginsOnlyWithThreeLowestBetsCountingThePayoutShown) {
    // The coins before the settlement are all bet: a lost hand leaves, a won one pays enough to stay.
    for (const auto& [win, leaves] : std::vector<std::pair<int, bool>>{{-1, true}, {1, false}}) {
        seatAt(100'000);
        playToTheRiver();
        receive(BonusMyMoney, "0");
        takeSent();
        listen(BonusBusydone);
        heard.clear();
        arrive({{BonusResult, result(win, win == 1 ? 30'000 : 0, 0)}});
        // Longer than the whole show of a result; the check of the coins comes at its end, and an
        // earlier look would find no bonus_exit.
        wait(12.5f);
        EXPECT_EQ(std::ranges::count(takeSent(), "bonus_exit"), leaves ? 1 : 0) << win;
        EXPECT_THAT(heard, Contains("NotifyBonusBusydone")) << "the pump goes on in both cases";
    }
}

TEST_F(BonusLayerTest, LeavingShowsWhyAndReturnsToTheLobby) {
    // The second number picks the alert. An unknown number or an empty value shows none, but the
    // table is left all the same.
    for (const auto& [value, alert] :
         std::vector<std::pair<std::string, std::string>>{{"0 1", "您擁有的德撲幣不足以繼續進行遊戲，即將返回大廳"},
                                                          {"0 2", "太久沒動作 返回大廳"},
                                                          {"0 9", ""},
                                                          {"", ""}}) {
        platform.alerts.clear();
        seatAt(100'000);
        takeSent();
        receive(BonusLeave, value);
        wait(support::kFrame);
        EXPECT_EQ(takeSent().front(), "toLobby") << value;
        EXPECT_EQ(runningSceneTag(), SceneTag::Lobby) << value;
        EXPECT_EQ(platform.alerts, alert.empty() ? std::vector<std::string>{} : std::vector<std::string>{alert});
    }
}

TEST_F(BonusLayerTest, ARefusedBringInIsAskedAgainThreeTimesAndThenTheTableIsLeft) {
    seatAt(100'000);
    takeSent();
    // The first three refusals are each answered with a new request, the fourth with the exit. A
    // bring-in that is accepted after that no longer keeps the player at the table: the exit is
    // sent again.
    for (int i = 0; i < 4; ++i) receive(BonusBringInResult, "0");
    EXPECT_THAT(takeSent(),
                ElementsAre("bonus_bring_in 100000", "bonus_bring_in 100000", "bonus_bring_in 100000", "bonus_exit"));
    receive(BonusBringInResult, "1");
    EXPECT_THAT(takeSent(), ElementsAre("bonus_exit"));
}

TEST_F(BonusLayerTest, TheBackKeyAsksBeforeLeavingAndALostSessionGoesToTheLogin) {
    seatAt(100'000);
    listen(ShowLobbyDialog);
    // The key opens the dialog; bonus_exit is sent after GameBackToLobby, the event posted next.
    bonusScene->keyBackClicked();
    EXPECT_THAT(heard, ElementsAre("NotifyShowLobbyDialog"));
    post(GameBackToLobby);
    EXPECT_THAT(takeSent(), Contains("bonus_exit"));
    for (const char* event : {"disconnect_logout", "reconnect_disconnect"}) {
        // Each event needs a table of its own, since the one before has already switched to the
        // login scene.
        seatAt(100'000);
        dynamic_cast<BonusScene&>(*bonusScene).notifySocketResult(event);
        wait(support::kFrame);
        EXPECT_EQ(runningSceneTag(), SceneTag::Login) << event;
    }
}

TEST_F(BonusLayerTest, HostileValuesOfEveryKeyNeitherCrashNorHoldTheTableForGood) {
    seatAt(100'000);
    // The loop walks the numeric values from BonusPlayers to BonusBringInResult, so a key added
    // between these two is covered without a change here, and one added outside them is not.
    for (int key = static_cast<int>(BonusPlayers); key <= static_cast<int>(BonusBringInResult); ++key) {
        // Leaving is its own test.
        if (SocketKey{key} == BonusLeave) continue;
        for (const std::string& value : support::hostileValues()) {
            receive(SocketKey{key}, value);
            // Longer than any hold: the hole cards' turn, or a result shown to the next hand.
            wait(SocketKey{key} == BonusResult ? 12.5f : 2);
            // Asserts rather than expects: a queue that is stuck would make each later value fail
            // as well and hide the one that caused it. The message gives the key and the first 40
            // characters of the value.
            ASSERT_EQ(data().getQueuedMessageCount(), 0u) << key << " " << value.substr(0, 40);
            ASSERT_FALSE(bonus().getIsBusy()) << key << " " << value.substr(0, 40);
        }
    }
    // Emoticons of made-up names have no files to play; that is all they may cause.
    platform.missing.clear();
}

TEST_F(BonusLayerTest, AtAFullTableNoSeatCardOrChipCoversAnother) {
    openBonusTable();
    // Five seats at once, the own account first, so that the layout is at its most crowded. The
    // ante and its countdown are then opened by hand, since seatAt, which would seat the player,
    // is not used here.
    receive(
        BonusPlayers,
        R"([{"userid":"me@home","nick":"me","tmoney":"100000"},{"userid":"bea","nick":"Bea","tmoney":"1"},)"
        R"({"userid":"cid","nick":"Cid","tmoney":"1"},{"userid":"dot","nick":"Dot","tmoney":"1"},{"userid":"eve","nick":"Eve","tmoney":"1"}])");
    receive(BonusAnteOpen);
    receive(BonusCountdown, "15");
    playToTheRiver();
    wait(1);
    auto box = [](const Node* node) { return node->getWorldBoundingBox(); };
    const BonusTableLayer& table = *bonus().getTableLayer();
    const BonusPlayersLayer& seats = *bonus().getPlayersLayer();
    ASSERT_EQ(seats.getPlayerCount(), 5);

    // The three front seats stand clear of the button row's texts.
    for (int seat = 0; seat < 3; ++seat) {
        const Rect frame = box(seats.getPlayerAtIndex(seat)->getBackground());
        EXPECT_FALSE(frame.intersects(box(table.getPassLabel()))) << "seat " << seat;
        EXPECT_FALSE(frame.intersects(box(table.getBetLabel()))) << "seat " << seat;
    }
    // The own hole cards leave the names of the own seat and of the one to its right readable.
    for (auto card : {BonusCardsLayer::PlayerCard1, BonusCardsLayer::PlayerCard2}) {
        const Rect face = box(bonus().getCardsLayer()->getCard(card)->getFace());
        for (int seat : {0, 2}) {
            EXPECT_FALSE(face.intersects(box(seats.getPlayerAtIndex(seat)->getNicknameLabel()))) << "seat " << seat;
        }
    }
    // Each bet lies on its own spot: the ante, the flop bet and the river bet (the turn was checked).
    const BonusChipsLayer& chips = *bonus().getChipsLayer();
    // Pairs a chip with the index of its spot in the table layer. Index 2 is passed over because
    // the turn was checked. The chip's own origin is taken to world space so that it can be
    // compared with the spot's box, which has a different parent.
    for (auto [chip, spot] :
         {std::pair{BonusChipsLayer::Ante, 0}, {BonusChipsLayer::Flop, 1}, {BonusChipsLayer::River, 3}}) {
        const Point at = chips.getChip(chip)->convertToWorldSpace({});
        EXPECT_TRUE(box(table.getSpot(static_cast<std::size_t>(spot))->getBackground()).contains(at))
            << "chip " << chip;
    }
}

TEST_F(BonusLayerTest, HandNamesReadTheirRanksFromTheFive) {
    EXPECT_EQ(BonusLayer::convertHandToText(4, "1T1J1Q1K11", true, false), "順子(10~A)獲勝");
    // Four cards are enough for two pairs, since both ranks are found among them. Type 12 below
    // has no name and leaves the brackets empty, though the cards are readable.
    EXPECT_EQ(BonusLayer::convertHandToText(2, "1K2K3545", false, false), "兩對(K,5)");
    EXPECT_EQ(BonusLayer::convertHandToText(12, "1K2K3545", true, false), "()獲勝");
}

}  // namespace
