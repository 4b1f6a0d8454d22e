/*
 * Turns the game's numbered requests into panels on the director's overlay. post picks the case by
 * message number: some requests open a panel at once, while others store a page, an address or
 * margins for the showing that follows. Answers go back through the entry functions or a named
 * notification when a button is pressed. The web view, the purchase page and the loading window
 * are held by weak references, as the overlay owns the panels and the player can close them at any
 * moment.
 */
#include "desktop/host/NativeViews.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "core/bridge/Entries.h"
#include "core/bridge/HostMessage.h"
#include "core/toolbox/text/TextTools.h"
#include "engine/base/Log.h"
#include "engine/base/Notification.h"
#include "engine/scene/Director.h"
#include "engine/services/Files.h"

using morvo::HostMessage;
using morvo::HostValue;

namespace desktop::host {
namespace {

// The first int of the switching requests.
constexpr int kShow = 0;
constexpr std::string_view kPurchaseHome = "the store's home page";
constexpr std::string_view kPretendPurchase = "Buy 1,000,000 coins";
constexpr int kLoadHtml = 1;
constexpr int kOpenLoadingWindow = 1;

/// How a picker says that it closed without a choice.
constexpr std::string_view kPickerClosed = "NotifyPickerClose";

/// The dates on offer, in seconds since 1970: 1 January of 1980, 1990 and 2000.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kDates{
    {{"1980-01-01", "315532800"}, {"1990-01-01", "631152000"}, {"2000-01-01", "946684800"}}};

/// Each country as the picker names it: its name and its dialling code.
constexpr std::array kCountries{"台灣(+886)", "香港(+852)", "日本(+81)"};

/// Pictures of the package that the photo picker offers.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kPhotos{
    {{"Portrait", "common/bg_thick_avatar.png"}, {"Dealer", "common/dealer/dealer_basic_00.png"}}};

/// The most of a page that its panel shows.
constexpr std::size_t kLongestPageText = 600;

constexpr std::string_view kClose = "Close";
constexpr std::string_view kCancel = "Cancel";

// One text per line from a list, without its null and empty items: {"Wrong password", null, "",
// "Try again"} gives two lines. A plain string comes back unchanged, and other kinds give an empty
// text.
std::string joined(const HostValue& value) {
    const auto* texts = std::get_if<morvo::HostStrings>(&value);
    if (!texts) return textOf(value);
    std::string out;
    for (const std::optional<std::string>& text : *texts) {
        if (!text || text->empty()) continue;
        if (!out.empty()) out += '\n';
        out += *text;
    }
    return out;
}

/// Seconds since 1970 as a calendar date; the text itself when it is no number.
std::string shownDate(const std::string& seconds) {
    char* end = nullptr;
    const std::time_t time = static_cast<std::time_t>(std::strtoll(seconds.c_str(), &end, 10));
    std::tm day{};
    // A text such as "12x" leaves `end` at the 'x' and is shown as it came. Empty text needs its
    // own test, because strtoll stops at the terminator there just as it does after a good number.
    // gmtime_r works in UTC, so the machine's time zone cannot shift the day.
    if (seconds.empty() || *end || !gmtime_r(&time, &day)) return seconds;
    // tm counts years from 1900 and months from 0: "631152000" gives 90, 0 and 1, shown as
    // 1990-01-01.
    return fmt::format("{:04}-{:02}-{:02}", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
}

/// A page's text without its markup, short enough for a panel.
std::string pageText(std::string_view html) {
    // Runs of blanks shrink to one space and leading ones go, so "<p>Hello  <b>world</b></p>"
    // becomes "Hello world". The last character kept decides, so blanks on both sides of a tag
    // also count as one run.
    std::string text;
    bool inTag = false;
    for (const char c : html) {
        if (c == '<' || c == '>') {
            inTag = c == '<';
            continue;
        }
        const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (inTag || (blank && (text.empty() || text.back() == ' '))) continue;
        text += blank ? ' ' : c;
    }
    if (text.size() > kLongestPageText) {
        // The limit counts bytes, so this cut may split a multi-byte character; the second resize
        // drops such a broken end before the dots are added.
        text.resize(kLongestPageText);
        text.resize(morvo::CodeUtility::withoutBrokenEnd(text).size());
        text += "...";
    }
    return text;
}

// Anything but exactly four floats becomes an empty list, which areaWithin reads as no margins.
std::vector<float> marginsOf(const HostValue& value) {
    const auto* margins = std::get_if<std::vector<float>>(&value);
    return margins && margins->size() == 4 ? *margins : std::vector<float>();
}

// The reference is cleared at once, so the view counts as closed even if something else still
// holds the panel. An empty reference is fine: the player may have closed the panel already.
void closePanel(engine::Weak<MessagePanel>& panel) {
    if (MessagePanel* open = panel.get()) open->close();
    panel = nullptr;
}

}  // namespace

