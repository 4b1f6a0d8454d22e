#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "desktop/server/ServerRandom.h"

namespace desktop::server {

// The two slot machines' pay tables. A prize counts in bets of 10,000 coins for each bet of the stake; the top row at
// three bets pays the whole jackpot pool instead. The server first draws which row a spin hits, by the odds of the
// machine, and then the three symbols that show it, so that what the reels show always matches what is paid.

inline constexpr std::int64_t kSlotBet = 10'000;
inline constexpr int kSlotMostBets = 3;
/// The result type of a jackpot; other wins are numbered by their row from the smallest prize up, a loss is 0.
inline constexpr int kSlotJackpotType = 11;

/// What a row asks of the three reels.
enum class SlotPattern {
    /// The same symbol on all three.
    Three,
    /// Exactly two of the symbol, anywhere.
    AnyTwo,
    /// Exactly one of the symbol, anywhere.
    AnyOne,
};

struct SlotRow {
    SlotPattern pattern;
    /// 1 is the lowest symbol.
    int symbol;
    /// Coins per bet, in bets.
    int prize;
    /// Chance of the row in a million spins.
    int perMillion;
};

struct SlotMachineRules {
    int symbols;
    /// From the smallest prize to the top row, whose three bets win the jackpot.
    std::span<const SlotRow> rows;
};

/// Machine 0, six symbols, and machine 1, eight; null for any other number.
const SlotMachineRules* slotMachineRules(int machine);

/// What one spin came to.
struct SlotSpin {
    std::array<int, 3> stops{};
    /// In bets of 10,000 for each bet of the stake; 0 for a loss.
    int prize = 0;
    bool jackpot = false;
    int resultType = 0;
};

/// Draws a spin at a stake of one to three bets.
SlotSpin spinSlot(const SlotMachineRules& rules, int bets, ServerRandom& random);

/// The row that three stops show, by the pay table alone; -1 when they show none.
int slotRowOf(const SlotMachineRules& rules, const std::array<int, 3>& stops);

}  // namespace desktop::server
