#include <algorithm>
#include <array>
#include <random>

#include <benchmark/benchmark.h>

#include "table/cards/HandEvaluation.h"

using namespace morvo;

namespace {

constexpr int kHands = 4096;

/// Seven cards dealt from a shuffled deck for each hand, the same on every run.
std::vector<KnownCards> dealtHands() {
    std::array<CardValue, 52> deck{};
    for (int suit = 1, at = 0; suit <= 4; ++suit)
        for (int rank = kAce; rank <= kKing; ++rank) deck[at++] = suit * kSuitStep + rank;
    std::mt19937 chance(7);
    std::vector<KnownCards> hands(kHands);
    for (KnownCards& hand : hands) {
        std::shuffle(deck.begin(), deck.end(), chance);
        std::copy_n(deck.begin(), KnownCards::SlotCount, hand.slots.begin());
    }
    return hands;
}

/// The own hand on the river, as the table evaluates it after each card.
void evaluateRiverHand(benchmark::State& state) {
    const std::vector<KnownCards> hands = dealtHands();
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluateOwnHand(hands[next++ % hands.size()]));
    }
}
BENCHMARK(evaluateRiverHand);

/// The same from the card codes that the server sends.
void evaluateRiverHandFromCodes(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluateOwnHand("1T4K", "21233J4T2K"));
    }
}
BENCHMARK(evaluateRiverHandFromCodes);

}  // namespace
