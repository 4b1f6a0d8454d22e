#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "desktop/server/PokerCards.h"

namespace desktop::server {

/// A hand's totals: the hard total counts every ace as 1, the soft one counts one ace as 11 while that stays at 21 or
/// below; 0 when there is no soft total.
struct BlackjackTotals {
    int hard = 0;
    int soft = 0;

    /// What the hand is worth.
    int best() const { return soft > 0 ? soft : hard; }
};

BlackjackTotals blackjackTotals(std::span<const Card> cards);

/// Two cards worth 21.
bool isNatural(std::span<const Card> cards);

/// How a hand ends, with the word the game reads.
enum class BlackjackOutcome { Lose, Bust, Push, Win, Natural, FiveCards, ThreeSevens, SuitedSixSevenEight };

std::string_view outcomeWord(BlackjackOutcome outcome);

/// What a settled hand gives back for its stake, the stake included: nothing for a loss, the stake for a push, twice
/// it for a win, two and a half times for a natural, and the bonus hands 1 to 3, 1 to 10 and 1 to 15.
std::int64_t blackjackPayout(BlackjackOutcome outcome, std::int64_t stake);

/// The hands that win at once, whatever the dealer holds: five cards without a bust, three sevens, a suited 6-7-8.
std::optional<BlackjackOutcome> bonusHand(std::span<const Card> cards);

/// The dealer draws below 17 and stands on every 17.
bool dealerDraws(std::span<const Card> cards);

/// The player's hand against the dealer's, once both are played out.
BlackjackOutcome settle(std::span<const Card> player, std::span<const Card> dealer);

}  // namespace desktop::server
