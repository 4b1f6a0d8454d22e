#pragma once

#include <json/json.h>

#include "desktop/server/Player.h"

namespace desktop::server {

/// Everything the game keeps of its own player, in one object: the answer to "session_status", always complete.
Json::Value sessionStatusOf(const Player& player);

/// A member is 1; VIP players, who may use the VIP emoticons, would be 2 and more.
inline constexpr int kMemberVerify = 1;
inline constexpr int kVipVerify = 2;
/// The account's standing as the game reads it from "verify".
int verifyFlagOf(const Player& player);

/// The title that goes with a level.
std::string_view titleForLevel(int level);

}  // namespace desktop::server
