#pragma once

#include <functional>
#include <string_view>

#include <json/json.h>

#include "desktop/server/CommandTable.h"
#include "desktop/server/ServerState.h"

namespace desktop::server {

/// What the lobby asks for each time it opens: adverts, banners, news, badges, activities, dealers and item lists.
class LobbyService {
public:
    LobbyService(ServerState& state, CommandTable& commands);

private:
    using Answer = std::function<Json::Value(const Player&)>;
    /// Answers the command with the key, for a signed-in player only.
    void answer(CommandTable& commands, std::string_view word, SocketKey key, Answer content);
    /// Hires the dealer named, and tells which dealer is hired.
    void hireDealer(std::string_view argument);
    /// Queues the winners' broadcasts of the ticker.
    void tellWinners();

    ServerState& state_;
};

}  // namespace desktop::server
