/*
 * Checks how the table's nine cards are dealt, turned, marked as the winning five and swept away.
 * Each test starts an animation on the cards layer, runs the frames with `wait` and reads places,
 * faces, notifications and sounds. `takeSounds` returns the sounds since its last call, so the
 * tests call it first to drop those of their preparation.
 */
#include "casino/bonus/BonusCard.h"
#include "casino/bonus/BonusCardsLayer.h"
#include "tests/casino/bonus/BonusViewsFixture.h"

using namespace morvo;
using testing::ElementsAre;

namespace {

// Puts a fresh cards layer on the stack for each test and lets go of it before the base class
// tears the stage down.
class BonusCardsLayerTest : public bonus_test::BonusViewsTest {
protected:
    void SetUp() override {
        BonusViewsTest::SetUp();
        cards = BonusCardsLayer::create();
        stack->addChild(cards);
    }

    void TearDown() override {
        cards = nullptr;
        BonusViewsTest::TearDown();
    }

    BonusCard& card(BonusCardsLayer::Card which) const { return *cards->getCard(which); }

    Ref<BonusCardsLayer> cards;
};

// The release time grows by 0.25 seconds for each further card: 0.95 for one, 1.45 for three and
// 1.70 for four. `elapsed` restarts with each row because the heard text carries the time since
// the deal.
TEST_F(BonusCardsLayerTest, EachDealLetsThePumpGoOnWhenItsCardsTurn) {
    struct Row {
        BonusGameState state;
        std::vector<BonusCardsLayer::Card> dealt;
        const char* released;
    };
    for (const Row& row : {
             Row{BonusGameState::Dealing,
                 {BonusCardsLayer::PlayerCard1, BonusCardsLayer::PlayerCard2, BonusCardsLayer::DealerCard1,
                  BonusCardsLayer::DealerCard2},
                 "busydone 1.70"},
             Row{BonusGameState::FlopDecision,
                 {BonusCardsLayer::Flop1, BonusCardsLayer::Flop2, BonusCardsLayer::Flop3},
                 "busydone 1.45"},
             Row{BonusGameState::TurnDecision, {BonusCardsLayer::Turn}, "busydone 0.95"},
             Row{BonusGameState::RiverDecision, {BonusCardsLayer::River}, "busydone 0.95"},
         }) {
        heard.clear();
        elapsed = 0;
        cards->dealCard(row.state);
        wait(2);
        EXPECT_THAT(heard, ElementsAre(row.released)) << static_cast<int>(row.state);
        for (BonusCardsLayer::Card dealt : row.dealt) {
            EXPECT_TRUE(card(dealt).isVisible());
            EXPECT_EQ(card(dealt).getPosition(), BonusCardsLayer::cardPlace(dealt));
            // A card may end its flight after whole turns, so 360 degrees count as upright like 0.
            EXPECT_NEAR(std::fmod(card(dealt).getRotation(), 360.0f), 0, 0.01);
        }
    }
    // Without the controller's codes the cards have no face to show: they stay backs, and say so by nothing.
    EXPECT_FALSE(card(BonusCardsLayer::PlayerCard1).isFaceUp());
    EXPECT_EQ(card(BonusCardsLayer::PlayerCard1).getCardType(), "");
    // The dealer's cards wait for the reveal, which lets nothing go.
    heard.clear();
    cards->flipDealerCard();
    wait(1);
    EXPECT_TRUE(heard.empty());
    // The showdown deals no card, so it has nothing to release either.
    cards->dealCard(BonusGameState::Showdown);
    wait(2);
    EXPECT_TRUE(heard.empty());
}

TEST_F(BonusCardsLayerTest, ACardTurnsToItsFaceOnceAndClicksWhenAskedAgain) {
    BonusCard& own = card(BonusCardsLayer::PlayerCard1);
    own.setCardType("1K");
    own.flipCard(true);
    wait(0.7f);
    EXPECT_TRUE(own.isFaceUp());
    EXPECT_EQ(own.getFace()->getName(), "1K.png");
    EXPECT_FLOAT_EQ(own.getFace()->getScaleX(), 0.72f);
    takeSounds();
    // The card is already face up, so asking again only plays the click: the new code does not
    // replace the king on show.
    own.setCardType("2Q");
    own.flipCard(true);
    wait(0.7f);
    EXPECT_EQ(own.getFace()->getName(), "1K.png");
    EXPECT_THAT(takeSounds(), ElementsAre("turn_river.mp3"));
    own.flipCard(false);
    wait(0.7f);
    EXPECT_FALSE(own.isFaceUp());
    EXPECT_EQ(own.getFace()->getName(), "poker_back.png");
}

TEST_F(BonusCardsLayerTest, TheWinningFiveIsLiftedAndRingedAndTheRestGreyForThreeSeconds) {
    const std::vector<std::pair<BonusCardsLayer::Card, const char*>> codes{
        {BonusCardsLayer::PlayerCard1, "1K"}, {BonusCardsLayer::PlayerCard2, "11"},
        {BonusCardsLayer::DealerCard1, "29"}, {BonusCardsLayer::DealerCard2, "32"},
        {BonusCardsLayer::Flop1, "1Q"},       {BonusCardsLayer::Flop2, "1J"},
        {BonusCardsLayer::Flop3, "47"},       {BonusCardsLayer::Turn, "1T"},
        {BonusCardsLayer::River, "23"},
    };
    for (const auto& [which, code] : codes) {
        card(which).setCardType(code);
        card(which).setPosition(BonusCardsLayer::cardPlace(which));
    }
    cards->displayWinningCard("1K1Q1J1T11");
    wait(0.3f);
    for (const auto& [which, code] : codes) {
        // The five codes stand in one string, two characters each. A plain search works for these
        // cards because no pair that straddles two codes, such as "K1" or "T1", equals a code on
        // the table.
        const bool wins = std::string_view("1K1Q1J1T11").find(code) != std::string_view::npos;
        EXPECT_EQ(card(which).showsWinMark(), wins) << code;
        const float lift = card(which).getPosition().y - BonusCardsLayer::cardPlace(which).y;
        const bool own = which == BonusCardsLayer::PlayerCard1 || which == BonusCardsLayer::PlayerCard2;
        // The player's own winning cards move up by 5, those on the board down by 5.
        EXPECT_FLOAT_EQ(lift, wins ? (own ? 5 : -5) : 0) << code;
        EXPECT_EQ(card(which).getFace()->getColor(), wins ? kWhite : (Color{150, 150, 150})) << code;
    }
    wait(3);
    for (const auto& [which, code] : codes) {
        EXPECT_FALSE(card(which).showsWinMark()) << code;
        EXPECT_EQ(card(which).getFace()->getColor(), kWhite) << code;
    }
}

// The last text ends in half a code. Only the first flop card has been given a code, so it alone
// may be marked, and only when "1Q" is there in full.
TEST_F(BonusCardsLayerTest, AShortOrMissingFiveMarksNoCardWithoutACode) {
    card(BonusCardsLayer::Flop1).setCardType("1Q");
    for (const char* five : {"", "1Q", "1Q1"}) {
        cards->displayWinningCard(five);
        for (int which = 0; which < BonusCardsLayer::kCards; ++which) {
            const bool wins = which == BonusCardsLayer::Flop1 && std::string_view(five).starts_with("1Q");
            EXPECT_EQ(card(static_cast<BonusCardsLayer::Card>(which)).showsWinMark(), wins) << five << " " << which;
        }
        // Marks last three seconds, so this lets them run out before the next text is tried.
        wait(3.1f);
    }
}

// The checks follow the sweep in steps: after 0.85 seconds the hands are gathered at the middle,
// after 1.65 the flop card has reached the stack's height but is still visible, and after 2.2 all
// cards are hidden.
TEST_F(BonusCardsLayerTest, TheSweepTurnsGathersAndHidesTheCardsOnTheDiscardStack) {
    cards->dealCard(BonusGameState::Dealing);
    cards->dealCard(BonusGameState::FlopDecision);
    wait(2);
    takeSounds();
    cards->clearCard();
    wait(0.1f + 0.75f);
    const float middle = visibleSize().width / 2;
    EXPECT_NEAR(card(BonusCardsLayer::PlayerCard2).getPosition().x, middle, 0.01);
    EXPECT_NEAR(card(BonusCardsLayer::DealerCard1).getPosition().y, visibleSize().height * 0.9f, 0.01);
    wait(0.8f);
    EXPECT_NEAR(card(BonusCardsLayer::Flop2).getPosition().y, visibleSize().height * 0.55f, 0.01);
    EXPECT_TRUE(card(BonusCardsLayer::Flop2).isVisible());
    wait(0.55f);
    for (int which = 0; which < BonusCardsLayer::kCards; ++which)
        EXPECT_FALSE(card(static_cast<BonusCardsLayer::Card>(which)).isVisible()) << which;
    // Nine clicks as the cards turn down, one as they gather and one for each card that flies to the stack.
    const std::vector<std::string> sounds = takeSounds();
    // Only 4 + 3 = 7 cards were dealt, yet the sweep clicks nine times, as it runs over the turn
    // and river cards too.
    EXPECT_EQ(count(sounds, "turn_river.mp3"), 9);
    EXPECT_EQ(count(sounds, "flop.mp3"), 1 + 9);
}

}  // namespace
