#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace desktop::server {

/// One playing card; ranks run from 2 to 14 (the ace), suits from 0 to 3.
struct Card {
    int rank = 0;
    int suit = 0;

    bool operator==(const Card&) const = default;
};

inline constexpr int kAce = 14;
inline constexpr int kDeckSize = 52;

/// The game's two-character code of a card: the suit digit '1' to '4', then the rank ('1' for the ace, 'T', 'J',
/// 'Q', 'K'). "-1" stands for no card.
std::string cardCode(Card card);
/// Card codes written one after the other, as the game reads hands and boards.
std::string cardCodes(std::span<const Card> cards);
/// The card of a code; an ace written as '1'. A code that names no card gives a card of rank 0.
Card cardOfCode(std::string_view code);

/// A fresh deck, shuffled by the given draws: `draw(n)` returns a number from 0 to n - 1.
template <typename Draw>
std::vector<Card> shuffledDeck(Draw&& draw) {
    std::vector<Card> deck;
    deck.reserve(kDeckSize);
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 2; rank <= kAce; ++rank) deck.push_back({rank, suit});
    }
    for (int i = kDeckSize - 1; i > 0; --i) std::swap(deck[static_cast<std::size_t>(i)], deck[draw(i + 1)]);
    return deck;
}

/// The categories in the order of their worth, numbered as the game numbers them.
enum class HandCategory {
    HighCard = 0,
    OnePair,
    TwoPair,
    ThreeKind,
    Straight,
    Flush,
    FullHouse,
    FourKind,
    StraightFlush,
    RoyalFlush
};

/// The worth of the best five cards: the category, then the ranks that break ties, highest first.
struct HandValue {
    HandCategory category = HandCategory::HighCard;
    std::array<int, 5> ranks{};
    /// The five cards, in the order that the ranks name them.
    std::array<Card, 5> cards{};

    std::strong_ordering operator<=>(const HandValue& other) const {
        if (category != other.category) return category <=> other.category;
        return ranks <=> other.ranks;
    }
    bool operator==(const HandValue& other) const { return std::is_eq(*this <=> other); }
};

/// The best five of five to seven cards.
HandValue bestHand(std::span<const Card> cards);
/// The worth of five card codes run together, as the player file keeps a best hand; nothing for any other text.
std::optional<HandValue> handOfCodes(std::string_view codes);

}  // namespace desktop::server
