#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "casino/blackjack/BlackJackRecords.h"
#include "core/Prelude.h"

// What the blackjack page reads from the server's card and result messages, apart from the page.

namespace morvo::blackjack {

/// A card as the server deals it: its code, its place in the hand and the hand's totals after it.
struct DealtCard {
    std::string code;
    int position = 0;
    int point1 = 0;
    int point2 = 0;
    /// The dealer's face-down card is turned up.
    bool reveal = false;
};

/// A card message: the code, the hand's codes, its two totals and, for the dealer, the reveal flag. Nothing when the
/// message is not of that form or the code is not in the hand.
std::optional<DealtCard> readCard(std::string_view value);

/// The dealer's face-down card comes as an empty array.
bool isFaceDownCard(std::string_view value);

/// The result of a hand and the money it shows.
struct HandResult {
    BJResultType type = BJResultType::Lose;
    Money money = 0;
    /// "push" asks for no lost or won tag.
    bool isPush = false;
};

/// The result word and the money: "win 20000". Lost hands and pushes show no money. Nothing for a word outside the
/// list or fewer than two words.
std::optional<HandResult> readResult(std::string_view value);

/// Whether the player won a hand of this result.
constexpr bool playerWon(BJResultType type) {
    return type >= BJResultType::Win;
}

/// The hand's total as the player sees it after a double: the larger of two totals alone.
DealtCard afterDouble(DealtCard card);

/// The ten characters that the bet display shows for an amount's text: padded with zeros on the left; ten zeros for
/// an empty text, the first ten of a longer one.
std::string ledDigits(std::string_view amount);

/// The width of an amount drawn in the result show's glyphs.
float moneyGlyphsWidth(std::string_view text);

}  // namespace morvo::blackjack
