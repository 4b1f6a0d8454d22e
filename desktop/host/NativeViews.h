#pragma once

#include <functional>
#include <span>
#include <string>

#include "core/bridge/HostBridge.h"
#include "desktop/host/MessagePanel.h"
#include "desktop/server/Message.h"

namespace desktop::host {

/// The host's side of the user-interface channel: every request becomes a plain panel over the game, or a note of
/// what a phone would do. Answers reach the game when the player presses a panel's button, on the frame thread.
class NativeViews {
public:
    /// Takes one `postMessage` request: the message number, its two ints and its object.
    void post(int message, int first, int second, const morvo::HostValue& object);

    /// A pretend SMS: the message, and a button that reads its code out of it, as a phone's host does.
    void showTextMessage(const server::TextMessage& message);

    /// The web view follows its visibility request at once.
    bool isWebViewShowing() const;

    /// What the purchase page's button does: a pretend purchase, which the server credits.
    void setPurchase(std::function<void()> purchase) { purchase_ = std::move(purchase); }

private:
    MessagePanel* open(std::string_view message, std::string_view title, std::vector<PanelButton> buttons = {});
    void openExitDialog();
    void openSocialSignIn(std::string_view service, std::function<void()> signedIn);
    void openDatePicker(const morvo::HostValue& preset);
    void openCountryPicker();
    void openPhotoPicker();
    void loadWebView(int kind, const morvo::HostValue& page);
    void showWebView(bool visible);
    void showPurchasePage(bool visible);
    void showLoadingWindow(bool visible, const morvo::HostValue& text);

    /// Where a native view stands: the visible rect less the margins, in screen pixels, that the game gave it.
    static engine::Rect areaWithin(const std::vector<float>& margins);

    /// What the web view shows: an address, or the text of a page.
    std::string webPage_;
    std::string purchasePage_;
    /// Left, top, right and bottom, as the game sent them; none before it has.
    std::vector<float> webViewMargins_;
    std::vector<float> purchaseMargins_;
    engine::Weak<MessagePanel> webView_;
    engine::Weak<MessagePanel> purchaseView_;
    engine::Weak<MessagePanel> loadingWindow_;
    std::function<void()> purchase_;
};

/// A text argument, or empty for null and other kinds.
std::string textOf(const morvo::HostValue& value);

}  // namespace desktop::host
