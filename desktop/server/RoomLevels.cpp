/*
 * Holds the fixed lists of normal and quick room levels and derives from them what a player is
 * shown. The buy-in limits follow from a level's small blind, and both the room list and the
 * suggested level rest on the same minimum. Nothing here changes at run time, so the spans refer
 * to constant arrays that live as long as the program.
 */
#include "desktop/server/RoomLevels.h"

#include <array>

namespace desktop::server {
namespace {

// A buy-in lies between these many big blinds.
constexpr std::int64_t kMinimumBuyInBlinds = 20;
// A small blind of 10 makes a big blind of 20, and so a buy-in from 400 to 4000.
constexpr std::int64_t kMaximumBuyInBlinds = 200;
// The house takes a seat fee of a fifth of the big blind per hand.
constexpr std::int64_t kSeatFeeDivisor = 5;

// Reasons why a player may not sit, as the room list shows them.
enum class CannotSit { Allowed = 0, TooFewCoins = 1, LevelTooLow = 2 };

// Names begin with the order of the list, since the game lists the levels by name.
constexpr std::array kNormalLevels{
    RoomLevel{"a01_新手場", 10, 1, false, 3.5f},    RoomLevel{"a02_新手場", 25, 1, false, 4.5f},
    RoomLevel{"a03_初級場", 50, 1, false, 5.0f},    RoomLevel{"a04_初級場", 100, 1, false, 4.0f},
    RoomLevel{"a05_中級場", 250, 3, false, 3.5f},   RoomLevel{"a06_中級場", 500, 5, false, 3.0f},
    RoomLevel{"a07_高級場", 1000, 8, false, 2.5f},  RoomLevel{"a08_高級場", 2500, 10, false, 2.0f},
    RoomLevel{"a09_富豪場", 5000, 15, false, 1.5f}, RoomLevel{"v01_VIP場", 1000, 5, true, 4.0f},
    RoomLevel{"v02_VIP場", 10000, 10, true, 3.0f},
};

// The order matters here as in the normal list: suggestedLevel takes the last level that fits.
constexpr std::array kQuickLevels{
    RoomLevel{"q01_快速場", 10, 1, false, 4.0f},
    RoomLevel{"q02_快速場", 50, 1, false, 5.0f},
    RoomLevel{"q03_快速場", 250, 3, false, 3.0f},
    RoomLevel{"q04_快速場", 1000, 8, false, 2.0f},
};

// The level is checked before the coins, so a player short of both hears only of the level. Coins
// equal to the minimum are enough.
Json::Value cannotSitFor(const RoomLevel& level, const Player& player) {
    Json::Value reason(Json::objectValue);
    if (player.level < level.requiredLevel) {
        reason["res"] = static_cast<int>(CannotSit::LevelTooLow);
        reason["res_value"] = level.requiredLevel;
        reason["msg"] = "等級" + std::to_string(level.requiredLevel) + "以上才能進入";
    } else if (player.coins < minimumBringIn(level)) {
        reason["res"] = static_cast<int>(CannotSit::TooFewCoins);
        reason["res_value"] = static_cast<Json::Int64>(minimumBringIn(level));
        reason["msg"] = "籌碼不足，無法入座";
    } else {
        // An empty reason means that the player may sit.
        return Json::Value("");
    }
    return reason;
}

}  // namespace

std::span<const RoomLevel> normalRoomLevels() {
    return kNormalLevels;
}
std::span<const RoomLevel> quickRoomLevels() {
    return kQuickLevels;
}

std::int64_t minimumBringIn(const RoomLevel& level) {
    return level.smallBlind * 2 * kMinimumBuyInBlinds;
}
std::int64_t maximumBringIn(const RoomLevel& level) {
    return level.smallBlind * 2 * kMaximumBuyInBlinds;
}

Json::Value roomLevelsFor(std::span<const RoomLevel> levels, const Player& player) {
    Json::Value list(Json::objectValue);
    for (const RoomLevel& level : levels) {
        const std::int64_t bigBlind = level.smallBlind * 2;
        // Entries are keyed by the full name, so names must be unique within a list; a repeated
        // one would overwrite the earlier entry.
        Json::Value& entry = list[std::string(level.name)];
        // Only the part after the first underscore is displayed. A name without one would be shown
        // whole, because npos + 1 wraps round to 0.
        entry["name"] = std::string(level.name.substr(level.name.find('_') + 1));
        entry["min_bring_in"] = static_cast<Json::Int64>(minimumBringIn(level));
        entry["max_bring_in"] = static_cast<Json::Int64>(maximumBringIn(level));
        entry["smallblind"] = static_cast<Json::Int64>(level.smallBlind);
        entry["bigblind"] = static_cast<Json::Int64>(bigBlind);
        // The division drops any remainder; a big blind of 20 gives a fee of 4.
        entry["seat_fee"] = static_cast<Json::Int64>(bigBlind / kSeatFeeDivisor);
        entry["hot_rating"] = level.hotRating;
        entry["gametype"] = level.vip ? 1 : 0;
        entry["cannot_sit"] = cannotSitFor(level, player);
    }
    return list;
}

// The result refers into the given levels, which must outlive it.
const RoomLevel& suggestedLevel(std::span<const RoomLevel> levels, const Player& player) {
    // The list must not be empty. Its first level is also the answer for a player who meets no
    // level's conditions.
    const RoomLevel* suggested = &levels.front();
    for (const RoomLevel& level : levels) {
        // Coins must cover the minimum twice: 2000 coins suffice for a small blind of 25, whose
        // minimum is 1000, but not for 50, which asks for 4000. VIP levels are never suggested by
        // this test.
        if (!level.vip && player.level >= level.requiredLevel && player.coins >= minimumBringIn(level) * 2)
            suggested = &level;
    }
    return *suggested;
}

}  // namespace desktop::server
