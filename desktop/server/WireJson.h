#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <json/json.h>

namespace desktop::server {

/// One line of JSON, as the game's reader takes it.
std::string compactJson(const Json::Value& value);
/// Nothing when the text is not JSON.
std::optional<Json::Value> parseJson(std::string_view text);

/// The game reads ids and many figures as text, so they travel as JSON strings.
inline Json::Value textValue(std::int64_t number) {
    return Json::Value(std::to_string(number));
}

/// Percent-encodes everything but unreserved characters; the game decodes texts that it shows in dialogs.
std::string urlEncoded(std::string_view text);

}  // namespace desktop::server
