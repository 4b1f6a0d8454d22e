#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace desktop::server {

/// One seat's chips at the player's ring table.
struct SeatStack {
    int seat = 0;
    std::string userId;
    std::int64_t chips = 0;
};

/// The server's books on the logged-in player, to hold the game's copy against.
struct Ledger {
    std::int64_t coins = 0;
    /// The hands that he has played so far.
    std::int64_t hands = 0;
    /// Between two hands the stacks are final; during one they still move.
    bool handRunning = false;
    /// Every filled seat of his ring table; empty away from one.
    std::vector<SeatStack> stacks;
    /// The outbox holds nothing more for the game.
    bool allSent = true;
};

}  // namespace desktop::server
