#pragma once

#include <json/json.h>

#include "desktop/server/Player.h"

namespace desktop::server {

/// Everything the game keeps of its own player, in one object: the answer to "session_status", always complete.
Json::Value sessionStatusOf(const Player& player);

/// The title that goes with a level.
std::string_view titleForLevel(int level);

}  // namespace desktop::server
