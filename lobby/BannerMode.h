#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvo {

/// The action of a banner, an advert, an announcement or a link in a web view.
enum class BannerMode {
    Purchase = 1,
    Events = 2,
    QuickPlay = 3,
    ProfileShop = 4,
    Settings = 5,
    Rules = 6,
    Browser = 7,
    Tournaments = 8,
    VegasLobby = 9,
    BlackJack = 10,
    Rooms = 11,
    QuickRooms = 12,
    WebPage = 13,
    PurchaseUrl = 17,
};

/// A link that a web view handed back: what to do, and the address that goes with it (possibly empty).
struct WebViewLink {
    int code = 0;
    std::string url;
};

/// Reads "?????<code>&urlLink=<url>": the host puts five characters of its own in front. A text that is too short
/// or lacks the separator is no action.
std::optional<WebViewLink> parseWebViewAction(std::string_view text);

}  // namespace morvo
