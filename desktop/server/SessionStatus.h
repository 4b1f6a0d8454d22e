#pragma once

#include <optional>
#include <string_view>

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

/// The title of a serial of the title list, for a serial that is on it.
std::optional<std::string_view> titleOfSerial(std::string_view serial);

/// The title that he wears: the one he chose, or else his level's.
std::string_view titleOf(const Player& player);

}  // namespace desktop::server
