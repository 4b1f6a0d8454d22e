/*
 * Rates a player's two cards for a bonus bet, limits the bets by the coins at hand and works out
 * what a finished round pays. The limits go in order: largestAnte first, then largestBonus on what
 * that ante leaves. The odds from bonusOddsOf go into settle as they stand.
 */
#include "desktop/server/BonusRules.h"

#include <algorithm>

namespace desktop::server {
namespace {

constexpr int kKing = 13;
constexpr int kQueen = 12;
constexpr int kJack = 11;

}  // namespace

std::optional<BonusHand> bonusHandOf(Card first, Card second) {
    const int high = std::max(first.rank, second.rank);
    const int low = std::min(first.rank, second.rank);
    const bool suited = first.suit == second.suit;
    const bool aceQueenOrJack = high == kAce && (low == kQueen || low == kJack);
    // Aces must come before the other pairs, or HighPair would take them.
    if (high == kAce && low == kAce) return BonusHand::PairOfAces;
    if (high == kAce && low == kKing) return suited ? BonusHand::AceKingSuited : BonusHand::AceKingOffsuit;
    if (aceQueenOrJack && suited) return BonusHand::AceQueenJackSuited;
    if (high == low && high >= kJack) return BonusHand::HighPair;
    if (aceQueenOrJack) return BonusHand::AceQueenJackOffsuit;
    if (high == low) return BonusHand::LowPair;
    return std::nullopt;
}

int bonusOddsOf(Card first, Card second) {
    const std::optional<BonusHand> hand = bonusHandOf(first, second);
    // The enumerator is the index, so BonusHand and kBonusOdds must keep the same order.
    return hand ? kBonusOdds[static_cast<std::size_t>(*hand)] : 0;
}

std::int64_t largestAnte(std::int64_t coins) {
    // Negative coins count as none. The third leaves room for the three antes that largestBonus
    // sets aside.
    return std::min(kBonusHighestBet, std::max<std::int64_t>(coins, 0) / 3);
}

std::int64_t largestBonus(std::int64_t coins, std::int64_t ante) {
    const std::int64_t left = coins - 3 * ante;
    return left < kBonusLowestBet ? 0 : std::min(kBonusHighestBet, left);
}

BonusPayout settle(const BonusStakes& stakes, const HandValue& player, const HandValue& dealer, int bonusOdds) {
    BonusPayout payout;
    payout.result = player > dealer ? 1 : player < dealer ? -1 : 0;
    const std::int64_t streets = stakes.flop + stakes.turn + stakes.river;
    if (payout.result > 0) {
        const bool antePays = player.category >= HandCategory::Straight;
        // A win gives the ante back, doubled from a straight up, and the street bets doubled: ante
        // 100 and streets 300 give 800 with a straight, 700 with less.
        payout.ante = stakes.ante * (antePays ? 2 : 1) + 2 * streets;
    } else if (payout.result == 0) {
        payout.ante = stakes.ante + streets;
    }
    payout.odds = bonusOdds;
    // Paid whatever the result, the stake included: odds of 4 turn 50 into 250.
    if (bonusOdds > 0) payout.bonus = stakes.bonus * (bonusOdds + 1);
    return payout;
}

}  // namespace desktop::server
