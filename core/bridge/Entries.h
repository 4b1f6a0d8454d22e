#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/data/SocketKey.h"

// What the host calls in the game: server messages, the results of its connection, login, ping and downloads, the
// answers of its pickers, a few values it reads or writes, and a handful of commands. The library's exported
// functions only convert their Java arguments and call these; the desktop host calls them directly. Every one runs
// on the frame thread and never inside a host call of the game's. Texts are valid only during the call; a null Java
// text is a null `const char*` where the game tells null apart, and the empty text elsewhere.

namespace morvo {

/// The host's answer to a date picker.
inline constexpr Notification<Text> DateChange{"NotifyDateChange"};
inline constexpr Notification<Text> CountryChange{"NotifyCountryChange"};
/// The verification code read from a text message.
inline constexpr Notification<Text> SMSDone{"NotifySMSDone"};
/// The purchase page asks for a quick game.
inline constexpr Notification<> PurchaseGoQuickPlay{"NotifyPurchaseGoQucikPlay"};

// Posted by the host alone, through the notification entries, with or without a text.
/// A native picker has closed without an answer.
inline constexpr Notification<Text> PickerClose{"NotifyPickerClose"};
/// The Twitter sign-in page opens and closes over the game, which holds still meanwhile.
inline constexpr Notification<Text> AddPauseActionOnTwitterLogin{"AddPauseActionOnTwitterLogin"};
inline constexpr Notification<Text> RemovePauseActionOnTwitterLogin{"RemovePauseActionOnTwitterLogin"};
/// The host has learned the device's country.
inline constexpr Notification<Text> GetHostGetCountry{"NotifyGetHostGetCountry"};
/// Something happened in the native web view; the text says what.
inline constexpr Notification<Text> WebViewAction{"NotifyWebViewAction"};

}  // namespace morvo

namespace morvo::entries {

/// The receivers of server messages, one entry each, as the host addresses them.
enum class MessageEntry {
    GameData,
    AchieveData,
    InviteData,
    LobbyAction,
    LobbyInfo,
    FriendData,
    ProfileData,
    ShopData,
    SettingData,
    PurchaseData,
    CompeteData,
    /// Takes every key and does nothing.
    DesktopData,
};

/// The entry that decodes the key; `DesktopData` for the keys that nobody decodes.
MessageEntry entryForKey(SocketKey key);

/// Hands a server message to the data class behind the entry, which ignores keys that are not its own. Nothing
/// happens before start-up has made the data model or after it is gone.
void processKeyValue(MessageEntry entry, int key, std::string_view value);

// The connection, the login layer and the ping

/// A connection event, such as "disconnect", for the running scene.
void notifyTargetSocketResult(const char* text);
void notifyTargetLoginResult(const char* text);
/// The address rewritten for the chosen test server; the host asks for every address it requests.
std::string getChangeUrl(std::string_view url);
void notifyTargetUpdateNetwork();
void notifyTargetUpdateLag();
void notifyTargetUpdateTimeout();
void facebookDidLogin();
void twitterDidLogin();

// Downloads: the target and the owner as the game handed them to the host

/// At most `length` bytes of `data` are the download; none when it failed or was empty.
void readFileDone(std::span<const std::uint8_t> data, std::int64_t length, std::int64_t target, std::int64_t owner);
/// `ok` is not 0 when the file was written.
void writeFileDone(int ok, std::int64_t target, std::int64_t owner);

// The own profile and session

std::string getAccount();
std::string getSessionKey();
void setSessionKey(std::string_view key);
/// Empty when none is stored.
std::string getFaceBookOldSessionKey();
/// The own coins, as the host learned them; the screens hear of it.
void setTMoney(Money money);
/// The photo that the player chose on the device; nothing without one. At most `size` bytes are the picture.
void setPlayerPhotoImageData(std::optional<std::span<const std::uint8_t>> data, int size);

// Notifications and pickers

/// Posts the notification of that name without an object.
void postNotificationMessage(std::string_view name);
/// Posts it with the value as text; nothing without a value.
void postNotificationMessageWithValue(std::string_view name, const char* value);
void datePickerChange(std::string_view date);
void countryChange(std::string_view country);
void getVerifySMS(std::string_view code);
void goQuickPlay();

// Commands

void setIsEnableAutoLogin(int on);
/// Kept for the host's sake; the lobby refreshes by itself.
void setNeedRefreshLobby(int);
/// Ends the director: the app closes.
void exitGame();
/// Only the login scene switches; on any other scene this does nothing.
void switchToLobbyScene();

}  // namespace morvo::entries
