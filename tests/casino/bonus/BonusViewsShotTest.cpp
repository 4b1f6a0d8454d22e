/*
 * Stages the bonus table's views by hand and takes pictures of a showdown, of the winning moment
 * and of the pay chart. No controller runs, so the test itself feeds the views the states and
 * values of a hand, in the order of play. The waits before the shots pick the moment of the
 * running animations that the picture catches.
 */
#include "casino/bonus/BonusCard.h"
#include "casino/bonus/BonusCardsLayer.h"
#include "casino/bonus/BonusChip.h"
#include "casino/bonus/BonusChipsLayer.h"
#include "casino/bonus/BonusCountDownLayer.h"
#include "casino/bonus/BonusPlayer.h"
#include "casino/bonus/BonusPlayersLayer.h"
#include "casino/bonus/BonusRateLayer.h"
#include "core/data/DataModal.h"
#include "core/data/table/PlayerData.h"
#include "core/pagestack/PageStackScene.h"
#include "core/toolbox/Screen.h"
#include "tests/support/ScreenShotTest.h"

using namespace morvo;

namespace {

/// The bonus table's cards, chips, seats and pay chart over the package's own pictures, without the controller.
class BonusViewsShotTest : public support::PageShotTest {
protected:
    void SetUp() override {
        PageShotTest::SetUp();
        // Loaded before any view is built, since the cards, chips and seats take their frames from
        // these sheets.
        for (const char* sheet : {"game/bonus.plist", "game/cards.plist"}) SpriteSheet::keepLoaded(sheet);
        openStack();
        view = Layer::create();
        stack->addChild(view, visibleOrigin());
        view->addChild(Sprite::create("background/table_red.png"), screenCenter());
    }

    void TearDown() override {
        view = nullptr;
        records.clear();
        PageShotTest::TearDown();
    }

    PlayerData* record(std::string_view nickname, Money coins) {
        Ref<PlayerData> made = records.emplace_back(PlayerData::create());
        // The nickname doubles as the account, so names within a test should differ.
        made->setAccount(nickname);
        made->setNickname(nickname);
        made->setTMoney(coins);
        return made.get();
    }

    Ref<Layer> view;
    std::vector<Ref<PlayerData>> records;
};

TEST_P(BonusViewsShotTest, AHandAtItsShowdown) {
    Ref<BonusPlayersLayer> seats = BonusPlayersLayer::create();
    view->addChild(seats, 2);
    // The first name added becomes the own seat, which `getUserPlayer` returns further down. The
    // names and amounts vary in length and script to show how the labels cope.
    for (const auto& [name, coins] : std::vector<std::pair<const char*, Money>>{{"我自己", 286'500},
                                                                                {"Alexandra the Great", 1'250'000},
                                                                                {"Bo", 30'000},
                                                                                {"陳小明", 9'870'000},
                                                                                {"Dee", 45'000}})
        seats->addPlayer(record(name, coins));
    seats->getPlayerAtIndex(2)->startClock(10);

    Ref<BonusCardsLayer> cards = BonusCardsLayer::create();
    view->addChild(cards, 3);
    // One code for each place, in the order of `BonusCardsLayer::Card`; the list must be at least
    // `kCards` long, as the loop indexes it unchecked.
    const std::vector<const char*> codes{"1K", "11", "29", "32", "1Q", "1J", "47", "1T", "23"};
    for (int which = 0; which < BonusCardsLayer::kCards; ++which) {
        BonusCard& card = *cards->getCard(static_cast<BonusCardsLayer::Card>(which));
        card.setCardType(codes[static_cast<std::size_t>(which)]);
        // The cards are put straight on their places and turned over, with no dealing to wait for.
        card.setPosition(BonusCardsLayer::cardPlace(static_cast<BonusCardsLayer::Card>(which)));
        card.setVisible(true);
        card.flipCardFront();
    }

    Ref<BonusChipsLayer> chips = BonusChipsLayer::create();
    view->addChild(chips, 4);
    BonusHand hand{.anteBet = 10'000, .bonusBet = 10'000, .antePays = true, .resultWin = 1, .bonusOddsWon = 25};
    // Each betting state is passed in turn with the same hand, so the chips build up street by
    // street instead of appearing from the showdown alone.
    for (BonusGameState state : {BonusGameState::Ante, BonusGameState::BonusBet, BonusGameState::FlopDecision,
                                 BonusGameState::TurnDecision, BonusGameState::RiverDecision}) {
        hand.gameState = state;
        chips->placeBet(hand);
    }
    // Gives the chips time to arrive before the showdown moves on.
    wait(0.7f);
    chips->setBonusProfit(240'000);
    hand.gameState = BonusGameState::Showdown;
    chips->placeBet(hand);
    BonusPlayer& own = *seats->getUserPlayer();
    // The same two codes as the first cards on the table, so the bonus words match the picture.
    own.setCardType("1K", "11");
    own.displayBonusWinAnime(25, 1);
    // Falls while the bonus words are readable, before they fade.
    wait(1.3f);
    shoot("bonus-showdown");

    hand.gameState = BonusGameState::Result;
    chips->placeBet(hand);
    // Five two-character codes run together: 1K, 1Q, 1J, 1T and 11, each of them among the cards
    // laid out above.
    cards->displayWinningCard("1K1Q1J1T11");
    own.displayWinAnime();
    seats->getUserPlayer()->displayEnterGameAnime();
    wait(1);
    shoot("bonus-winner");
}

TEST_P(BonusViewsShotTest, ThePayChart) {
    stack->addChild(BonusRateLayer::create(), 10);
    wait(0.2f);
    shoot("bonus-rate");
}

INSTANTIATE_TEST_SUITE_P(Screens, BonusViewsShotTest, support::kShotScreens, support::shotScreenName);

}  // namespace
