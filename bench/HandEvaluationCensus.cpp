// Evaluates every hand of seven cards from the 52 on one core, and checks the count of each category against the
// known figures. A program of its own, since it runs for seconds.

#include <array>
#include <chrono>
#include <cstdio>

#include "table/cards/HandEvaluation.h"

using namespace morvo;

namespace {

constexpr int kDeck = 52;
constexpr int kCategories = 10;
using Counts = std::array<long long, kCategories>;

/// How many of the 133,784,560 hands fall in each category, a straight flush not counting the royal one.
constexpr Counts kKnownCounts{23'294'460, 58'627'800, 31'433'400, 6'461'620, 6'180'020,
                              4'047'644,  3'473'184,  224'848,    37'260,    4'324};

constexpr std::array<const char*, kCategories> kNames{"high card",      "pair",       "two pair",   "three of a kind",
                                                      "straight",       "flush",      "full house", "four of a kind",
                                                      "straight flush", "royal flush"};

Counts countEveryHand() {
    std::array<CardValue, kDeck> deck{};
    for (int suit = 1, at = 0; suit <= 4; ++suit)
        for (int rank = kAce; rank <= kKing; ++rank) deck[at++] = suit * kSuitStep + rank;

    Counts counts{};
    KnownCards known;
    auto& slots = known.slots;
    // The own cards first, then flop, turn and river: the slots that each loop fills.
    for (int a = 0; a < kDeck; ++a) {
        slots[KnownCards::OwnLeft] = deck[a];
        for (int b = a + 1; b < kDeck; ++b) {
            slots[KnownCards::OwnRight] = deck[b];
            for (int c = b + 1; c < kDeck; ++c) {
                slots[KnownCards::Flop1] = deck[c];
                for (int d = c + 1; d < kDeck; ++d) {
                    slots[KnownCards::Flop2] = deck[d];
                    for (int e = d + 1; e < kDeck; ++e) {
                        slots[KnownCards::Flop3] = deck[e];
                        for (int f = e + 1; f < kDeck; ++f) {
                            slots[KnownCards::Turn] = deck[f];
                            for (int g = f + 1; g < kDeck; ++g) {
                                slots[KnownCards::River] = deck[g];
                                ++counts[static_cast<int>(evaluateOwnHand(known).category)];
                            }
                        }
                    }
                }
            }
        }
    }
    return counts;
}

}  // namespace

int main() {
    const auto start = std::chrono::steady_clock::now();
    const Counts counts = countEveryHand();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;

    long long hands = 0;
    bool right = true;
    for (int category = 0; category < kCategories; ++category) {
        hands += counts[category];
        const bool known = counts[category] == kKnownCounts[category];
        right = right && known;
        std::printf("%-16s %10lld%s\n", kNames[category], counts[category], known ? "" : "  (wrong)");
    }
    std::printf("%lld hands in %.2f s, %.1f ns a hand\n", hands, seconds.count(), seconds.count() * 1e9 / hands);
    return right ? 0 : 1;
}
