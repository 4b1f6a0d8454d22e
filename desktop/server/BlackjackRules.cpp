/*
 * Scores blackjack hands and decides how they end and what they pay, from the cards alone and
 * without state. blackjackTotals is the base on which the natural, bonus, dealer and settling
 * rules build. During play a caller asks bonusHand about the player's cards and dealerDraws before
 * each further card of the dealer's; settle then compares the finished hands, and the outcome goes
 * to blackjackPayout and outcomeWord.
 */
#include "desktop/server/BlackjackRules.h"

#include <algorithm>
#include <array>

namespace desktop::server {
namespace {

constexpr int kBlackjack = 21;
constexpr int kDealerStands = 17;
constexpr int kSoftAce = 10;
constexpr std::size_t kFiveCards = 5;

int pointsOf(Card card) {
    // The ace has the highest rank, so it must be caught before min would make it 10.
    if (card.rank == kAce) return 1;
    return std::min(card.rank, 10);
}

}  // namespace

BlackjackTotals blackjackTotals(std::span<const Card> cards) {
    BlackjackTotals totals;
    bool ace = false;
    for (const Card card : cards) {
        totals.hard += pointsOf(card);
        ace = ace || card.rank == kAce;
    }
    // One ace at most counts 11, as two would make 22. Ace and 6 give hard 7 and soft 17; a 9 on
    // top makes hard 16, and soft stays 0 because 26 is over.
    if (ace && totals.hard + kSoftAce <= kBlackjack) totals.soft = totals.hard + kSoftAce;
    return totals;
}

bool isNatural(std::span<const Card> cards) {
    return cards.size() == 2 && blackjackTotals(cards).best() == kBlackjack;
}

std::string_view outcomeWord(BlackjackOutcome outcome) {
    switch (outcome) {
    case BlackjackOutcome::Lose: return "lose";
    case BlackjackOutcome::Bust: return "bust";
    case BlackjackOutcome::Push: return "push";
    case BlackjackOutcome::Win: return "win";
    case BlackjackOutcome::Natural: return "blackjack";
    case BlackjackOutcome::FiveCards: return "5dragon";
    case BlackjackOutcome::ThreeSevens: return "777";
    case BlackjackOutcome::SuitedSixSevenEight: return "flush_straight";
    }
    return "lose";
}

std::int64_t blackjackPayout(BlackjackOutcome outcome, std::int64_t stake) {
    switch (outcome) {
    case BlackjackOutcome::Lose:
    case BlackjackOutcome::Bust: return 0;
    case BlackjackOutcome::Push: return stake;
    case BlackjackOutcome::Win: return 2 * stake;
    // Multiplied before halving, so an odd stake loses just the half coin: 10,001 pays 25,002.
    case BlackjackOutcome::Natural: return stake * 5 / 2;
    case BlackjackOutcome::FiveCards: return 4 * stake;
    case BlackjackOutcome::ThreeSevens: return 11 * stake;
    case BlackjackOutcome::SuitedSixSevenEight: return 16 * stake;
    }
    return 0;
}

std::optional<BlackjackOutcome> bonusHand(std::span<const Card> cards) {
    if (blackjackTotals(cards).hard > kBlackjack) return std::nullopt;
    if (cards.size() == kFiveCards) return BlackjackOutcome::FiveCards;
    if (cards.size() != 3) return std::nullopt;
    if (std::ranges::all_of(cards, [](Card card) { return card.rank == 7; })) return BlackjackOutcome::ThreeSevens;
    // Sorting a copy makes the order in which the cards came irrelevant.
    std::array<int, 3> ranks{cards[0].rank, cards[1].rank, cards[2].rank};
    std::ranges::sort(ranks);
    const bool suited = cards[0].suit == cards[1].suit && cards[1].suit == cards[2].suit;
    if (suited && ranks == std::array<int, 3>{6, 7, 8}) return BlackjackOutcome::SuitedSixSevenEight;
    return std::nullopt;
}

bool dealerDraws(std::span<const Card> cards) {
    return blackjackTotals(cards).best() < kDealerStands;
}

BlackjackOutcome settle(std::span<const Card> player, std::span<const Card> dealer) {
    const int own = blackjackTotals(player).best();
    const int bank = blackjackTotals(dealer).best();
    // Tested before the dealer's total, so a player who busts loses even when the dealer busts
    // too.
    if (own > kBlackjack) return BlackjackOutcome::Bust;
    // A natural beats a 21 of three or more cards, which the totals alone would call a push. Two
    // naturals fall through to 21 against 21 and push.
    const bool ownNatural = isNatural(player), bankNatural = isNatural(dealer);
    if (ownNatural && !bankNatural) return BlackjackOutcome::Natural;
    if (bankNatural && !ownNatural) return BlackjackOutcome::Lose;
    if (bank > kBlackjack || own > bank) return BlackjackOutcome::Win;
    return own == bank ? BlackjackOutcome::Push : BlackjackOutcome::Lose;
}

}  // namespace desktop::server
