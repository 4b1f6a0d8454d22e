#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/server/Player.h"

namespace desktop::server {

/// What one hand at a poker table came to for the player.
struct HandResult {
    /// His chips at the table after it.
    std::int64_t chips = 0;
    /// What the pots paid him.
    std::int64_t won = 0;
    /// The card codes of his best five when they beat his best hand so far; empty otherwise.
    std::string bestCard;
};

/// What a guest gives to become a member.
struct Membership {
    std::string account;
    PasswordHash password;
    std::string gender;
    std::string email;
    std::string birthday;
};

/// What a player changes of his own profile from the game's settings; what is not set stays.
struct ProfileChange {
    std::optional<std::string> nickname;
    std::optional<std::string> email;
    std::optional<PasswordHash> password;
    std::optional<std::string> title;
    std::optional<int> dealer;
};

/// Every player of this server, in one file of the data folder that is replaced whole on each change, so that a crash
/// leaves either the old file or the new one.
class PlayerStore {
public:
    /// Reads the file; a damaged one is set aside and the store starts afresh.
    explicit PlayerStore(std::filesystem::path folder);

    static constexpr std::string_view kFileName = "players.json";

    const Player* find(std::string_view id) const;
    const Player* findAccount(std::string_view account) const;

    /// The player that this device keeps for a kind other than a member.
    const Player* deviceRecord(PlayerKind kind) const;
    /// Adds a player with a new member number, remembered for this device when it is not a member.
    const Player& add(Player player);
    /// The device's guest becomes a member, keeping his number, coins and figures; false, and nothing changed, for a
    /// player who is no guest or an account that another member has.
    bool becomeMember(std::string_view id, const Membership& membership);
    /// The number that his SMS code confirmed.
    void setPhone(std::string_view id, std::string_view phone);
    /// The fields of his profile that he changes himself; each that is set replaces his.
    void changeProfile(std::string_view id, const ProfileChange& change);
    /// The member number that the next player will get.
    std::string nextMemberNumber() const { return std::to_string(nextId_); }

    /// Coins move only by a rule of some game or service, and no sum goes below zero or past the largest.
    /// False, and nothing given, for a sum that is not positive or would not fit.
    bool credit(std::string_view id, std::int64_t coins);
    /// False, and nothing taken, when the player lacks the coins.
    bool debit(std::string_view id, std::int64_t coins);

    /// Coins that the player brings to his table; false, and nothing moved, when he lacks them.
    bool takeToTable(std::string_view id, std::int64_t chips);
    /// What the player has at his table now, so that a restart keeps it.
    void setTableChips(std::string_view id, std::int64_t chips);
    /// After every hand: his chips at the table, and the figures of his profile.
    void recordHand(std::string_view id, const HandResult& result);
    /// The player leaves his seat with these chips, which become coins again; what he bet stays behind.
    void leaveTable(std::string_view id, std::int64_t chips);

    /// Points become coins; false, and nothing changed, when he lacks the points or the coins would not fit.
    bool exchangePoints(std::string_view id, std::int64_t points, std::int64_t coins);
    void setPoints(std::string_view id, std::int64_t points);
    /// What he owns of the shop, as the shop has worked it out.
    void setBackpack(std::string_view id, std::vector<OwnedItem> backpack);
    /// The accessory or the medal that he wears; an empty serial takes it off.
    void wear(std::string_view id, std::string Player::*slot, std::string_view serial);

    /// His level and the experience within it.
    void setProgress(std::string_view id, int level, int experience);
    /// One more of the interactive item is thrown.
    void useItem(std::string_view id, std::string_view serial);
    /// False when he had already asked for that friend.
    bool addFriend(std::string_view id, std::string_view account);
    /// False when he had already earned it.
    bool earnAchievement(std::string_view id, std::string_view achievement);
    /// False when he had already claimed its coins.
    bool claimAchievement(std::string_view id, std::string_view achievement);
    /// Changes what the news has given the player; coins still move only by `credit`.
    void changeNews(std::string_view id, const std::function<void(PlayerNews&)>& change);

    /// The player who signed in last, so that a restarted server can take him up again.
    const Player* lastPlayer() const { return find(lastPlayerId_); }
    void setLastPlayer(std::string_view id);

    std::size_t size() const { return players_.size(); }

private:
    bool load();
    /// Chips of a table that the last run left behind go back to their players' coins.
    void returnTableChips();
    void setAsideDamagedFile(std::string_view reason);
    void save() const;
    bool addOnce(std::string_view id, std::vector<std::string> Player::*list, std::string_view text);
    Player* findMutable(std::string_view id);

    std::filesystem::path folder_;
    std::map<std::string, Player, std::less<>> players_;
    std::map<PlayerKind, std::string> deviceRecords_;
    std::string lastPlayerId_;
    std::int64_t nextId_;
};

}  // namespace desktop::server
