/*
 * Plays whole hands on the blackjack page by feeding it server messages and calling its button
 * handlers, then checks the widgets, the bet, the dialogs and the lines sent back. Messages enter
 * through `arrive`, which hands them to the game data for the page to play one after another, so
 * most checks come after a `wait` that runs the frames of the animation. `takeSent` empties the
 * list of sent lines as it returns it, so each check covers just what was sent since the last call
 * or since `openPage`. A test that opens the page twice keeps its earlier `dialogs` and `heard`
 * entries unless it clears them.
 */
#include "casino/blackjack/BlackJackInfoLayer.h"
#include "casino/blackjack/BlackJackLedLayer.h"
#include "casino/blackjack/BlackJackNotifications.h"
#include "casino/blackjack/BlackJackOptionLayer.h"
#include "casino/blackjack/BlackJackPoker.h"
#include "casino/hub/VegasIntroLayer.h"
#include "core/widgets/BvNumberLabel.h"
#include "tests/casino/blackjack/BlackJackFixture.h"
#include "tests/support/ShownTexts.h"

using namespace morvo;
using enum SocketKey;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Adds two readings of the page to the fixture: the cards on the table and whether a new bet can
// be placed. Both look at `page` at the moment of the call, so they follow a second `openPage`.
class BlackJackLayerTest : public blackjack_test::BlackJackTest {
protected:
    // Collects the cards in the child order of the cards layer. After a full deal that is player,
    // dealer, player, dealer, so index 1 is the dealer's first card and index 3 his face-down one.
    // The cast is needed because the chip hint lies in the same layer and must not count as a
    // card.
    std::vector<BlackJackPoker*> cards() const {
        std::vector<BlackJackPoker*> found;
        for (const Ref<Node>& node : page->getCardsLayer()->getChildren()) {
            if (auto* card = dynamic_cast<BlackJackPoker*>(node.get())) found.push_back(card);
        }
        return found;
    }

    // The state alone is not enough: the deal button must be shown and enabled, and the lowest
    // chip of the current table must take taps. A reset that forgot one of them would leave this
    // false.
    bool betting() const {
        return page->getState() == BlackJackStateType::Betting && page->getDealButton()->isVisible() &&
               page->getDealButton()->isEnabled() && page->getChip(page->getIsBigTable(), 0)->isEnabled();
    }
};

// The limit belongs to the small table: 2,000,000 coins still open it, with a bet of 10,000, and
// one coin more opens the big table with 500,000.
TEST_F(BlackJackLayerTest, TheCoinsChooseTheTableAndItsEntryBet) {
    for (const auto& [coins, big, bet] : std::vector<std::tuple<Money, bool, Money>>{
             {2'000'000, false, 10'000}, {2'000'001, true, 500'000}, {20'000, false, 10'000}}) {
        openPage(coins);
        EXPECT_EQ(page->getIsBigTable(), big) << coins;
        EXPECT_EQ(page->getBet(), bet) << coins;
        EXPECT_EQ(page->getChip(big, 0)->isVisible(), true) << coins;
        EXPECT_EQ(page->getChip(!big, 0)->isVisible(), false) << coins;
        EXPECT_EQ(page->getOptionLayer()->getBigTableEntry()->isVisible(), !big) << "only the other table is offered";
        EXPECT_EQ(page->getMoneyLabel()->getTargetNumber(), coins);
    }
}

