/*
 * Holds the fixed tables of achievements and interactive items and works out from a Player's
 * figures where he stands in them. Nothing here changes a player: progressAfter() returns the new
 * level for the caller to store, and the other functions only read. The achievement questions
 * build on one another, from progress to complete to claimable, and the page's list and badge
 * counts use the same answers, so they agree with what a claim accepts.
 */
#include "desktop/server/TableRewards.h"

#include <algorithm>
#include <array>
#include <limits>

namespace desktop::server {
namespace {

// Each level asks for this much more experience than the one before.
constexpr int kExperiencePerLevel = 100;
// The climb ends here: progressAfter() keeps no experience at this level and experiencePercent()
// shows a full bar.
constexpr int kHighestLevel = 99;

bool contains(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

using enum AchievementTab;
using enum Payout;
// The order is part of the protocol: the page's number is the place in this array, so inserting an
// entry in the middle renumbers those after it. The ids are matched against the lists kept for
// each player, so changing one makes players who earned it appear not to have it.
constexpr std::array kAchievements{
    Achievement{"signed_in", "歡迎加入", "第一次登入遊戲", Deed::SignedIn, 1, 2000, General, OnClaim},
    Achievement{"first_hand", "初上牌桌", "玩完第一局牌", Deed::HandPlayed, 1, 1000, General, AtOnce},
    Achievement{"first_win", "初嘗勝果", "贏得第一局牌", Deed::HandWon, 1, 2000, General, AtOnce},
    Achievement{"first_allin", "孤注一擲", "第一次全下", Deed::AllIn, 1, 2000, General, AtOnce},
    Achievement{"first_chat", "牌桌交友", "在牌桌上說第一句話", Deed::Chat, 1, 1000, General, AtOnce},
    Achievement{"first_item", "互動達人", "第一次丟出互動道具", Deed::ItemThrown, 1, 1000, General, AtOnce},
    Achievement{"first_tip", "慷慨解囊", "第一次打賞荷官", Deed::Tip, 1, 1000, General, AtOnce},
    Achievement{"first_scratch", "刮出好運", "第一次刮開刮刮卡", Deed::Scratch, 1, 1000, General, AtOnce},
    Achievement{"hands_50", "百戰牌手", "玩完 50 局牌", Deed::HandPlayed, 50, 5000, Great, AtOnce},
    Achievement{"wins_20", "常勝將軍", "贏得 20 局牌", Deed::HandWon, 20, 8000, Great, AtOnce},
    Achievement{"big_hand", "好牌在手", "以同花或更大的牌贏得一局", Deed::BigHandWon, 1, 5000, Great, AtOnce},
    Achievement{"event_hands_10", "活動牌手", "活動期間玩完 10 局牌", Deed::HandPlayed, 10, 3000, Event, OnClaim},
    Achievement{"event_wins_3", "活動贏家", "活動期間贏得 3 局牌", Deed::HandWon, 3, 3000, Event, OnClaim},
};

constexpr std::array kInteractiveItems{
    InteractiveItem{"101", "送一朵玫瑰給牌桌上的朋友", 5},
    InteractiveItem{"102", "請大家喝一杯", 3},
};

}  // namespace

// Level 1 asks for 100 and level 5 for 500. Levels outside 1 to 99 are treated as the nearest end,
// so the result is never zero and can be divided by.
int experienceForLevel(int level) {
    return kExperiencePerLevel * std::clamp(level, 1, kHighestLevel);
}

int experiencePercent(const Player& player) {
    if (player.level >= kHighestLevel) return 100;
    const int needed = experienceForLevel(player.level);
    // At level 3 with 150 experience this is 150 * 100 / 300 = 50. The clamp keeps stored values
    // outside the level's range from overfilling the bar.
    return std::clamp(player.experience, 0, needed) * 100 / needed;
}

Progress progressAfter(const Player& player, int gained) {
    // Levels and experience out of range are pulled back first; the overflow check below needs
    // experience that is not negative.
    Progress progress{.level = std::clamp(player.level, 1, kHighestLevel),
                      .experience = std::max(player.experience, 0)};
    // Compares with the room left instead of adding first, since a signed overflow is undefined. A
    // negative gain counts as 0.
    progress.experience = gained > std::numeric_limits<int>::max() - progress.experience
                              ? std::numeric_limits<int>::max()
                              : progress.experience + std::max(gained, 0);
    // One gain can bring several levels: level 1 with 350 experience pays 100, then 200, and ends
    // at level 3 with 50.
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

const Achievement* achievementNumbered(std::int64_t number) {
    // Numbers run from 1 to the size of the table; 0, negative and larger ones give null.
    // std::ssize keeps the comparison signed.
    return number >= 1 && number <= std::ssize(kAchievements) ? &kAchievements[static_cast<std::size_t>(number - 1)]
                                                              : nullptr;
}

int achievementProgress(const Player& player, const Achievement& achievement) {
    // An earned achievement stays full, whatever the figures say.
    if (contains(player.achievements, achievement.id)) return achievement.times;
    std::int64_t done = 0;
    switch (achievement.deed) {
    case Deed::SignedIn: done = 1; break;
    case Deed::HandPlayed: done = player.rounds; break;
    case Deed::HandWon: done = player.wins; break;
    // The other deeds have no figure to count, so they show 0 until the achievement is earned.
    default: break;
    }
    // Capped at the target: 73 hands towards 50 show as 50. The cap also makes the cast to int
    // lossless.
    return static_cast<int>(std::clamp<std::int64_t>(done, 0, achievement.times));
}

bool achievementComplete(const Player& player, const Achievement& achievement) {
    return achievementProgress(player, achievement) >= achievement.times;
}

bool achievementPaid(const Player& player, const Achievement& achievement) {
    // For AtOnce, being earned and being paid are the same entry; OnClaim ones have a list of
    // their own for the claims.
    return achievement.payout == Payout::AtOnce ? contains(player.achievements, achievement.id)
                                                : contains(player.claimedAchievements, achievement.id);
}

bool achievementClaimable(const Player& player, const Achievement& achievement) {
    // For an OnClaim achievement the figures are enough: 10 hands played make event_hands_10
    // claimable as long as it is not among the claimed ones.
    return achievementComplete(player, achievement) && !achievementPaid(player, achievement);
}

Json::Value achievementList(const Player& player, AchievementTab tab) {
    Json::Value list(Json::arrayValue);
    Json::Value head(Json::objectValue);
    head["tab"] = static_cast<int>(tab);
    list.append(std::move(head));
    for (std::size_t i = 0; i < kAchievements.size(); ++i) {
        const Achievement& achievement = kAchievements[i];
        if (achievement.tab != tab) continue;
        Json::Value entry(Json::objectValue);
        // Numbered over the whole table, not within the tab, because achievementNumbered() looks
        // it up that way. The Great tab therefore starts at 9.
        entry["sid"] = static_cast<int>(i + 1);
        entry["stype"] = static_cast<int>(tab);
        entry["suc_title"] = std::string(achievement.name);
        entry["suc_info"] = std::string(achievement.info);
        entry["icon"] = std::string(achievement.id);
        entry["bonus1"] = std::to_string(achievement.coins);
        entry["times"] = achievementProgress(player, achievement);
        entry["target_num"] = achievement.times;
        entry["complete"] = achievementComplete(player, achievement) ? 1 : 0;
        entry["get_bonus"] = achievementPaid(player, achievement) ? 1 : 0;
        entry["time_out"] = 0;
        list.append(std::move(entry));
    }
    return list;
}

std::array<int, kAchievementTabs> claimableCounts(const Player& player) {
    std::array<int, kAchievementTabs> counts{};
    for (const Achievement& achievement : kAchievements) {
        // Uses the tab's value as the index, so kAchievementTabs must stay above the highest value
        // of AchievementTab.
        if (achievementClaimable(player, achievement)) ++counts[static_cast<std::size_t>(achievement.tab)];
    }
    return counts;
}

std::span<const InteractiveItem> interactiveItems() {
    return kInteractiveItems;
}

const InteractiveItem* interactiveItem(std::string_view serial) {
    // The pointer leads into the constant table and stays valid for the whole run; an unknown
    // serial gives null.
    const auto* const found = std::find_if(kInteractiveItems.begin(), kInteractiveItems.end(),
                                           [&](const InteractiveItem& item) { return item.serial == serial; });
    return found == kInteractiveItems.end() ? nullptr : &*found;
}

int itemsLeft(const Player& player, const InteractiveItem& item) {
    const auto used = player.usedItems.find(item.serial);
    // Players store what they have used, not what they have left, so a change of stock reaches
    // everyone. A stock of 5 with 2 used leaves 3, and a stock lowered below the use leaves 0.
    return used == player.usedItems.end() ? item.stock : std::max(item.stock - used->second, 0);
}

}  // namespace desktop::server
