#pragma once

#include "desktop/server/CommandTable.h"
#include "desktop/server/ServerState.h"

namespace desktop::server {

/// The slot machines' jackpot pool, which the casino hub and the machines poll: it grows with the game's clock and the
/// stakes played, and a jackpot empties it.
class JackpotService {
public:
    JackpotService(ServerState& state, CommandTable& commands);

    std::int64_t pool() const;
    /// A share of every stake played for coins goes into the pool.
    void feed(std::int64_t coins);
    /// The whole pool, for a jackpot; it starts again from its first figure.
    std::int64_t take();

private:
    ServerState& state_;
    std::int64_t base_;
    /// When the pool last started again, on the game's clock.
    double since_ = 0;
};

}  // namespace desktop::server
