#pragma once

#include "desktop/server/CommandTable.h"
#include "desktop/server/ServerState.h"

namespace desktop::server {

/// The slot machines' jackpot pool, which the casino hub and the machines poll: it grows with the game's clock.
class JackpotService {
public:
    JackpotService(ServerState& state, CommandTable& commands);

    std::int64_t pool() const;

private:
    ServerState& state_;
};

}  // namespace desktop::server
