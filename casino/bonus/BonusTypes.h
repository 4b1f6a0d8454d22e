#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/Prelude.h"

// What the bonus table's controller and its views agree on.

namespace morvo {

/// Where a bonus-table hand stands.
enum class BonusGameState : int {
    Ante = 0,
    BonusBet = 1,
    Dealing = 2,
    FlopDecision = 3,
    TurnDecision = 4,
    RiverDecision = 5,
    Folded = 6,
    DealerReveal = 7,
    Showdown = 8,
    Result = 9,
};

/// The hole cards that the bonus side bet pays on, best first; the index into the odds.
enum class BonusHandCategory : int {
    PairOfAces = 0,
    AceKingSuited = 1,
    AceQueenJackSuited = 2,
    AceKingOffsuit = 3,
    HighPair = 4,
    AceQueenJackOffsuit = 5,
    LowPair = 6,
};

/// What each category pays, as a multiple of the bonus bet.
inline constexpr std::array<int, 7> kBonusOdds{30, 25, 20, 15, 10, 5, 3};

/// The category that two hole cards earn, or none.
std::optional<BonusHandCategory> bonusCategoryOf(std::string_view card1, std::string_view card2);

/// A card animation, or the start of a new hand, lets the bonus table's pump go on.
inline constexpr Notification<> BonusBusydone{"NotifyBonusBusydone"};

}  // namespace morvo
