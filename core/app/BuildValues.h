#pragma once

#include <string>

#include "core/Prelude.h"

/// What a build of the game is made for: the hosts it talks to and the keys of the services it reports to. Each is a
/// stored setting whose default is the build's own value, so that a deployment or a test may point it elsewhere.
namespace morvo::build {

/// The server of downloadable pictures and items; each download names a path below it.
inline const Setting<std::string> ContentServer{"BuildContentServer", "https://content.morvo.example"};

/// The host of the game's web pages and web utilities.
inline const Setting<std::string> WebServer{"BuildWebServer", "https://www.morvo.example"};

/// Typed anywhere into the login's account box, it opens the server switch screen instead of logging in. Empty turns
/// that way off, as a build for the stores has it.
inline const Setting<std::string> ServerSwitchCode{"BuildServerSwitchCode", "@20140203"};

/// The analytics service's key for this game: 20 upper-case letters and digits.
inline const Setting<std::string> AnalyticsApplicationKey{"AnalyticsApplicationKey", "MORVO2026ANALYTICS01"};

}  // namespace morvo::build
