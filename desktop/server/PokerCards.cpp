/*
 * Converts cards to and from their two-character codes and works out what a poker hand is worth.
 * bestHand tries every choice of five cards, has valueOfFive judge each one and keeps the
 * greatest; handOfCodes parses a run of codes and then takes the same path, so stored and live
 * hands compare alike. No state is kept between calls. Input that makes no card or hand comes back
 * as "-1", a card of rank 0, a default value or an empty optional.
 */
#include "desktop/server/PokerCards.h"

#include <algorithm>

namespace desktop::server {
namespace {

// The position plus 2 is the rank: 'T' at index 8 is 10 and the closing '1' at index 12 is the
// ace, 14. Encoding and decoding both depend on this order.
constexpr std::string_view kRankCharacters = "23456789TJQK1";
constexpr int kHandSize = 5;
// The ace plays low in the straight from five down to the ace.
constexpr std::array kWheel{kAce, 5, 4, 3, 2};

HandValue valueOfFive(std::array<Card, 5> cards) {
    std::sort(cards.begin(), cards.end(), [](Card a, Card b) { return a.rank > b.rank; });
    const bool flush = std::all_of(cards.begin(), cards.end(), [&](Card c) { return c.suit == cards[0].suit; });
    bool straight = true;
    // Each rank must be exactly one below its neighbour, so a pair breaks the run. The sort above
    // is what makes this test enough. A-5-4-3-2 fails it at 14 to 5, hence the separate wheel
    // test.
    for (int i = 1; i < kHandSize; ++i) straight = straight && cards[i].rank == cards[i - 1].rank - 1;
    const bool wheel =
        std::equal(cards.begin(), cards.end(), kWheel.begin(), [](Card c, int r) { return c.rank == r; });

    HandValue value;
    if (straight || wheel) {
        if (wheel) std::rotate(cards.begin(), cards.begin() + 1, cards.end());
        value.cards = cards;
        // The wheel is ranked 5-4-3-2-1 to match the rotated cards. With the ace left at 14 it
        // would beat a straight to the six instead of losing to it.
        for (int i = 0; i < kHandSize; ++i) value.ranks[i] = wheel ? 5 - i : cards[i].rank;
        const bool royal = straight && cards[0].rank == kAce;
        value.category = !flush  ? HandCategory::Straight
                         : royal ? HandCategory::RoyalFlush
                                 : HandCategory::StraightFlush;
        return value;
    }

    // Cards of a kind come first, larger groups before smaller, higher ranks before lower.
    std::array<int, kAce + 1> counts{};
    for (const Card c : cards) ++counts[c.rank];
    // For 9 K 9 4 K this gives K K 9 9 4, so comparing ranks from left to right settles the higher
    // pair, then the lower pair, then the kicker.
    std::stable_sort(cards.begin(), cards.end(), [&](Card a, Card b) {
        if (counts[a.rank] != counts[b.rank]) return counts[a.rank] > counts[b.rank];
        return a.rank > b.rank;
    });
    value.cards = cards;
    for (int i = 0; i < kHandSize; ++i) value.ranks[i] = cards[i].rank;
    const int first = counts[cards[0].rank];
    // The second group begins right after the first: in K K 9 9 4 first is 2, and cards[2] is a
    // nine with a count of 2.
    const int second = counts[cards[first].rank];
    if (first == 4) {
        value.category = HandCategory::FourKind;
    } else if (first == 3 && second == 2) {
        value.category = HandCategory::FullHouse;
    } else if (flush) {
        value.category = HandCategory::Flush;
    } else if (first == 3) {
        value.category = HandCategory::ThreeKind;
    } else if (first == 2 && second == 2) {
        value.category = HandCategory::TwoPair;
    } else if (first == 2) {
        value.category = HandCategory::OnePair;
    }
    // When no branch applied, the category is still the default HighCard, with the ranks in
    // falling order as tie-breakers.
    return value;
}

}  // namespace

std::string cardCode(Card card) {
    // The range check also guards the index into kRankCharacters; a default card, with rank 0,
    // ends here.
    if (card.rank < 2 || card.rank > kAce || card.suit < 0 || card.suit > 3) return "-1";
    return {static_cast<char>('1' + card.suit), kRankCharacters[static_cast<std::size_t>(card.rank - 2)]};
}

std::string cardCodes(std::span<const Card> cards) {
    std::string codes;
    for (const Card card : cards) codes += cardCode(card);
    return codes;
}

Card cardOfCode(std::string_view code) {
    if (code.size() != 2 || code[0] < '1' || code[0] > '4') return {};
    const std::size_t rank = kRankCharacters.find(code[1]);
    if (rank == std::string_view::npos) return {};
    return {static_cast<int>(rank) + 2, code[0] - '1'};
}

HandValue bestHand(std::span<const Card> cards) {
    HandValue best;
    const std::size_t n = cards.size();
    if (n < kHandSize) return best;
    // Every choice of five: at most 21 for seven cards.
    std::vector<bool> chosen(n, false);
    // With the marks at the end the vector is in its lowest order, so next_permutation visits each
    // choice once and returns false after the last.
    std::fill(chosen.end() - kHandSize, chosen.end(), true);
    bool first = true;
    do {
        std::array<Card, 5> five{};
        std::size_t k = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (chosen[i]) five[k++] = cards[i];
        }
        const HandValue value = valueOfFive(five);
        if (first || value > best) best = value;
        first = false;
    } while (std::next_permutation(chosen.begin(), chosen.end()));
    return best;
}

std::optional<HandValue> handOfCodes(std::string_view codes) {
    if (codes.size() != std::size_t{2} * kHandSize) return std::nullopt;
    std::array<Card, kHandSize> cards{};
    for (std::size_t i = 0; i < kHandSize; ++i) {
        cards[i] = cardOfCode(codes.substr(2 * i, 2));
        // Rank 0 is how cardOfCode reports a bad code; one such card rejects the whole text.
        if (cards[i].rank == 0) return std::nullopt;
    }
    return bestHand(cards);
}

}  // namespace desktop::server
