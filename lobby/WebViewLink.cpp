/*
 * Splits the text that a web view hands back into a code and an address, and turns layout points
 * into screen pixels.
 */
#include "lobby/WebViewLink.h"

#include <charconv>

#include "engine/scene/Director.h"

namespace morvo {
namespace {

constexpr std::size_t kHostPrefix = 5;
constexpr std::string_view kUrlSeparator = "&urlLink=";

}  // namespace

std::optional<WebViewLink> parseWebViewAction(std::string_view text) {
    if (text.size() < kHostPrefix) return std::nullopt;
    const std::string_view rest = text.substr(kHostPrefix);
    const std::size_t separator = rest.find(kUrlSeparator);
    if (separator == std::string_view::npos) return std::nullopt;
    const std::string_view code = rest.substr(0, separator);
    WebViewLink action;
    // A code that is not a number is 0, which does nothing.
    const std::from_chars_result read = std::from_chars(code.data(), code.data() + code.size(), action.code);
    // from_chars succeeds on leading digits alone, so "12x" would read as 12; checking where it
    // stopped makes it 0.
    if (read.ec != std::errc{} || read.ptr != code.data() + code.size()) action.code = 0;
    action.url = rest.substr(separator + kUrlSeparator.size());
    return action;
}

float screenPixels(float points) {
    return points * engine::director().getPixelsPerPoint();
}

}  // namespace morvo
