#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace desktop::server {

/// An emoticon that a player owns beside the basic ones: its serial names its pictures and animation, the wid is
/// the item that the game sends to use it.
struct OwnEmoticon {
    std::string_view serial;
    std::string_view wid;
    std::string_view description;
    /// How long a shop emoticon stays the player's, in seconds.
    std::int64_t secondsLeft = 0;
};

/// The special emoticons that every player has.
std::span<const OwnEmoticon> campEmoticons();
/// The emoticons that every player has from the shop.
std::span<const OwnEmoticon> storeEmoticons();

/// Every player has the basic emoticons "mood0" to "mood9".
inline constexpr int kBasicMoods = 10;
bool isBasicMood(std::string_view name);
std::string basicMoodName(int number);
/// The special emoticon that the item `wid` shows; null for one that no player has.
const OwnEmoticon* campEmoticonOfItem(std::string_view wid);
/// The shop emoticon of that serial; null for one that no player has.
const OwnEmoticon* storeEmoticon(std::string_view serial);

}  // namespace desktop::server