std::string textOf(const HostValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

// The overlay keeps the panel alive, so the returned pointer is good for setting it up right away,
// or for storing as a weak reference. Without buttons the panel gets its default one, which merely
// closes it.
MessagePanel* NativeViews::open(std::string_view message, std::string_view title, std::vector<PanelButton> buttons) {
    return engine::director().getOverlay().addChild(MessagePanel::create(message, title, std::move(buttons)));
}

// The meaning of `first` depends on the message: a visibility, the kind of page or the state of
// the loading window. The second int is not used.
void NativeViews::post(int message, int first, int, const HostValue& object) {
    switch (static_cast<HostMessage>(message)) {
    case HostMessage::LoginByFacebook: return openSocialSignIn("Facebook", morvo::entries::facebookDidLogin);
    // This service has no entry of its own: its sign-in is a connection event.
    case HostMessage::LoginByYahoo:
        return openSocialSignIn("Yahoo", [] { morvo::entries::notifyTargetSocketResult("YHLogin"); });
    case HostMessage::LoginByTwitter: return openSocialSignIn("Twitter", morvo::entries::twitterDidLogin);
    case HostMessage::ShowLoginFailDialog: open(joined(object), "Login failed"); return;
    case HostMessage::ShowIsLogoutDialog: open("Sign out of this account?", "Sign out"); return;
    case HostMessage::ShowIsExitGameDialog: return openExitDialog();
    case HostMessage::ShowIsRatingDialog: open("Enjoying the game? Rate it in the store.", "Rate us"); return;
    case HostMessage::LoadingWindow: return showLoadingWindow(first == kOpenLoadingWindow, object);
    case HostMessage::ShowDatePicker: return openDatePicker(object);
    case HostMessage::OpenNativeCenter: open("Achievements and leaderboards of the device", "Game centre"); return;
    // An address is shown, never opened.
    case HostMessage::OpenWebBrowserWithURL: open(textOf(object), "Open in the browser"); return;
    case HostMessage::WebViewLoad: return loadWebView(first, object);
    case HostMessage::WebViewSetVisibility: return showWebView(first == kShow);
    case HostMessage::LoadPurchaseWebViewByURL: purchasePage_ = textOf(object); return;
    case HostMessage::GoHomePurchaseWebSide: purchasePage_ = std::string(kPurchaseHome); return;
    case HostMessage::SetPurchaseWebViewVisibility: return showPurchasePage(first == kShow);
    case HostMessage::ShowCountryPicker: return openCountryPicker();
    case HostMessage::OpenChangePicActivity: return openPhotoPicker();
    case HostMessage::ShareMessageByWhatsapp:
    case HostMessage::ShareMessageByLine:
    case HostMessage::ShareMessageByFB: open(textOf(object), "Share"); return;
    // Margins are read when a view opens, so a change does not move one that is already showing.
    case HostMessage::WebViewSetMargins: webViewMargins_ = marginsOf(object); return;
    case HostMessage::AddPurchaseWebView: purchaseMargins_ = marginsOf(object); return;
    // Tracking and local notifications change nothing that a desktop shows.
    default: return;
    }
}

void NativeViews::openExitDialog() {
    open("Leave the game?", "Exit", {{"Exit", [] { morvo::entries::exitGame(); }}, {std::string(kCancel), nullptr}});
}

/// A signed-in service tells the game through its entry, which the login scene hears of.
void NativeViews::openSocialSignIn(std::string_view service, std::function<void()> signedIn) {
    open(fmt::format("Sign in to the game with your {} account?", service), fmt::format("{} sign-in", service),
         {{"Sign in", std::move(signedIn)}, {std::string(kCancel), nullptr}});
}

void NativeViews::openDatePicker(const HostValue& preset) {
    std::vector<PanelButton> buttons;
    buttons.reserve(kDates.size());
    for (const auto& [shown, seconds] : kDates) {
        buttons.push_back(
            {std::string(shown), [date = std::string(seconds)] { morvo::entries::datePickerChange(date); }});
    }
    // Cancelling has to be told to the game here, since no date goes to it; the date buttons
    // answer through datePickerChange instead. The back key closes the panel without running this
    // action.
    buttons.push_back({std::string(kCancel), [] { engine::postNamed(kPickerClosed); }});
    open(fmt::format("Pick a date (now {})", shownDate(textOf(preset))), "Date", std::move(buttons));
}

void NativeViews::openCountryPicker() {
    std::vector<PanelButton> buttons;
    buttons.reserve(kCountries.size());
    for (const char* country : kCountries) {
        // The captured pointer is to a string literal, so it stays valid however long the panel is
        // open.
        buttons.push_back({country, [country] { morvo::entries::countryChange(country); }});
    }
    buttons.push_back({std::string(kCancel), [] { engine::postNamed(kPickerClosed); }});
    open("Pick a country", "Country", std::move(buttons));
}

void NativeViews::showTextMessage(const server::TextMessage& message) {
    open(fmt::format("To {}:\n{}", message.phone, message.text), "SMS",
         {{"Read the code", [code = message.code] { morvo::entries::getVerifySMS(code); }},
          {std::string(kClose), nullptr}});
}

void NativeViews::openPhotoPicker() {
    std::vector<PanelButton> buttons;
    buttons.reserve(kPhotos.size());
    for (const auto& [shown, file] : kPhotos) {
        buttons.push_back({std::string(shown), [path = file] {
                               // The picture is read when its button is pressed, not when the
                               // picker opens. If it is missing, the game gets no call, and the
                               // panel has closed by then.
                               const std::optional<engine::Bytes> photo = engine::files().readBytes(path);
                               if (!photo) {
                                   engine::logWarning("the package lacks the photo {}", path);
                                   return;
                               }
                               // The bytes belong to this action and are gone once it returns.
                               morvo::entries::setPlayerPhotoImageData(std::span(*photo),
                                                                       static_cast<int>(photo->size()));
                           }});
    }
    buttons.push_back({std::string(kCancel), nullptr});
    open("Pick a photo", "Photos", std::move(buttons));
}

void NativeViews::loadWebView(int kind, const HostValue& page) {
    // A phone's host asks the game for the address as the chosen test server rewrites it.
    webPage_ = kind == kLoadHtml ? pageText(textOf(page))
                                 : fmt::format("Address: {}", morvo::entries::getChangeUrl(textOf(page)));
    // A panel's text is fixed when it is made, so a showing page is replaced by a new panel. If
    // the player has closed the page, the new text is just stored until the next request to show
    // it.
    if (webView_.get()) showWebView(true);
}

void NativeViews::showWebView(bool visible) {
    // Closing first keeps one web view at most, even when the game asks to show it twice.
    closePanel(webView_);
    if (!visible) return;
    MessagePanel* view = open(webPage_, "Web page", {{std::string(kClose), nullptr}});
    if (!view) return;
    // As on a phone, the back key goes past the page to the game, which takes the page away itself.
    view->keepOnBack();
    view->standWithin(areaWithin(webViewMargins_));
    webView_ = view;
}

bool NativeViews::isWebViewShowing() const {
    // The Close button does not report to this class; the weak reference going empty is how a page
    // closed by the player is noticed.
    return webView_.get() != nullptr;
}

void NativeViews::showPurchasePage(bool visible) {
    closePanel(purchaseView_);
    if (!visible) return;
    // A pretend purchase: nothing is charged, and the server credits the coins as it would after a real one.
    purchaseView_ = open(fmt::format("Address: {}\nA purchase here costs nothing.", purchasePage_), "Purchase",
                         {{std::string(kPretendPurchase),
                           [this] {
                               // The callback is looked up at the press, so one set while the page
                               // is open still counts, and without one the button just closes the
                               // page.
                               if (purchase_) purchase_();
                           }},
                          {std::string(kClose), nullptr}});
    if (MessagePanel* view = purchaseView_.get()) view->standWithin(areaWithin(purchaseMargins_));
}

// Converts the margins from pixels to points and measures from the lower left corner, so the
// bottom margin becomes y. With 2 pixels per point and 640 by 360 visible, margins of 20, 40, 20
// and 60 give 10, 20, 10 and 30 points: an area at (10, 30), 620 by 310. Negative and non-finite
// margins count as 0. Margins wider than the view give a negative size, which standWithin turns
// down as too small.
engine::Rect NativeViews::areaWithin(const std::vector<float>& margins) {
    const engine::Size visible = engine::director().getVisibleSize();
    if (margins.size() != 4) return {{}, visible};
    const float perPoint = engine::director().getPixelsPerPoint();
    const auto points = [perPoint](float pixels) {
        return std::isfinite(pixels) ? std::max(pixels, 0.0f) / perPoint : 0;
    };
    const float left = points(margins[0]), top = points(margins[1]), right = points(margins[2]),
                bottom = points(margins[3]);
    return {engine::Point{left, bottom}, engine::Size{visible.width - left - right, visible.height - top - bottom}};
}

void NativeViews::showLoadingWindow(bool visible, const HostValue& text) {
    // A repeated request replaces the window, which is how its text changes; hiding one that is
    // already gone does nothing.
    closePanel(loadingWindow_);
    if (visible) loadingWindow_ = open(textOf(text), "Loading", {{std::string(kClose), nullptr}});
}

}  // namespace desktop::host