// Chip 1 adds 100,000, so 10,000 becomes 110,000. Passing the table's highest bet is cut to
// 500,000 without a dialog, while passing the player's coins is refused as a whole: with 50,000
// coins the same chip would need 110,000, so the bet stays at 10,000 and the dialog opens.
TEST_F(BlackJackLayerTest, ChipsRaiseTheBetUpToTheTablesHighestAndNeverPastTheCoins) {
    openPage(1'000'000);
    page->betClick(1);
    EXPECT_EQ(page->getBet(), 110'000);
    page->betClick(2);
    EXPECT_EQ(page->getBet(), 500'000) << "held at the small table's highest bet";
    page->betClick(0);
    EXPECT_EQ(page->getBet(), 500'000);
    EXPECT_THAT(dialogs, IsEmpty());

    openPage(50'000);
    page->betClick(1);
    EXPECT_EQ(page->getBet(), 10'000);
    EXPECT_THAT(dialogs, ElementsAre(LobbyDialogType::NotEnoughChipsToBet));
}

// With the bet at 0 the deal button is disabled, but `playClick` is also called directly, so the
// handler itself has to refuse the hand. The next chip removes the hint and brings back the full
// betting state.
TEST_F(BlackJackLayerTest, AClearedBetShowsTheChipHintUntilAChipIsTapped) {
    openPage(100'000);
    page->cleanClick();
    EXPECT_EQ(page->getBet(), 0);
    EXPECT_FALSE(page->getDealButton()->isEnabled());
    EXPECT_FALSE(page->getCardsLayer()->getChildren().empty()) << "the hint lies in the cards layer";
    page->playClick();
    EXPECT_THAT(takeSent(), IsEmpty()) << "no hand of nothing is dealt";
    page->betClick(0);
    EXPECT_TRUE(page->getCardsLayer()->getChildren().empty());
    EXPECT_TRUE(betting());
}

// Follows one hand through deal, hit, stand and reveal. A card message holds the card's code, the
// codes of the whole hand, the two totals and, for the dealer, a reveal flag. A second total of 0
// is not shown, so the dealer's [9,0] reads "9" while the player's [7,17] reads "7 / 17" in the
// wide box.
TEST_F(BlackJackLayerTest, AHandIsDealtDecidedAndShowsItsSoftTotal) {
    openPage(100'000);
    dealSoftSeventeen();
    EXPECT_THAT(takeSent(), ElementsAre("slot_machine 10 10000"));
    ASSERT_EQ(cards().size(), 4u);
    EXPECT_EQ(cards()[1]->getCardIndex(), 0) << "the dealer's first card";
    EXPECT_TRUE(cards()[3]->getColorCount().empty()) << "the dealer's second card lies face down";
    EXPECT_EQ(player().number->getString(), "7 / 17");
    EXPECT_TRUE(player().wideBox->isVisible());
    EXPECT_FALSE(player().box->isVisible());
    EXPECT_EQ(dealer().number->getString(), "9");
    EXPECT_TRUE(page->getDoubleButton()->isVisible()) << "the first decision may double";
    EXPECT_FALSE(page->getIsCanExit());

    // A hit locks the button until the next turn message, so a second tap cannot ask for another
    // card while the first is on its way. The 2 raises 7 / 17 to 9 / 19.
    page->hitClick();
    EXPECT_THAT(takeSent(), ElementsAre("slot10_hitP"));
    EXPECT_FALSE(page->getHitButton()->isEnabled());
    arrive({{BlackJackPlayerCard, R"(["42",["11","36","42"],[9,19]])"}, {BlackJackTurn, "1"}});
    wait(1);
    EXPECT_EQ(player().number->getString(), "9 / 19");
    EXPECT_FALSE(page->getDoubleButton()->isVisible()) << "a later decision may not double";
    EXPECT_TRUE(page->getHitButton()->isEnabled());

    page->standClick();
    EXPECT_THAT(takeSent(), ElementsAre("slot10_stand"));
    EXPECT_EQ(player().number->getString(), "19") << "standing keeps the larger total";
    EXPECT_TRUE(player().box->isVisible());

    // The flag "1" marks a reveal: the king goes onto the card that "[]" laid face down during the
    // deal, and 9 becomes 19.
    arrive({{BlackJackDealerCard, R"(["1K",["29","1K"],[19,0],"1"])"}});
    wait(1);
    EXPECT_EQ(cards()[3]->getColorCount(), "1K") << "the reveal turns the face-down card";
    EXPECT_EQ(dealer().number->getString(), "19");
}

// The 3 and 4 make 7, and the ace gives the totals 7 and 17. After a double the hand shows 17
// alone, as it does after a stand, and no further turn message is needed for that.
TEST_F(BlackJackLayerTest, ADoubledHandShowsItsLargerTotalAlone) {
    openPage(100'000);
    page->playClick();
    arrive({{BlackJackPlayerCard, R"(["23",["23"],[3,0]])"},
            {BlackJackDealerCard, R"(["29",["29"],[9,0],"0"])"},
            {BlackJackPlayerCard, R"(["34",["23","34"],[7,0]])"},
            {BlackJackDealerCard, "[]"},
            {BlackJackTurn, "1"}});
    wait(2);
    takeSent();
    page->doubleClick();
    EXPECT_THAT(takeSent(), ElementsAre("slot10_double"));
    EXPECT_TRUE(page->getWasDouble());
    EXPECT_EQ(page->getBet(), 10'000) << "the stored bet stays";
    arrive({{BlackJackPlayerCard, R"(["11",["23","34","11"],[7,17]])"}});
    wait(1);
    EXPECT_EQ(player().number->getString(), "17");
}

// The answer to a double is told by what comes next. A card confirms it, while another turn
// message refuses it, so `getWasDouble` must fall back to false; otherwise the next card would
// show "19" instead of "9 / 19".
TEST_F(BlackJackLayerTest, ARefusedDoubleLeavesTheHandToBePlayedOn) {
    openPage(100'000);
    dealSoftSeventeen();
    page->doubleClick();
    arrive({{BlackJackTurn, "1"}});
    EXPECT_FALSE(page->getWasDouble());
    EXPECT_TRUE(page->getHitButton()->isEnabled());
    arrive({{BlackJackPlayerCard, R"(["22",["11","36","22"],[9,19]])"}});
    wait(1);
    EXPECT_EQ(player().number->getString(), "9 / 19") << "both totals, as for any hit";
}

TEST_F(BlackJackLayerTest, TheRulesButtonOpensTheIntroPagesOfBlackjack) {
    openPage(100'000);
    page->openRateList();
    const VegasIntroLayer* intro = nullptr;
    for (const Ref<Node>& child : page->getChildren()) {
        if (const auto* found = dynamic_cast<const VegasIntroLayer*>(child.get())) intro = found;
    }
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->getType(), VegasIntroType::BlackJack);
}

// An ace and a king carry the totals 11 and 21, and the label shows 21 alone with the blackjack
// tag.
TEST_F(BlackJackLayerTest, TheSecondCardOfTwentyOneIsABlackJackAndABustTakesNoLostTag) {
    openPage(100'000);
    page->playClick();
    arrive({{BlackJackPlayerCard, R"(["11",["11"],[1,11]])"}, {BlackJackPlayerCard, R"(["1K",["11","1K"],[11,21]])"}});
    wait(2);
    EXPECT_TRUE(player().blackJackTag->isVisible());
    EXPECT_EQ(player().number->getString(), "21");

    // The first post carries no parameter and must not disturb the ones after it. The leading flag
    // reads differently in the two notifications: in `BJScore` true means the player's hand, here
    // a bust with 22, while in `BJScoreLose` true puts the lost tag on the dealer.
    post(BJScore);
    post(BJScore, BJScoreParam::create(true, 22, 0, 2));
    post(BJScoreLose, BJScoreParam::create(false, 0, 0, 0));
    EXPECT_TRUE(player().bustTag->isVisible());
    EXPECT_FALSE(player().loseTag->isVisible());
    post(BJScoreLose, BJScoreParam::create(true, 0, 0, 0));
    EXPECT_TRUE(dealer().loseTag->isVisible()) << "the dealer lost without a bust";
}

// A loss has no payout to wait for, so the reward counts as back at once and the end of the show
// alone resets the page. The two waits fix that moment between 2.3 and 2.5 seconds after the
// result.
TEST_F(BlackJackLayerTest, ALostHandShowsNoAmountAsksForNothingAndResetsAfterItsShow) {
    openPage(100'000);
    dealSoftSeventeen();
    page->standClick();
    takeSent();
    arrive({{BlackJackResult, "lose 50000"}});
    EXPECT_TRUE(page->getIsBusy());
    EXPECT_FALSE(page->getMenu()->isTouchEnabled());
    EXPECT_THAT(support::shownTexts(*page->getEffectsLayer()), IsEmpty()) << "no amount";
    EXPECT_TRUE(page->getIsRewardBack()) << "no payout will come";
    wait(2.3f);
    EXPECT_FALSE(betting());
    wait(0.2f);
    EXPECT_TRUE(betting());
    EXPECT_TRUE(page->getMenu()->isTouchEnabled());
    EXPECT_TRUE(page->getEffectsLayer()->getChildren().empty());
    EXPECT_THAT(takeSent(), IsEmpty());
}

// A won hand ends when both the show is over and the reward has come, in either order. When the
// reward is late, betting opens as it arrives, with no further frame. `openPage` sets the coins
// back to 100,000 for the second round, so both end at 100,000 + 20,000 = 120,000.
TEST_F(BlackJackLayerTest, AWinAsksForItsRewardWhichEndsTheHandWhenItComesEarlyOrLate) {
    for (const bool early : {true, false}) {
        openPage(100'000);
        dealSoftSeventeen();
        page->standClick();
        takeSent();
        arrive({{BlackJackResult, "win 20000"}});
        EXPECT_THAT(takeSent(), ElementsAre("slot10_reward"));
        if (early) arrive({{BlackJackRewardBack, "1 20000"}});
        wait(2.5f);
        EXPECT_EQ(betting(), early) << early;
        if (!early) arrive({{BlackJackRewardBack, "1 20000"}});
        EXPECT_TRUE(betting()) << early;
        EXPECT_EQ(ownProfileCoins(), 120'000) << "the reward is added once";
        EXPECT_EQ(page->getMoneyLabel()->getTargetNumber(), 120'000);
    }
}

// A push ends after the usual show without a reward message arriving. The five-card win gets its
// reward together with the result, so only its longer show, between 3.2 and 3.4 seconds, can hold
// the page back.
TEST_F(BlackJackLayerTest, APushPostsNoResultTagAndTheBigWinsPlayLonger) {
    openPage(100'000);
    listen(BJScoreLose);
    dealSoftSeventeen();
    page->standClick();
    arrive({{BlackJackResult, "push 10000"}});
    EXPECT_THAT(heard, IsEmpty());
    wait(2.5f);
    EXPECT_TRUE(betting());

    dealSoftSeventeen();
    page->hitClick();
    takeSent();
    arrive({{BlackJackResult, "5dragon 40000"}, {BlackJackRewardBack, "1 40000"}});
    EXPECT_THAT(takeSent(), ElementsAre("slot10_reward"));
    EXPECT_THAT(heard, ElementsAre("NotifyBJScoreLose"));
    wait(3.2f);
    EXPECT_FALSE(betting());
    wait(0.2f);
    EXPECT_TRUE(betting());
}

TEST_F(BlackJackLayerTest, MalformedCardsAndResultsAreSkippedSoTheHandGoesOn) {
    openPage(100'000);
    page->playClick();
    // Each entry breaks another rule: text that is no JSON, a code missing from its own hand, a
    // hand that is no list, an object in place of the list, missing totals, a reveal with no
    // face-down card to turn, a result without an amount and an unknown result word. None may
    // leave the page busy, since messages behind it would then wait without end.
    for (const Message& bad : std::vector<Message>{{BlackJackPlayerCard, "not json"},
                                                   {BlackJackPlayerCard, R"(["",[""],[1,0]])"},
                                                   {BlackJackPlayerCard, R"(["11",["12"],[1,11]])"},
                                                   {BlackJackPlayerCard, R"(["11","11",[1,11]])"},
                                                   {BlackJackDealerCard, R"({"a":1})"},
                                                   {BlackJackDealerCard, R"(["29",["29"]])"},
                                                   {BlackJackDealerCard, R"(["29",["29"],[9,0],"1"])"},
                                                   {BlackJackResult, "win"},
                                                   {BlackJackResult, "jackpot 100"}}) {
        arrive({bad});
        EXPECT_FALSE(page->getIsBusy()) << bad.second;
    }
    arrive({{BlackJackTurn, "1"}});
    EXPECT_TRUE(page->getHitButton()->isEnabled()) << "the turn after them is played";
    EXPECT_TRUE(cards().empty());
}

TEST_F(BlackJackLayerTest, ARefusedDealGivesTheBetBack) {
    openPage(100'000);
    page->playClick();
    EXPECT_FALSE(betting());
    receive(SlotBetOff, "1");
    EXPECT_TRUE(betting());
    EXPECT_TRUE(page->getIsCanExit());
}

// A page that is about to disappear stops taking messages, and the game data keeps them. Showing
// it again plays the waiting card at once, without a frame in between.
TEST_F(BlackJackLayerTest, ACoveredPageLeavesItsMessagesQueuedUntilItShowsAgain) {
    openPage(100'000);
    page->playClick();
    page->viewWillDisappear();
    arrive({{BlackJackPlayerCard, R"(["11",["11"],[1,11]])"}});
    EXPECT_EQ(data().getQueuedMessageCount(), 1u);
    EXPECT_TRUE(cards().empty());
    page->viewDidAppear();
    EXPECT_EQ(data().getQueuedMessageCount(), 0u);
    EXPECT_EQ(cards().size(), 1u);
}

// The game data must not keep pointing at a page that is gone. In the second part the fixture's
// own reference has to be dropped too, as it would otherwise keep the detached page alive.
TEST_F(BlackJackLayerTest, APageThatLeavesTheStageOrDiesIsNoLongerTold) {
    openPage(100'000);
    EXPECT_EQ(data().getTarget(), page.get());
    page->removeFromParent();
    EXPECT_EQ(data().getTarget(), nullptr);

    openPage(100'000);
    data().setTarget(page.get());
    page->detachFromParent();
    page = nullptr;
    wait(support::kFrame);
    EXPECT_EQ(data().getTarget(), nullptr);
    receive(BlackJackTurn, "1");  // nothing is told of it any more
}

TEST_F(BlackJackLayerTest, SwitchingTablesMidHandEndsTheOldHandAndTheNewTableIsPlayable) {
    openPage(3'000'000);
    page->playClick();
    // The first card holds the pump; the rest of the deal waits behind it.
    arrive({{BlackJackPlayerCard, R"(["11",["11"],[1,11]])"},
            {BlackJackDealerCard, R"(["29",["29"],[9,0],"0"])"},
            {BlackJackPlayerCard, R"(["36",["11","36"],[7,17]])"},
            {BlackJackTurn, "1"}});
    takeSent();
    post(BJChangeToSmallTable);
    EXPECT_THAT(takeSent(), ElementsAre("slot10_leave"));
    EXPECT_FALSE(page->getIsBigTable());
    EXPECT_EQ(page->getBet(), 10'000);
    EXPECT_TRUE(page->getOptionLayer()->getBigTableEntry()->isVisible());
    // Two seconds are enough for a whole deal to play, so a leftover card or total of the old hand
    // would be visible by now.
    wait(2);
    EXPECT_TRUE(cards().empty()) << "nothing of the old deal comes to the new table";
    EXPECT_EQ(player().number->getString(), "0");
    EXPECT_EQ(data().getQueuedMessageCount(), 0u);
    EXPECT_TRUE(betting());
    page->playClick();
    EXPECT_THAT(takeSent(), ElementsAre("slot_machine 10 10000"));

    // A result show that is cut short leaves nothing behind either.
    arrive({{BlackJackResult, "win 20000"}});
    // The switch comes while the win is still on show and no reward ever arrives. Betting can
    // therefore open only because the switch drops the wait for the reward along with the show.
    post(BJChangeToBigTable);
    wait(4);
    EXPECT_TRUE(page->getEffectsLayer()->getChildren().empty());
    EXPECT_TRUE(betting());
}

// The big table opens with a bet of 500,000, which 300,000 coins cannot cover. The switch still
// happens, but with a bet of 0.
TEST_F(BlackJackLayerTest, TheBigTableWithTooFewCoinsClearsTheBet) {
    openPage(300'000);
    post(BJChangeToBigTable);
    EXPECT_TRUE(page->getIsBigTable());
    EXPECT_EQ(page->getBet(), 0);
    EXPECT_EQ(page->getState(), BlackJackStateType::Cleared);
    EXPECT_THAT(dialogs, IsEmpty()) << "the cleared bet is the whole answer; no message box comes with it";
}

TEST_F(BlackJackLayerTest, TheOptionMenuLeavesAtOnceBetweenHandsAndAsksDuringOne) {
    openPage(100'000);
    listen(BlackJackPopLayer);
    listen(BJChangeToBigTable);
    // This reference belongs to the first page. After the second `openPage` the menu has to be
    // fetched from the new page, as the code below does.
    BlackJackOptionLayer& menu = *page->getOptionLayer();
    page->optionClick();
    wait(0.5f);
    EXPECT_TRUE(menu.isVisible());
    menu.menuBackDown();
    EXPECT_THAT(heard, ElementsAre("NotifyBlackJackPopLayer"));
    EXPECT_THAT(takeSent(), ElementsAre("slot10_leave"));

    heard.clear();
    openPage(3'000'000);
    dealSoftSeventeen();
    page->optionClick();
    wait(0.5f);
    // During a hand both entries only open their question: neither the table change nor the
    // leaving is posted before the player answers.
    page->getOptionLayer()->menuReplaceToSmall();
    page->getOptionLayer()->menuBackDown();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(dialogs, ElementsAre(LobbyDialogType::BlackJackSmallTable, LobbyDialogType::LeaveBlackJack));
    wait(0.5f);
    EXPECT_FALSE(page->getOptionLayer()->isVisible());
    EXPECT_TRUE(page->getOptionButton()->isVisible()) << "the option button comes back";
}

// The wish to buy is remembered while the hand runs and is taken up by the reset, which is over
// 2.5 seconds after a lost result.
TEST_F(BlackJackLayerTest, BuyingChipsDuringAHandWaitsForTheReset) {
    openPage(100'000);
    dealSoftSeventeen();
    page->buyChipsClick();
    EXPECT_TRUE(page->getWillGoBuyMoney());
    page->standClick();
    arrive({{BlackJackResult, "lose 0"}});
    wait(2.5f);
    EXPECT_FALSE(page->getWillGoBuyMoney()) << "the top-up page opens half a second after the reset";
}

TEST_F(BlackJackLayerTest, TheBetDisplayShowsTenDigits) {
    openPage(100'000);
    // Digit 0 is the rightmost place, so the loop runs from the highest index down to build the
    // number as it is read. The decrement sits in the condition because the index is unsigned and
    // a test for `i >= 0` would never end. The shown figure is the seventh character of each
    // digit's name.
    const auto shown = [this] {
        std::string digits;
        for (std::size_t i = BlackJackLedLayer::kDigits; i-- > 0;) {
            digits += page->getLedLayer()->getDigit(i)->getName().substr(6, 1);
        }
        return digits;
    };
    post(BlackJackLed, "500000");
    EXPECT_EQ(shown(), "0000500000");
    post(BlackJackLed, "");
    EXPECT_EQ(shown(), "0000000000");
}

// Builds its page by hand because `openPage` switches the rules card off. The first page uses up
// the flag, so one created right after it has no card. The card is still there after 9.5 seconds
// and gone by 10.7.
TEST_F(BlackJackLayerTest, TheRulesCardShowsOnTheFirstVisitAndClosesByItself) {
    setCoins(100'000);
    data().setWillShowBJInfo(true);
    Ref<Scene> stage = Scene::create();
    director().replaceScene(stage);
    wait(support::kFrame);
    Ref<BlackJackLayer> first = BlackJackLayer::create();
    stage->addChild(first);
    ASSERT_NE(first->getInfoLayer(), nullptr);
    EXPECT_FALSE(BlackJackLayer::create()->getInfoLayer()) << "once a run";
    wait(9.5f);
    EXPECT_NE(first->getInfoLayer(), nullptr);
    wait(1.2f);
    EXPECT_EQ(first->getInfoLayer(), nullptr);
}

}  // namespace
