#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"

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

/// The hole-card hands that the bonus side bet pays, best first; the index into the odds.
enum class BonusHandCategory : int {
    PairOfAces = 0,
    AceKingSuited = 1,
    AceQueenJackSuited = 2,
    AceKingOffsuit = 3,
    HighPair = 4,
    AceQueenJackOffsuit = 5,
    LowPair = 6,
};

/// A card turn or the next hand lets the bonus table's pump go on.
inline constexpr Notification<> BonusBusydone{"NotifyBonusBusydone"};

/// What the bonus pays for each category, as a multiple of the bet.
inline constexpr std::array<int, 7> kBonusOdds{30, 25, 20, 15, 10, 5, 3};

/// What the table's views need to know of the running hand. The controller keeps it; the views read it.
struct BonusHand {
    BonusGameState gameState = BonusGameState::Ante;
    Money anteBet = 0;
    /// 0 when passed, -1 when the server announced none.
    Money bonusBet = 0;
    bool folded = false;
    bool noTurnBet = false;
    bool noRiverBet = false;
    /// The player won with a straight or better, so the ante is paid too.
    bool antePays = false;
    /// 1 the player wins, -1 the dealer wins, 0 a tie.
    int resultWin = 0;
    /// The odds the hole cards earned, 0 for none.
    int bonusOddsWon = 0;
};

/// The category of two hole-card codes (suit digit, then rank), in whichever order; none when the bonus pays nothing
/// or a code names no card.
std::optional<BonusHandCategory> bonusCategoryOf(std::string_view first, std::string_view second);

/// A rank character as it is shown: '1' is "A", 'T' is "10", any other character itself.
std::string rankText(char rank);

/// The five codes of a best five written one after another; a short text leaves the missing codes empty.
std::array<std::string, 5> splitFive(std::string_view five);

/// The name of a showdown hand with the ranks that tell it, "順子(10~A)"; "獲勝" follows when `won`. A hand type
/// outside the table gives an empty name with empty brackets.
std::string handText(int handType, std::string_view five, bool won);

/// The dealer's voice that names a winning hand, empty for a type outside the table.
std::string_view handVoice(int handType);

/// The own seat's words when the bonus pays: the two ranks, ace first, the category's word, the odds and "X".
std::string bonusWinText(std::string_view first, std::string_view second, int odds, int category);

}  // namespace morvo
