/*
 * Both checks only inspect the text and answer yes or no; neither changes nor repairs it. The
 * address check works from left to right: scheme, start of the host, forbidden characters, then
 * the path cut at each "/" and tested step by step with escaped dots undone. The name check
 * refuses both slashes outright, so it needs no such walk.
 */
#include "core/toolbox/text/SafeName.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace morvo {
namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

bool isControl(char character) {
    // Through a signed char, UTF-8 bytes from 0x80 up would be negative and count as control
    // characters.
    const auto byte = static_cast<unsigned char>(character);
    return byte < kFirstPrintable || byte == kDelete;
}

constexpr std::array kSchemes{std::string_view("http://"), std::string_view("https://")};

// Only `text` is lowered, so `prefix` has to be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::ranges::equal(text.substr(0, prefix.size()), prefix,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

/// A path step that means this folder or the one above, also when written with "%2e".
bool isDotStep(std::string_view step) {
    std::string plain;
    for (std::size_t i = 0; i < step.size(); ++i) {
        if (step[i] == '%' && startsWithNoCase(step.substr(i), "%2e")) {
            plain += '.';
            // The loop's own step passes the third character of "%2e".
            i += 2;
        } else {
            plain += step[i];
        }
    }
    return plain == "." || plain == "..";
}

}  // namespace

bool isSafeDownloadAddress(std::string_view address) {
    const auto* const scheme =
        std::ranges::find_if(kSchemes, [address](std::string_view s) { return startsWithNoCase(address, s); });
    if (scheme == kSchemes.end()) return false;
    const std::string_view rest = address.substr(scheme->size());
    if (rest.empty() || rest.front() == '/') return false;
    if (rest.find_first_of(" \\") != std::string_view::npos || std::ranges::any_of(rest, isControl)) return false;
    const std::string_view path = rest.substr(0, rest.find_first_of("?#"));
    // The first step is the host itself. For "h/%2E./x" the steps are "h" and then "%2E.", which
    // reads as ".." and is refused. Using "<=" also lets an empty step after a final "/" end the
    // walk normally.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (isDotStep(path.substr(start, end - start))) return false;
        start = end + 1;
    }
    return true;
}

bool isSafePathName(std::string_view name) {
    return !name.empty() && name != "." && name.find_first_of("/\\") == std::string_view::npos &&
           name.find("..") == std::string_view::npos && std::ranges::none_of(name, isControl);
}

}  // namespace morvo
