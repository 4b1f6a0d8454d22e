#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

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

/// Something the player did at the table that may earn an achievement.
enum class Deed { HandPlayed, HandWon, BigHandWon, AllIn, Chat, ItemThrown, Tip, Scratch };

struct Achievement {
    std::string_view id;
    std::string_view name;
    Deed deed;
    /// How many such deeds it takes, counting from the player's figures where they keep count.
    int times;
    std::int64_t coins;
};

std::span<const Achievement> achievements();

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
