#pragma once

#include <functional>
#include <string_view>

#include <json/json.h>

#include "desktop/server/CommandTable.h"
#include "desktop/server/ServerState.h"

namespace desktop::server {

/// What the lobby asks for each time it opens: adverts, banners, badges, activities, dealers and item lists.
class LobbyService {
public:
    LobbyService(ServerState& state, CommandTable& commands);

private:
    /// Hires the dealer named, and tells which dealer is hired.
    void hireDealer(std::string_view argument);
    /// Queues the winners' broadcasts of the ticker.
    void tellWinners();

    ServerState& state_;
};

}  // namespace desktop::server
