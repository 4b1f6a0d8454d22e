#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <json/value.h>

#include "desktop/server/PlayerStore.h"

namespace desktop::server {

// What the server accepts of the names and passwords that players choose, whatever the game has checked; each rule
// gives the refusal that the game shows, or nothing.

/// The platform's suffix that accounts carry on the wire.
inline constexpr std::string_view kAccountSuffix = "@an";

std::string_view withoutSuffix(std::string_view account);

/// Four to sixteen letters and digits, a letter first, and no other member's.
std::optional<std::string_view> accountRefusal(std::string_view account, const PlayerStore& store);
/// Eight letters and digits or more, with at least one of each.
std::optional<std::string_view> passwordRefusal(std::string_view password);
std::optional<std::string_view> nicknameRefusal(std::string_view nickname);
/// One "@" with a name before it and a domain with a dot after it, and no blank.
std::optional<std::string_view> emailRefusal(std::string_view email);

/// "YYYY-MM-DD" from the form's year, month and day texts; empty for anything that is not a day of a year after 1900.
std::string birthdayOf(const Json::Value& year, const Json::Value& month, const Json::Value& day);

}  // namespace desktop::server
