#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "desktop/server/PokerCards.h"

namespace desktop::server {

// The bonus table's rules: hold'em against the dealer with an ante, a bonus side bet on the two hole cards, a bet of
// twice the ante to see the flop, and a bet of one ante (or a check) before the turn and before the river.

inline constexpr std::int64_t kBonusLowestBet = 10'000;
inline constexpr std::int64_t kBonusHighestBet = 10'000'000;
/// The coins that a visit asks for: three lowest bets, the ante and the flop bet of one hand.
inline constexpr std::int64_t kBonusEntryCoins = 3 * kBonusLowestBet;

/// The hole-card hands that the bonus bet pays, best first, numbered as the game numbers them.
enum class BonusHand {
    PairOfAces,
    AceKingSuited,
    AceQueenJackSuited,
    AceKingOffsuit,
    HighPair,
    AceQueenJackOffsuit,
    LowPair
};

/// The odds of each bonus hand, by its number.
inline constexpr std::array<int, 7> kBonusOdds{30, 25, 20, 15, 10, 5, 3};

/// The bonus hand of two hole cards; nothing when they earn none.
std::optional<BonusHand> bonusHandOf(Card first, Card second);
/// The odds that the hole cards earn; 0 for none.
int bonusOddsOf(Card first, Card second);

/// The largest ante that the coins allow: a third of them, so that the flop bet is always covered.
std::int64_t largestAnte(std::int64_t coins);
/// The largest bonus bet beside an ante, from the coins before the ante: what the ante and the flop bet leave;
/// below the lowest bet there is no bonus bet.
std::int64_t largestBonus(std::int64_t coins, std::int64_t ante);

/// What the player put in over one hand; a street bet is 0 when he checked.
struct BonusStakes {
    std::int64_t ante = 0;
    std::int64_t bonus = 0;
    std::int64_t flop = 0;
    std::int64_t turn = 0;
    std::int64_t river = 0;

    std::int64_t total() const { return ante + bonus + flop + turn + river; }
};

/// What the hand pays back, stakes included.
struct BonusPayout {
    /// 1 the player wins, -1 the dealer wins, 0 a tie.
    int result = 0;
    /// The ante, flop, turn and river bets: a win pays each street bet even money and the ante only with a straight
    /// or better (else the ante comes back); a tie gives every bet back; a loss keeps them.
    std::int64_t ante = 0;
    /// The bonus bet at its odds, whatever the hand's result; nothing after a fold.
    std::int64_t bonus = 0;
    int odds = 0;

    std::int64_t total() const { return ante + bonus; }
};

/// The payout of a hand played to the showdown.
BonusPayout settle(const BonusStakes& stakes, const HandValue& player, const HandValue& dealer, int bonusOdds);

}  // namespace desktop::server
