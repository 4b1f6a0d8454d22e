/*
 * Replaces, splits and trims texts by bytes. Splitting by a character goes through splitting by a
 * string, and the pieces are copies that do not depend on the input, while `withoutBrokenEnd`
 * returns a view into it.
 */
#include "core/toolbox/text/TextTools.h"

#include <algorithm>
#include <bit>

namespace morvo::CodeUtility {

void replaceString(std::string& text, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position, so the loop would not end.
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::vector<std::string> splitString(std::string_view text, char delimiter) {
    return splitStringByString(text, std::string_view(&delimiter, 1));
}

std::vector<std::string> splitStringByString(std::string_view text, std::string_view separator) {
    if (separator.empty()) return {std::string(text)};
    std::vector<std::string> pieces;
    // The view shrinks from the front, so `at` counts from the start of the remaining text.
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string_view withoutBrokenEnd(std::string_view text) {
    constexpr std::size_t kLongestCharacter = 4;
    for (std::size_t back = 1; back <= std::min(kLongestCharacter, text.size()); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        // The leading one bits tell the kind of byte: none for ASCII, one for a continuation, two
        // to four for a lead, whose count is the character's length. For a text ending in 0xE2
        // 0x82, the lead is found at `back` 2 but needs 3 bytes, so both are cut.
        const int length = std::countl_one(byte);
        if (length == 1) continue;  // a continuation byte: look further back for the lead
        const std::size_t needed = length == 0 ? 1 : static_cast<std::size_t>(length);
        return needed > back ? text.substr(0, text.size() - back) : text;
    }
    return text;
}

}  // namespace morvo::CodeUtility
