#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvo {

/// A link that a web view handed back: what to do, and the address that goes with it (possibly empty).
struct WebViewLink {
    int code = 0;
    std::string url;
};

/// Reads "?????<code>&urlLink=<url>": the host puts five characters of its own in front. A text that is too short
/// or lacks the separator is no action.
std::optional<WebViewLink> parseWebViewAction(std::string_view text);

/// A length of the layout in the screen pixels by which the host places its native views, such as a web view's
/// margins.
float screenPixels(float points);

}  // namespace morvo
