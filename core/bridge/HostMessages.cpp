// The operations of NativeInterface that go through the host's user-interface channel.

#include "core/bridge/HostBridge.h"
#include "core/bridge/HostClasses.h"
#include "core/bridge/NativeInterface.h"

namespace morvo {
namespace {

// The messages differ by their number alone; they share this one host method.
constexpr std::string_view kPostMessage = "postMessage";
// Three ints and an Object: message number, first, second, object. `post` builds its array in this
// order, and the two must change together.
constexpr std::string_view kPostMessageSignature = "(IIILjava/lang/Object;)V";

/// The web view's second set of tags begins this far up.
constexpr int kShiftedViewTag = 10;

// The first int of the messages that switch something.
constexpr int kShow = 0;
// Showing is 0 and hiding is 1, the reverse of a bool, so a visibility flag has to be mapped and
// can't be passed on as a number.
constexpr int kHide = 1;
// These two tell the host how to read the text of `WebViewLoad`: as an address to open or as the
// page itself.
constexpr int kLoadAddress = 0;
constexpr int kLoadHtml = 1;
// Here 1 opens and 0 closes, the other way round from `kShow` and `kHide`, so the two pairs can't
// stand in for each other.
constexpr int kOpenLoadingWindow = 1;
constexpr int kCloseLoadingWindow = 0;

// Arguments a message doesn't use go as 0, 0 and a null reference, so the host still gets all
// four. The result is discarded: without a bridge, or with a host that lacks the method, the
// message is lost and the caller isn't told.
void post(HostMessage message, int first = 0, int second = 0, HostValue object = nullptr) {
    const HostValue arguments[] = {std::int32_t{static_cast<int>(message)}, std::int32_t{first}, std::int32_t{second},
                                   std::move(object)};
    callHost(host::kGameInstance, kPostMessage, kPostMessageSignature, arguments);
}

// Keeps null apart from an empty text, so the host receives a null entry for the first and "" for
// the second.
std::optional<std::string> nullable(NullableText value) {
    if (!value) return std::nullopt;
    return std::string(*value);
}

// The array carries no names, so its order is the agreement with the host: index 0 is left, 1 top,
// 2 right and 3 bottom.
HostValue margins(float left, float top, float right, float bottom) {
    return std::vector<float>{left, top, right, bottom};
}

}  // namespace

void NativeInterface::loginByFacebook() {
    post(HostMessage::LoginByFacebook);
}

void NativeInterface::logoutByFacebook() {
    post(HostMessage::LogoutByFacebook);
}

void NativeInterface::loginByYahoo() {
    post(HostMessage::LoginByYahoo);
}

void NativeInterface::logoutByYahoo() {
    post(HostMessage::LogoutByYahoo);
}

void NativeInterface::loginByTwitter() {
    post(HostMessage::LoginByTwitter);
}

void NativeInterface::logoutByTwitter() {
    post(HostMessage::LogoutByTwitter);
}

// The array has three entries even when some are null, so a missing text doesn't move the others
// to another index.
void NativeInterface::ProfileData_showLoginFailDialog(NullableText a, NullableText b, NullableText c) {
    post(HostMessage::ShowLoginFailDialog, 0, 0, HostStrings{nullable(a), nullable(b), nullable(c)});
}

void NativeInterface::showIsLogoutDialog() {
    post(HostMessage::ShowIsLogoutDialog);
}

void NativeInterface::showIsExitGameDialog() {
    post(HostMessage::ShowIsExitGameDialog);
}

void NativeInterface::showIsRatingDialog() {
    post(HostMessage::ShowIsRatingDialog);
}

void NativeInterface::showLoadingWindow(std::string_view message) {
    post(HostMessage::LoadingWindow, kOpenLoadingWindow, 0, hostText(message));
}

// Sends no text: the object is a null reference when the window closes.
void NativeInterface::hideLoadingWindow() {
    post(HostMessage::LoadingWindow, kCloseLoadingWindow);
}

// The number travels as text without decimals or exponent, so 1500000000.0 becomes "1500000000".
// That also carries values too large for the 32-bit int arguments. A fraction is rounded, not cut
// off: 1.7 gives "2".
void NativeInterface::showDatePicker(double preset) {
    post(HostMessage::ShowDatePicker, 0, 0, fmt::format("{:.0f}", preset));
}

void NativeInterface::openNativeCenter() {
    post(HostMessage::OpenNativeCenter);
}

void NativeInterface::openWebBrowserWithURL(std::string_view url) {
    post(HostMessage::OpenWebBrowserWithURL, 0, 0, hostText(url));
}

// The second int names the view: tag 3 stays 3, or becomes 13 with `shift`. The two sets stay
// apart as long as unshifted tags lie from 0 to 9.
void NativeInterface::webViewLoadUrl(int tag, std::string_view url, bool shift) {
    post(HostMessage::WebViewLoad, kLoadAddress, shift ? tag + kShiftedViewTag : tag, hostText(url));
}

void NativeInterface::webViewLoadContent(int tag, std::string_view html, bool shift) {
    post(HostMessage::WebViewLoad, kLoadHtml, shift ? tag + kShiftedViewTag : tag, hostText(html));
}

void NativeInterface::webViewSetVisibility(bool visible) {
    post(HostMessage::WebViewSetVisibility, visible ? kShow : kHide);
}

// Sends the same message as hiding does, so the host can't tell a removal from a hidden view.
void NativeInterface::webViewRemove() {
    webViewSetVisibility(false);
}

void NativeInterface::webViewSetMargins(float left, float top, float right, float bottom) {
    post(HostMessage::WebViewSetMargins, 0, 0, margins(left, top, right, bottom));
}

void NativeInterface::addPurchaseWebView(float left, float top, float right, float bottom) {
    post(HostMessage::AddPurchaseWebView, 0, 0, margins(left, top, right, bottom));
}

void NativeInterface::setPurchaseWebViewVisibility(bool visible) {
    post(HostMessage::SetPurchaseWebViewVisibility, visible ? kShow : kHide);
}

void NativeInterface::loadPurchaseWebViewByURL(std::string_view url) {
    post(HostMessage::LoadPurchaseWebViewByURL, 0, 0, hostText(url));
}

void NativeInterface::goHomePurchaseWebSide() {
    post(HostMessage::GoHomePurchaseWebSide);
}

void NativeInterface::showCountryPicker() {
    post(HostMessage::ShowCountryPicker);
}

void NativeInterface::openChangePicActivity() {
    post(HostMessage::OpenChangePicActivity);
}

void NativeInterface::goTeachPurchaseWebSide() {
    post(HostMessage::GoTeachPurchaseWebSide);
}

void NativeInterface::shareMessageByWhatsapp(std::string_view message) {
    post(HostMessage::ShareMessageByWhatsapp, 0, 0, hostText(message));
}

void NativeInterface::shareMessageByLine(std::string_view message) {
    post(HostMessage::ShareMessageByLine, 0, 0, hostText(message));
}

void NativeInterface::shareMessageByFB(std::string_view message) {
    post(HostMessage::ShareMessageByFB, 0, 0, hostText(message));
}

void NativeInterface::appierAddEventName(std::string_view name) {
    post(HostMessage::AppierAddEventName, 0, 0, hostText(name));
}

void NativeInterface::appierAddPurchase(std::string_view purchase) {
    post(HostMessage::AppierAddPurchase, 0, 0, hostText(purchase));
}

void NativeInterface::googleRemarketing(NullableText a, NullableText b) {
    post(HostMessage::GoogleRemarketing, 0, 0, HostStrings{nullable(a), nullable(b)});
}

// The delay goes in the first int and the texts in one array, in the order message, id, extra1,
// extra2, sound.
void NativeInterface::addLocalPushNotify(int delaySeconds, NullableText message, NullableText id, NullableText extra1,
                                         NullableText extra2, NullableText sound) {
    // This test comes before the removal, so a call without a message leaves a notification
    // already set under the id in place.
    if (!message) return;
    // A new notification replaces the one of the same id.
    removeLocalPushNotify(id);
    // With a null id nothing was removed above, yet the notification is still posted, with null at
    // index 1.
    post(HostMessage::AddLocalPushNotify, delaySeconds, 0,
         HostStrings{nullable(message), nullable(id), nullable(extra1), nullable(extra2), nullable(sound)});
}

// A null id sends nothing. An empty one isn't null and does go to the host.
void NativeInterface::removeLocalPushNotify(NullableText id) {
    if (id) post(HostMessage::RemoveLocalPushNotify, 0, 0, hostText(*id));
}

void NativeInterface::removeAllLocalPushNotify() {
    post(HostMessage::RemoveAllLocalPushNotify);
}

}  // namespace morvo
