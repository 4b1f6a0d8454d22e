#pragma once

#include <span>
#include <string_view>

namespace desktop::server {

/// An emoticon that a player owns beside the basic ones: its serial names its pictures and animation, the wid is
/// the item that the game sends to use it.
struct OwnEmoticon {
    std::string_view serial;
    std::string_view wid;
    std::string_view description;
};

/// The special emoticons that every player has.
std::span<const OwnEmoticon> campEmoticons();
/// The emoticons that every player has from the shop.
std::span<const OwnEmoticon> storeEmoticons();

}  // namespace desktop::server
