#include "desktop/server/TableRewards.h"

#include <algorithm>
#include <array>
#include <limits>

namespace desktop::server {
namespace {

// Each level asks for this much more experience than the one before.
constexpr int kExperiencePerLevel = 100;
constexpr int kHighestLevel = 99;

constexpr std::array kAchievements{
    Achievement{"first_hand", "初上牌桌", Deed::HandPlayed, 1, 1000},
    Achievement{"hands_50", "百戰牌手", Deed::HandPlayed, 50, 5000},
    Achievement{"first_win", "初嘗勝果", Deed::HandWon, 1, 2000},
    Achievement{"wins_20", "常勝將軍", Deed::HandWon, 20, 8000},
    Achievement{"big_hand", "好牌在手", Deed::BigHandWon, 1, 5000},
    Achievement{"first_allin", "孤注一擲", Deed::AllIn, 1, 2000},
    Achievement{"first_chat", "牌桌交友", Deed::Chat, 1, 1000},
    Achievement{"first_item", "互動達人", Deed::ItemThrown, 1, 1000},
    Achievement{"first_tip", "慷慨解囊", Deed::Tip, 1, 1000},
    Achievement{"first_scratch", "刮出好運", Deed::Scratch, 1, 1000},
};

constexpr std::array kInteractiveItems{
    InteractiveItem{"101", "送一朵玫瑰給牌桌上的朋友", 5},
    InteractiveItem{"102", "請大家喝一杯", 3},
};

}  // namespace

int experienceForLevel(int level) {
    return kExperiencePerLevel * std::clamp(level, 1, kHighestLevel);
}

int experiencePercent(const Player& player) {
    if (player.level >= kHighestLevel) return 100;
    const int needed = experienceForLevel(player.level);
    return std::clamp(player.experience, 0, needed) * 100 / needed;
}

Progress progressAfter(const Player& player, int gained) {
    Progress progress{.level = std::clamp(player.level, 1, kHighestLevel),
                      .experience = std::max(player.experience, 0)};
    progress.experience = gained > std::numeric_limits<int>::max() - progress.experience
                              ? std::numeric_limits<int>::max()
                              : progress.experience + std::max(gained, 0);
    while (progress.level < kHighestLevel && progress.experience >= experienceForLevel(progress.level)) {
        progress.experience -= experienceForLevel(progress.level);
        ++progress.level;
    }
    if (progress.level == kHighestLevel) progress.experience = 0;
    return progress;
}

std::span<const Achievement> achievements() {
    return kAchievements;
}

std::span<const InteractiveItem> interactiveItems() {
    return kInteractiveItems;
}

const InteractiveItem* interactiveItem(std::string_view serial) {
    const auto found = std::find_if(kInteractiveItems.begin(), kInteractiveItems.end(),
                                    [&](const InteractiveItem& item) { return item.serial == serial; });
    return found == kInteractiveItems.end() ? nullptr : &*found;
}

int itemsLeft(const Player& player, const InteractiveItem& item) {
    const auto used = player.usedItems.find(item.serial);
    return used == player.usedItems.end() ? item.stock : std::max(item.stock - used->second, 0);
}

}  // namespace desktop::server
