#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include <json/json.h>

#include "desktop/server/Player.h"

namespace desktop::server {

/// One blind level of the room list; the game sorts and groups them itself.
struct RoomLevel {
    std::string_view name;
    std::int64_t smallBlind;
    /// The lowest level at which the level is open.
    int requiredLevel;
    bool vip;
    float hotRating;
};

std::span<const RoomLevel> normalRoomLevels();
std::span<const RoomLevel> quickRoomLevels();

/// The levels as the session status carries them: one object a level, under member names that sort into the room
/// list's order, with the reason why this player may not sit, if any.
Json::Value roomLevelsFor(std::span<const RoomLevel> levels, const Player& player);

std::int64_t minimumBringIn(const RoomLevel& level);
std::int64_t maximumBringIn(const RoomLevel& level);
/// The level that quick play picks and the lobby suggests: the highest one open to the player's level that his
/// coins buy into twice over, or the lowest.
const RoomLevel& suggestedLevel(std::span<const RoomLevel> levels, const Player& player);

}  // namespace desktop::server
