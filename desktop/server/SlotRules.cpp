#include "desktop/server/SlotRules.h"

#include <algorithm>

namespace desktop::server {
namespace {

constexpr int kMillion = 1'000'000;

// The fortune machine pays back about 94 in a hundred, and something on about one spin in seven.
constexpr std::array<SlotRow, 7> kFortuneRows{{
    {SlotPattern::AnyTwo, 1, 3, 100'000},
    {SlotPattern::Three, 1, 10, 20'000},
    {SlotPattern::Three, 2, 25, 6'250},
    {SlotPattern::Three, 3, 40, 2'500},
    {SlotPattern::Three, 4, 80, 1'000},
    {SlotPattern::Three, 5, 160, 400},
    {SlotPattern::Three, 6, 500, 80},
}};

// The horse machine pays about as much back, in smaller and more frequent wins.
constexpr std::array<SlotRow, 10> kHorseRows{{
    {SlotPattern::Three, 1, 1, 40'000},
    {SlotPattern::AnyOne, 2, 2, 83'000},
    {SlotPattern::AnyTwo, 2, 3, 33'000},
    {SlotPattern::Three, 2, 5, 20'000},
    {SlotPattern::Three, 3, 8, 12'500},
    {SlotPattern::Three, 4, 15, 6'600},
    {SlotPattern::Three, 5, 25, 4'000},
    {SlotPattern::Three, 6, 50, 2'000},
    {SlotPattern::Three, 7, 150, 660},
    {SlotPattern::Three, 8, 500, 80},
}};

constexpr SlotMachineRules kFortune{6, kFortuneRows};
constexpr SlotMachineRules kHorse{8, kHorseRows};

int countOf(const std::array<int, 3>& stops, int symbol) {
    return static_cast<int>(std::count(stops.begin(), stops.end(), symbol));
}

bool shows(const SlotRow& row, const std::array<int, 3>& stops) {
    const bool three = stops[0] == stops[1] && stops[1] == stops[2];
    switch (row.pattern) {
    case SlotPattern::Three: return three && stops[0] == row.symbol;
    case SlotPattern::AnyTwo: return countOf(stops, row.symbol) == 2;
    case SlotPattern::AnyOne: return countOf(stops, row.symbol) == 1;
    }
    return false;
}

int symbolOtherThan(int symbols, int avoided, ServerRandom& random) {
    const int drawn = static_cast<int>(random.between(1, symbols - 1));
    return drawn >= avoided ? drawn + 1 : drawn;
}

/// Three stops that show the row and no better one.
std::array<int, 3> stopsFor(const SlotMachineRules& rules, const SlotRow& row, ServerRandom& random) {
    std::array<int, 3> stops{row.symbol, row.symbol, row.symbol};
    if (row.pattern == SlotPattern::Three) return stops;
    const int kept = row.pattern == SlotPattern::AnyTwo ? 2 : 1;
    // The reels that do not show the symbol, drawn one after another.
    std::array<int, 3> order{0, 1, 2};
    for (int index = 2; index > 0; --index)
        std::swap(order[static_cast<std::size_t>(index)], order[static_cast<std::size_t>(random.between(0, index))]);
    for (int index = kept; index < 3; ++index)
        stops[static_cast<std::size_t>(order[static_cast<std::size_t>(index)])] =
            symbolOtherThan(rules.symbols, row.symbol, random);
    return stops;
}

}  // namespace

const SlotMachineRules* slotMachineRules(int machine) {
    if (machine == 0) return &kFortune;
    if (machine == 1) return &kHorse;
    return nullptr;
}

int slotRowOf(const SlotMachineRules& rules, const std::array<int, 3>& stops) {
    // The best row that they show is the one paid.
    for (int row = static_cast<int>(rules.rows.size()) - 1; row >= 0; --row)
        if (shows(rules.rows[static_cast<std::size_t>(row)], stops)) return row;
    return -1;
}

SlotSpin spinSlot(const SlotMachineRules& rules, int bets, ServerRandom& random) {
    SlotSpin spin;
    std::int64_t draw = random.between(0, kMillion - 1);
    for (std::size_t row = 0; row < rules.rows.size(); ++row) {
        draw -= rules.rows[row].perMillion;
        if (draw >= 0) continue;
        spin.stops = stopsFor(rules, rules.rows[row], random);
        spin.prize = rules.rows[row].prize;
        spin.resultType = static_cast<int>(row) + 1;
        spin.jackpot = row + 1 == rules.rows.size() && bets >= kSlotMostBets;
        if (spin.jackpot) spin.resultType = kSlotJackpotType;
        return spin;
    }
    // A loss: any three stops that no row pays.
    do {
        for (int& stop : spin.stops) stop = static_cast<int>(random.between(1, rules.symbols));
    } while (slotRowOf(rules, spin.stops) >= 0);
    return spin;
}

}  // namespace desktop::server
