#pragma once

#include <string>
#include <string_view>

namespace morvo {

/// A card in its integer form: suit value × 20 + rank, so value / 20 is the suit (1 to 4) and value % 20 the rank
/// (1 ace, 2 to 10, 11 jack, 12 queen, 13 king). 0 is no card.
using CardValue = int;

inline constexpr CardValue kNoCard = 0;
inline constexpr int kSuitStep = 20;
inline constexpr int kAce = 1;
inline constexpr int kKing = 13;

constexpr int suitOf(CardValue card) {
    return card / kSuitStep;
}
constexpr int rankOf(CardValue card) {
    return card % kSuitStep;
}

/// True for the 52 values that name a real card.
constexpr bool isCard(CardValue card) {
    return card > 0 && suitOf(card) >= 1 && suitOf(card) <= 4 && rankOf(card) >= kAce && rankOf(card) <= kKing;
}

/// The integer form of a card code, two characters, suit then rank: suit '1' counts 4, '2' 3, '3' 2 and '4' 1; rank
/// '1' is the ace, '2' to '9' their digit, 'T', 'J', 'Q', 'K' 10 to 13. A text shorter than two characters or with an
/// unknown suit gives 0, so "-1", no card, does too; an unknown rank counts 0.
constexpr CardValue cardValue(std::string_view code) {
    if (code.size() < 2) return kNoCard;
    const char suit = code[0];
    const char rank = code[1];
    if (suit < '1' || suit > '4') return kNoCard;
    const int suitValue = '4' - suit + 1;
    int rankValue = 0;
    if (rank >= '1' && rank <= '9') rankValue = rank - '0';
    if (rank == 'T') rankValue = 10;
    if (rank == 'J') rankValue = 11;
    if (rank == 'Q') rankValue = 12;
    if (rank == 'K') rankValue = kKing;
    return suitValue * kSuitStep + rankValue;
}

/// The card code of an integer form: "-1" for 0 or less; a suit or rank outside the cards' range writes '0'.
inline std::string cardCode(CardValue card) {
    if (card <= 0) return "-1";
    constexpr std::string_view kSuits = "04321";
    constexpr std::string_view kRanks = "0123456789TJQK";
    const auto suit = static_cast<std::size_t>(suitOf(card));
    const auto rank = static_cast<std::size_t>(rankOf(card));
    return {suit < kSuits.size() ? kSuits[suit] : '0', rank < kRanks.size() ? kRanks[rank] : '0'};
}

}  // namespace morvo
