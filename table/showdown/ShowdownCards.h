#pragma once

#include <string_view>

namespace morvo::showdown {

/// Whether a text of two-character card codes holds the card.
constexpr bool holdsCard(std::string_view codes, std::string_view card) {
    for (std::size_t at = 0; at + 2 <= codes.size(); at += 2) {
        if (codes.substr(at, 2) == card) return true;
    }
    return false;
}

}  // namespace morvo::showdown
