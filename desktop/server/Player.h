#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "desktop/server/PasswordHash.h"

namespace desktop::server {

/// An item of the shop that a player owns: its serial names it in the catalogue.
struct OwnedItem {
    std::string serial;
    /// Seconds since 1970 at which it is gone; -1 for ever.
    double expiresAt = -1;
};

/// How a player signs in; each kind but the member is tied to this device.
enum class PlayerKind { Guest, Member, Facebook, Yahoo, Twitter };

/// What the lobby's news has given a player: the daily award, the pop-ups offered, what he has seen, his friend's code.
struct PlayerNews {
    /// Sessions that have opened the lobby; a player's first session pops nothing up.
    int sessions = 0;
    /// The last day, "YYYY-MM-DD", that he claimed the daily award.
    std::string awardDay;
    /// The day of `offeredToday`, and the pop-ups offered on it.
    std::string offersDay;
    std::vector<std::string> offeredToday;
    /// The announcements shown by themselves and the notices acknowledged, by id.
    std::vector<std::string> seen;
    /// The friend's invitation code that he entered; empty until then.
    std::string invitedBy;
    /// The friends who have entered his code.
    int friendsInvited = 0;
};

struct Player {
    /// The member number, decimal digits.
    std::string id;
    PlayerKind kind = PlayerKind::Guest;
    /// What the player types to sign in, or the name the server gave a device's player.
    std::string account;
    std::optional<PasswordHash> password;
    std::string nickname;
    std::string email;
    /// "m" or "f", as the registration form writes it.
    std::string gender = "m";
    /// "YYYY-MM-DD", or empty when none was given.
    std::string birthday;
    /// The mobile number that an SMS code has confirmed; empty until then.
    std::string phone;
    /// The serial of the title that he wears; empty for the one of his level.
    std::string title;
    /// The serial of the dealer that he has hired.
    int dealer = 12001;
    std::int64_t coins = 0;
    /// What he has at a poker table now, apart from his coins; a server that starts again has no tables, and gives
    /// them back to his coins.
    std::int64_t tableChips = 0;
    int level = 1;
    /// Experience gathered toward the next level.
    int experience = 0;
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    std::int64_t rounds = 0;
    std::int64_t bestWin = 0;
    /// The five card codes of the best hand shown so far, run together.
    std::string bestCard;
    /// How many of each interactive item, by serial, he has thrown; he starts with a stock of each.
    std::map<std::string, int, std::less<>> usedItems;
    /// The accounts that he has asked to be friends with.
    std::vector<std::string> friends;
    /// The ids of the achievements that he has earned, each once.
    std::vector<std::string> achievements;
    /// The second currency, which the point exchange turns into coins.
    std::int64_t points = 0;
    /// What the shop sold him, each item once, and the serials of the accessory and the medal that he wears.
    std::vector<OwnedItem> backpack;
    std::string accessory;
    std::string medal;
    /// The ids of the achievements whose coins he has claimed on the achievements page.
    std::vector<std::string> claimedAchievements;
    PlayerNews news;
};

}  // namespace desktop::server
