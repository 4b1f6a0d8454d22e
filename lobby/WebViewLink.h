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

}  // namespace morvo
