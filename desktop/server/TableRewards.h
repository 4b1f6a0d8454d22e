#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include <json/json.h>

#include "desktop/server/Player.h"

namespace desktop::server {

// What a player earns at the ring table: experience and levels, achievements, and the interactive items he owns.

/// Experience for one hand: a little for playing it, more for winning a pot.
inline constexpr int kHandExperience = 5;
inline constexpr int kWinExperience = 10;

/// The experience that takes a player from `level` to the next one.
int experienceForLevel(int level);
/// How full his bar is, 0 to 100, as the game draws it.
int experiencePercent(const Player& player);

/// A level and the experience within it, after `gained` more; the level grows as far as the experience reaches.
struct Progress {
    int level = 1;
    int experience = 0;
};
Progress progressAfter(const Player& player, int gained);

/// Something the player did that may earn an achievement; signing in is done by every player who asks.
enum class Deed { SignedIn, HandPlayed, HandWon, BigHandWon, AllIn, Chat, ItemThrown, Tip, Scratch };

/// The tabs of the game's achievements page.
enum class AchievementTab : std::uint8_t { Daily = 0, General = 1, Great = 2, Event = 3 };
inline constexpr std::size_t kAchievementTabs = 4;

/// When an achievement's coins reach the player: at the table the moment he earns it, or when he claims them on the
/// achievements page.
enum class Payout { AtOnce, OnClaim };

struct Achievement {
    std::string_view id;
    std::string_view name;
    std::string_view info;
    Deed deed;
    /// How many such deeds it takes, counting from the player's figures where they keep count.
    int times;
    std::int64_t coins;
    AchievementTab tab;
    Payout payout;
};

std::span<const Achievement> achievements();
/// The achievement that the page calls by its number, which is its place in the list from 1.
const Achievement* achievementNumbered(std::int64_t number);

/// How many of the deeds he has done, at most as many as it takes.
int achievementProgress(const Player& player, const Achievement& achievement);
bool achievementComplete(const Player& player, const Achievement& achievement);
/// Its coins are his: paid at once when earned, or claimed.
bool achievementPaid(const Player& player, const Achievement& achievement);
bool achievementClaimable(const Player& player, const Achievement& achievement);

/// The page's list of a tab: a head that describes the list, then one entry per achievement.
Json::Value achievementList(const Player& player, AchievementTab tab);
/// How many achievements of each tab wait to be claimed.
std::array<int, kAchievementTabs> claimableCounts(const Player& player);

/// An interactive item that a player can throw; its serial names its files on the content server.
struct InteractiveItem {
    std::string_view serial;
    std::string_view description;
    /// What every player starts with.
    int stock;
};

std::span<const InteractiveItem> interactiveItems();
const InteractiveItem* interactiveItem(std::string_view serial);
/// What the player has left of the item.
int itemsLeft(const Player& player, const InteractiveItem& item);

}  // namespace desktop::server
