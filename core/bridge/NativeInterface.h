#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/bridge/HostMessage.h"
#include "core/data/TargetNotifier.h"

namespace morvo {

/// A text that the host may be given as null.
using NullableText = std::optional<std::string_view>;

/// The only way game code reaches the host: the connection, the login layer, the ping, native views, pickers,
/// downloads, local push notifications, sharing and ad tracking. A host that lacks a method gets no call, and the
/// operation gives its safe answer (named with each getter). Text getters clear `out` first and leave it empty when
/// the host answers null, unless they say otherwise.
class NativeInterface {
public:
    NativeInterface() = delete;

    // The server connection

    /// One command line; the answers come later as server messages.
    static void DataProcess_sendString(std::string_view line);
    /// A line that the host's connection handles as if the server had sent it.
    static void DataProcess_sendCustomStringToSelf(std::string_view line);
    static void DataProcess_disconnect();
    static void DataProcess_disconnectWithReconnect();
    /// Switches the host's collection of connection errors on or off.
    static void DataProcess_ErrorLogEnable(bool on);
    /// Whether the host started to reconnect; false when it cannot.
    static bool startReconnect();

    // The login layer; its results come back through the login-result entry.

    static void GetHost_reLoginInit();
    static void GetHost_reLogin();
    static void GetHost_regisiterByString(std::string_view request);
    static void GetHost_loginByAccountAndPassword(std::string_view account, std::string_view password);
    static void GetHost_loginByFacebook();
    static void GetHost_loginByYahoo();
    static void GetHost_loginByTwitter();
    /// The guest login.
    static void loginByTrial();

    // Ping and lobby

    /// The newest round trip in milliseconds; 1000 when the host cannot tell.
    static int PingData_getNetMS();
    /// While the poll runs, the online count arrives as server messages.
    static void LobbyInfo_startGetOnlineNumber();
    static void LobbyInfo_stopGetOnlineNumber();

    // The host's getters and setters

    /// What one of the getters below fills in, as a value: `NativeInterface::text(NativeInterface::getUUID)`.
    static std::string text(void (*read)(std::string&)) {
        std::string out;
        read(out);
        return out;
    }
    /// True when the host cannot tell.
    static bool checkInternetConnection();
    static void getAccount(std::string& out);
    static void getPassword(std::string& out);
    static void getFBToken(std::string& out);
    /// The host remembers the pair for the next start.
    static void updateIDPW(std::string_view account, std::string_view password);
    static void updateFacebook();
    static void getGameVersion(std::string& out);
    static void getUUID(std::string& out);
    /// The query that the game appends to the addresses of its web pages.
    static void getWebUrlParam(std::string& out);
    /// True when the host cannot tell.
    static bool getWebViewIsShowing();
    /// The host's text for the key, or `fallback` when it answers null; `out` stays as it was when the host cannot.
    static void getGameString(std::string_view key, std::string& out, NullableText fallback);
    /// `out` stays as it was when the host cannot tell.
    static void getCountry(std::string& out);
    /// True when the host cannot tell.
    static bool getLBSEnable();
    /// Fills what the host provides; true when it provides either coordinate.
    static bool getLBSPosition(double* latitude, double* longitude);

    // The device

    /// The system's version.
    static void getDeviceVersion(std::string& out);
    /// The app's package name.
    static void getBundleID(std::string& out);
    /// The device's language as its two-letter code ("zh", "en"); empty when the host cannot tell.
    static void getCurrentLanguage(std::string& out);
    /// The kind of device: "Android".
    static void getDevice(std::string& out);

    // Purchases and pickers that the platform serves elsewhere, and which therefore do nothing

    static void closeCountryPicker() {}
    static void removeCountryPicker() {}
    static void iOSGoGetProductsRequest() {}
    static void iOSGoSendPurchaseByProductID(std::string_view) {}
    static void webViewLoadJBPurchaseUrl() {}
    static void startLBS() {}
    static bool iOSHaveOldTransaction() { return false; }

    // The user-interface channel: each sends one `HostMessage`; nothing comes back through the call.

    static void loginByFacebook();
    static void logoutByFacebook();
    static void loginByYahoo();
    static void logoutByYahoo();
    static void loginByTwitter();
    static void logoutByTwitter();
    /// The host's own dialog for a failed login, with the three texts as the caller gives them.
    static void ProfileData_showLoginFailDialog(NullableText a, NullableText b, NullableText c);
    static void showIsLogoutDialog();
    static void showIsExitGameDialog();
    static void showIsRatingDialog();
    static void showLoadingWindow(std::string_view message);
    static void hideLoadingWindow();
    /// The choice comes back as "NotifyDateChange".
    static void showDatePicker(double preset);
    static void openNativeCenter();
    static void openWebBrowserWithURL(std::string_view url);
    /// `shift` moves the view to the second set of view tags.
    static void webViewLoadUrl(int tag, std::string_view url, bool shift);
    static void webViewLoadContent(int tag, std::string_view html, bool shift);
    static void webViewSetVisibility(bool visible);
    static void webViewRemove();
    /// In screen pixels.
    static void webViewSetMargins(float left, float top, float right, float bottom);
    static void addPurchaseWebView(float left, float top, float right, float bottom);
    static void setPurchaseWebViewVisibility(bool visible);
    static void loadPurchaseWebViewByURL(std::string_view url);
    static void goHomePurchaseWebSide();
    /// The choice comes back as "NotifyCountryChange".
    static void showCountryPicker();
    /// The photo comes back through the photo entry.
    static void openChangePicActivity();
    static void goTeachPurchaseWebSide();
    static void shareMessageByWhatsapp(std::string_view message);
    static void shareMessageByLine(std::string_view message);
    static void shareMessageByFB(std::string_view message);
    /// For the ad-tracking service.
    static void appierAddEventName(std::string_view name);
    static void appierAddPurchase(std::string_view purchase);
    static void googleRemarketing(NullableText a, NullableText b);
    /// Replaces a notification of the same id; nothing without a message.
    static void addLocalPushNotify(int delaySeconds, NullableText message, NullableText id, NullableText extra1,
                                   NullableText extra2, NullableText sound);
    /// Nothing without an id.
    static void removeLocalPushNotify(NullableText id);
    static void removeAllLocalPushNotify();

    // Downloads. The owner (usually the record that is also the target) is kept until the host reports the end; the
    // target hears of it only while somebody else still holds the owner. When the host cannot download, nothing
    // happens and no result ever comes.

    /// The bytes go to `notifyFileReadDone`, none when the download failed or was empty.
    static void readFileFromHttpURL(std::string_view url, TargetNotifier* target, Object* owner);
    /// The end goes to `notifyFileWriteDone`.
    static void writeFileFromHttpURL(std::string_view url, std::string_view path, TargetNotifier* target,
                                     Object* owner);
    /// The archive is unpacked below `path`; the end goes to `notifyFileWriteDone`.
    static void writeZipFileFromHttpURL(std::string_view url, std::string_view path, TargetNotifier* target,
                                        Object* owner);
};

}  // namespace morvo
