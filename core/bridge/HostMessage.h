#pragma once

namespace morvo {

/// The request numbers of the host's user-interface channel, `postMessage`. The numbers are the host's; the gaps
/// are requests that this game never makes.
enum class HostMessage : int {
    LoginByFacebook = 0,
    LogoutByFacebook = 1,
    LoginByYahoo = 2,
    LogoutByYahoo = 3,
    LoginByTwitter = 5,
    LogoutByTwitter = 6,
    ShowLoginFailDialog = 8,
    ShowIsLogoutDialog = 9,
    ShowIsExitGameDialog = 10,
    ShowIsRatingDialog = 11,
    LoadingWindow = 12,
    ShowDatePicker = 13,
    OpenNativeCenter = 18,
    OpenWebBrowserWithURL = 19,
    WebViewLoad = 20,
    WebViewSetVisibility = 21,
    WebViewSetMargins = 22,
    AddPurchaseWebView = 24,
    SetPurchaseWebViewVisibility = 25,
    LoadPurchaseWebViewByURL = 26,
    GoHomePurchaseWebSide = 27,
    ShowCountryPicker = 28,
    OpenChangePicActivity = 29,
    GoTeachPurchaseWebSide = 48,
    ShareMessageByWhatsapp = 49,
    ShareMessageByLine = 50,
    ShareMessageByFB = 51,
    AppierAddEventName = 52,
    AppierAddPurchase = 53,
    GoogleRemarketing = 54,
    AddLocalPushNotify = 55,
    RemoveLocalPushNotify = 56,
    RemoveAllLocalPushNotify = 57,
};

}  // namespace morvo
