#pragma once

#include <string_view>

#include <json/json.h>

#include "desktop/server/CommandTable.h"
#include "desktop/server/PokerTableService.h"
#include "desktop/server/ServerState.h"

namespace desktop::server {

/// The profile cards of the players at the ring table, and the friend requests that the player sends from them.
class TableProfileService {
public:
    TableProfileService(ServerState& state, CommandTable& commands, const PokerTableService& table);

private:
    /// The account that a request names, when the player is signed in and at the table; refused otherwise.
    std::optional<std::string> requestedAccount(std::string_view arguments);
    void fetchProfile(std::string_view arguments);
    void addFriend(std::string_view arguments);
    void answerFriendRequest(bool success, std::string_view detail);

    ServerState& state_;
    const PokerTableService& table_;
};

/// The details of a seated player's card: the own figures from the player file, an opponent's of his own.
Json::Value profileCard(const Player& viewer, const SeatOccupant& seated);

}  // namespace desktop::server
