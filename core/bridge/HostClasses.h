#pragma once

#include <string_view>

// The host's classes, by the paths under which the host must provide them.

namespace morvo::host {

/// The app's main class: the user-interface channel, remembered account, device and web-view getters, downloads.
inline constexpr std::string_view kGameInstance = "com/brisvel/morvo/GameInstance";
/// The server connection.
inline constexpr std::string_view kDataProcess = "com/brisvel/morvo/Communication/DataProcess";
/// The login layer.
inline constexpr std::string_view kGetHost = "com/brisvel/morvo/Communication/GetHost";
inline constexpr std::string_view kPingData = "com/brisvel/morvo/Data/PingData";
/// The online-player count poll.
inline constexpr std::string_view kLobbyInfo = "com/brisvel/morvo/Data/LobbyInfo";
/// Tablet test, vibration, memory and report calls.
inline constexpr std::string_view kCodeUtility = "com/brisvel/ToolBox/CodeUtility";
/// The engine's own Java helpers: the device's system version and the app's package name.
inline constexpr std::string_view kEngineHelper = "com/brisvel/engine/EngineHelper";
/// The platform's form decoder.
inline constexpr std::string_view kUrlDecoder = "java/net/URLDecoder";

}  // namespace morvo::host
