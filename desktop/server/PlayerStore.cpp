/*
 * Holds every player in memory, keyed by member number, and mirrors them to one JSON file. The
 * constructor loads the file and then turns leftover table chips back into coins. After that a
 * change takes one path: look the player up, check the arguments, alter the record in memory, and
 * save the whole store; an unknown id changes nothing. recordOf and playerOf are the two
 * directions of the file format, so a new field of Player has to be added to both or it is lost at
 * the next start.
 */
#include "desktop/server/PlayerStore.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "desktop/server/ServerLog.h"
#include "desktop/server/WireJson.h"

namespace desktop::server {
namespace fs = std::filesystem;
namespace {

// Member numbers start high enough to look like those of a real server with many players.
constexpr std::int64_t kFirstMemberNumber = 100001;
// load takes a file of exactly this version; one with another number is set aside like a damaged
// file. Raising it therefore needs a way to read the old format first.
constexpr int kFileVersion = 1;

// The order must follow the enumerators of PlayerKind, because kindName and kindNamed convert by
// index: PlayerKind::Facebook is 2 and so is "facebook". The words themselves are stored in the
// file, so renaming one makes existing records unreadable.
constexpr std::array kKindNames{"guest", "member", "facebook", "yahoo", "twitter"};

std::string_view kindName(PlayerKind kind) {
    return kKindNames[static_cast<std::size_t>(kind)];
}

std::optional<PlayerKind> kindNamed(std::string_view name) {
    for (std::size_t i = 0; i < kKindNames.size(); ++i) {
        if (name == kKindNames[i]) return static_cast<PlayerKind>(i);
    }
    return std::nullopt;
}

// Whole numbers are written as text, so that 64-bit sums survive any JSON reader.
std::optional<std::int64_t> wholeNumber(const Json::Value& value) {
    // Text only: "500" is read, a bare JSON number 500 is not.
    if (!value.isString()) return std::nullopt;
    const std::string text = value.asString();
    std::int64_t number = 0;
    std::size_t used = 0;
    try {
        // stoll throws for text without digits and for numbers beyond 64 bits; both end as no
        // value.
        number = std::stoll(text, &used);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // stoll stops quietly at the first character that does not fit. For "12x" it uses 2 of 3
    // characters, so the text is refused instead of read as 12.
    if (used != text.size()) return std::nullopt;
    return number;
}

Json::Value textList(const std::vector<std::string>& texts) {
    Json::Value list(Json::arrayValue);
    for (const std::string& text : texts) list.append(text);
    return list;
}

/// The texts of a list; a missing list, which a file of an older server has, is empty.
std::vector<std::string> textsOf(const Json::Value& list) {
    std::vector<std::string> texts;
    if (!list.isArray()) return texts;
    for (const Json::Value& text : list) {
        // Entries that are not text are skipped, and the rest of the list is kept.
        if (text.isString()) texts.push_back(text.asString());
    }
    return texts;
}

Json::Value recordOf(const Player& player) {
    Json::Value record(Json::objectValue);
    record["id"] = player.id;
    record["kind"] = std::string(kindName(player.kind));
    record["account"] = player.account;
    // The key is left out when there is no password. playerOf relies on that to tell a player
    // without one from a record whose hash is broken.
    if (player.password) record["password"] = player.password->toJson();
    record["nickname"] = player.nickname;
    record["email"] = player.email;
    record["gender"] = player.gender;
    record["birthday"] = player.birthday;
    record["phone"] = player.phone;
    record["title"] = player.title;
    record["dealer"] = player.dealer;
    record["coins"] = textValue(player.coins);
    record["table_chips"] = textValue(player.tableChips);
    record["level"] = player.level;
    record["experience"] = player.experience;
    record["wins"] = textValue(player.wins);
    record["losses"] = textValue(player.losses);
    record["rounds"] = textValue(player.rounds);
    record["best_win"] = textValue(player.bestWin);
    record["best_card"] = player.bestCard;
    // The assignment creates the member and yields a reference into the record, so the loop fills
    // it in place. A player with no used items still gets an empty object.
    Json::Value& used = record["used_items"] = Json::Value(Json::objectValue);
    for (const auto& [serial, count] : player.usedItems) used[serial] = count;
    record["friends"] = textList(player.friends);
    record["achievements"] = textList(player.achievements);
    record["points"] = textValue(player.points);
    Json::Value& backpack = record["backpack"] = Json::Value(Json::arrayValue);
    for (const OwnedItem& item : player.backpack) {
        Json::Value owned(Json::objectValue);
        owned["serial"] = item.serial;
        owned["expires_at"] = item.expiresAt;
        backpack.append(std::move(owned));
    }
    record["accessory"] = player.accessory;
    record["medal"] = player.medal;
    record["claimed_achievements"] = textList(player.claimedAchievements);
    Json::Value& news = record["news"] = Json::Value(Json::objectValue);
    news["sessions"] = player.news.sessions;
    news["award_day"] = player.news.awardDay;
    news["offers_day"] = player.news.offersDay;
    news["offered_today"] = textList(player.news.offeredToday);
    news["seen"] = textList(player.news.seen);
    news["invited_by"] = player.news.invitedBy;
    news["friends_invited"] = player.news.friendsInvited;
    return record;
}

// Strict about what identifies a player and his money, lenient about much of the rest. A missing
// id or account, an unknown kind, absent or negative coins or a malformed password refuses the
// record, and with it the whole file in load. Figures such as wins fall back to 0 when absent.
std::optional<Player> playerOf(const Json::Value& record) {
    if (!record.isObject() || !record["id"].isString() || !record["account"].isString()) return std::nullopt;
    const std::optional<PlayerKind> kind = kindNamed(record["kind"].asString());
    const std::optional<std::int64_t> coins = wholeNumber(record["coins"]);
    if (!kind || !coins || *coins < 0) return std::nullopt;
    Player player{.id = record["id"].asString(), .kind = *kind, .account = record["account"].asString()};
    if (record.isMember("password")) {
        player.password = PasswordHash::fromJson(record["password"]);
        if (!player.password) return std::nullopt;
    }
    player.nickname = record["nickname"].asString();
    player.email = record["email"].asString();
    player.gender = record["gender"].asString();
    player.birthday = record["birthday"].asString();
    player.phone = record["phone"].asString();
    player.title = record["title"].isString() ? record["title"].asString() : "";
    // Without a whole number here the default dealer of Player stays.
    if (record["dealer"].isInt()) player.dealer = record["dealer"].asInt();
    player.coins = *coins;
    // Absent, unreadable and negative chips all become 0, so returnTableChips can only add to the
    // coins.
    player.tableChips = std::max<std::int64_t>(wholeNumber(record["table_chips"]).value_or(0), 0);
    player.level = record["level"].asInt();
    player.experience = record["experience"].asInt();
    player.wins = wholeNumber(record["wins"]).value_or(0);
    player.losses = wholeNumber(record["losses"]).value_or(0);
    player.rounds = wholeNumber(record["rounds"]).value_or(0);
    player.bestWin = wholeNumber(record["best_win"]).value_or(0);
    player.bestCard = record["best_card"].asString();
    const Json::Value& used = record["used_items"];
    if (used.isObject()) {
        for (const std::string& serial : used.getMemberNames()) {
            // A count of zero or less is dropped; a missing entry already means that none was
            // used.
            if (used[serial].isInt() && used[serial].asInt() > 0) player.usedItems[serial] = used[serial].asInt();
        }
    }
    player.friends = textsOf(record["friends"]);
    player.achievements = textsOf(record["achievements"]);
    player.points = std::max<std::int64_t>(wholeNumber(record["points"]).value_or(0), 0);
    if (record["backpack"].isArray()) {
        for (const Json::Value& owned : record["backpack"]) {
            // An incomplete item costs the player that item, not his whole record.
            if (!owned["serial"].isString() || !owned["expires_at"].isNumeric()) continue;
            player.backpack.push_back({owned["serial"].asString(), owned["expires_at"].asDouble()});
        }
    }
    player.accessory = record["accessory"].asString();
    player.medal = record["medal"].asString();
    player.claimedAchievements = textsOf(record["claimed_achievements"]);
    const Json::Value& news = record["news"];
    if (news.isObject()) {
        player.news.sessions = std::max(news["sessions"].isInt() ? news["sessions"].asInt() : 0, 0);
        player.news.awardDay = news["award_day"].isString() ? news["award_day"].asString() : "";
        player.news.offersDay = news["offers_day"].isString() ? news["offers_day"].asString() : "";
        player.news.offeredToday = textsOf(news["offered_today"]);
        player.news.seen = textsOf(news["seen"]);
        player.news.invitedBy = news["invited_by"].isString() ? news["invited_by"].asString() : "";
        player.news.friendsInvited = std::max(news["friends_invited"].isInt() ? news["friends_invited"].asInt() : 0, 0);
    }
    return player;
}

/// A sum of coins, kept at the largest one when it would not fit.
std::int64_t sumOf(std::int64_t coins, std::int64_t more) {
    // Compares by subtraction, because adding first could overflow. With coins 10 below the
    // maximum and 25 more, 25 > 10 and the maximum is returned. Both sums must be zero or more,
    // which callers check beforehand.
    return more > std::numeric_limits<std::int64_t>::max() - coins ? std::numeric_limits<std::int64_t>::max()
                                                                   : coins + more;
}

// A single write may take only part of the text: if 400 of 1000 bytes go out, the loop offers the
// remaining 600. An interrupted call is repeated, while a result of 0 counts as failure so that
// the loop cannot spin forever.
bool writeAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(file, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Writes beside the target, flushes to the disk and renames over it, then flushes the folder that names it.
bool replaceFile(const fs::path& target, std::string_view text) {
    // concat adds no separator, which gives "players.json.new" in the same folder. Staying on one
    // file system is what lets the rename replace the target in a single step.
    const fs::path temporary = fs::path(target).concat(".new");
    // Only the owner may read or write the file. Truncating clears whatever an interrupted earlier
    // write left under this name.
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return false;
    // The data must be on the disk before the rename; otherwise a power cut could leave the final
    // name pointing at incomplete contents.
    const bool written = writeAll(file, text) && ::fsync(file) == 0;
    ::close(file);
    if (!written || std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    // The rename is an entry in the folder, so the folder is flushed as well. Failure here does
    // not change the result, since the new file is already in place.
    const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

}  // namespace

PlayerStore::PlayerStore(fs::path folder) : folder_(std::move(folder)), nextId_(kFirstMemberNumber) {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) logWarning("the data folder {} cannot be made: {}", folder_.string(), error.message());
    // load fills the maps as it reads and may fail halfway, so the players taken in before a
    // broken record have to be cleared again.
    if (!load()) {
        players_.clear();
        deviceRecords_.clear();
        lastPlayerId_.clear();
        nextId_ = kFirstMemberNumber;
    }
    returnTableChips();
}

// Merges the chips into the coins: 900 coins and 100 chips become 1000 coins and 0 chips. The
// chips are zeroed in the same save that raises the coins, so the next start does not pay them
// twice. One save covers all players, and none happens when no one had chips.
void PlayerStore::returnTableChips() {
    bool returned = false;
    for (auto& [id, player] : players_) {
        if (player.tableChips == 0) continue;
        player.coins = sumOf(player.coins, player.tableChips);
        player.tableChips = 0;
        returned = true;
    }
    if (returned) save();
}

// True also when there is no file yet, which is simply an empty store. False means that the file
// was set aside and the maps may be partly filled.
bool PlayerStore::load() {
    const fs::path file = folder_ / kFileName;
    std::error_code error;
    if (!fs::exists(file, error)) return true;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        setAsideDamagedFile("it cannot be read");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    in.close();
    const std::optional<Json::Value> root = parseJson(text.str());
    // The checks run left to right: the root must be known to be an object before its members are
    // looked up.
    if (!root || !root->isObject() || (*root)["version"].asInt() != kFileVersion || !(*root)["players"].isArray()) {
        setAsideDamagedFile("it is not a player list");
        return false;
    }
    for (const Json::Value& record : (*root)["players"]) {
        std::optional<Player> player = playerOf(record);
        if (!player) {
            setAsideDamagedFile("a player record is broken");
            // One broken record rejects the file. Skipping it instead would lose that player for
            // good, as the next save writes only the players in memory.
            return false;
        }
        // The key is copied out before the player is moved into the map. If two records share an
        // id, emplace keeps the first.
        std::string id = player->id;
        players_.emplace(std::move(id), std::move(*player));
    }
    const Json::Value& device = (*root)["device"];
    for (const std::string& name : device.getMemberNames()) {
        const std::optional<PlayerKind> kind = kindNamed(name);
        // Needs the players loaded already, because find looks among them. An entry with an
        // unknown kind or a number that no player has is dropped.
        if (kind && find(device[name].asString())) deviceRecords_[*kind] = device[name].asString();
    }
    lastPlayerId_ = (*root)["last"].asString();
    // A missing, unreadable or too small counter is lifted to the first member number: "5" becomes
    // 100001.
    nextId_ = std::max(wholeNumber((*root)["next_id"]).value_or(kFirstMemberNumber), kFirstMemberNumber);
    return true;
}

void PlayerStore::setAsideDamagedFile(std::string_view reason) {
    const fs::path file = folder_ / kFileName;
    fs::path aside = fs::path(file).concat(".damaged");
    std::error_code error;
    // Tries "players.json.damaged", then ".damaged-2", ".damaged-3" and so on until a name is
    // free, so that earlier damaged files are not overwritten.
    for (int copy = 2; fs::exists(aside, error); ++copy)
        aside = fs::path(file).concat(fmt::format(".damaged-{}", copy));
    fs::rename(file, aside, error);
    logWarning("the player file is damaged ({}); it is kept as {} and a fresh store starts", reason,
               aside.filename().string());
}

// Writes the complete store each time, so its cost grows with the number of players. A failed
// write is only logged: the change stays in memory, and the next save that succeeds carries it to
// the disk.
void PlayerStore::save() const {
    Json::Value root(Json::objectValue);
    root["version"] = kFileVersion;
    root["next_id"] = textValue(nextId_);
    root["last"] = lastPlayerId_;
    Json::Value& device = root["device"] = Json::Value(Json::objectValue);
    for (const auto& [kind, id] : deviceRecords_) device[std::string(kindName(kind))] = id;
    Json::Value& players = root["players"] = Json::Value(Json::arrayValue);
    for (const auto& [id, player] : players_) players.append(recordOf(player));
    if (!replaceFile(folder_ / kFileName, compactJson(root))) {
        logWarning("the player file in {} cannot be written: {}", folder_.string(), std::strerror(errno));
    }
}

// The map compares with std::less<>, so the view is looked up without building a string. The
// pointer stays good while other players are added, because map nodes do not move.
const Player* PlayerStore::find(std::string_view id) const {
    const auto found = players_.find(id);
    return found == players_.end() ? nullptr : &found->second;
}

Player* PlayerStore::findMutable(std::string_view id) {
    const auto found = players_.find(id);
    return found == players_.end() ? nullptr : &found->second;
}

// Walks through all players and compares the account exactly, including case. Only members count,
// so a name that the server gave to a guest does not block a member from taking it.
const Player* PlayerStore::findAccount(std::string_view account) const {
    for (const auto& [id, player] : players_) {
        if (player.kind == PlayerKind::Member && player.account == account) return &player;
    }
    return nullptr;
}

// Goes from the kind to a member number and from there to the player; null when either step finds
// nothing.
const Player* PlayerStore::deviceRecord(PlayerKind kind) const {
    const auto found = deviceRecords_.find(kind);
    return found == deviceRecords_.end() ? nullptr : find(found->second);
}

// An id set by the caller is overwritten. For a kind other than member the new player takes over
// the device's entry of that kind, while the one remembered before stays in the store. The
// returned reference points into the map.
const Player& PlayerStore::add(Player player) {
    player.id = std::to_string(nextId_++);
    if (player.kind != PlayerKind::Member) deviceRecords_[player.kind] = player.id;
    // The map key needs its own copy, as the player is moved away in the same call.
    std::string id = player.id;
    const Player& added = players_.emplace(std::move(id), std::move(player)).first->second;
    save();
    return added;
}

bool PlayerStore::becomeMember(std::string_view id, const Membership& membership) {
    Player* player = findMutable(id);
    // Everything is checked before the first field changes. The player is still a guest here, so
    // findAccount cannot come upon his own record.
    if (!player || player->kind != PlayerKind::Guest || findAccount(membership.account)) return false;
    player->kind = PlayerKind::Member;
    player->account = membership.account;
    player->password = membership.password;
    player->gender = membership.gender;
    player->email = membership.email;
    player->birthday = membership.birthday;
    // The device plays as a new guest from now on.
    std::erase_if(deviceRecords_, [&](const auto& record) { return record.second == player->id; });
    save();
    return true;
}

void PlayerStore::setPhone(std::string_view id, std::string_view phone) {
    Player* player = findMutable(id);
    if (!player) return;
    player->phone = phone;
    save();
}

// Unset and empty differ: an unset title leaves the old one, while a title set to "" clears it.
// All the fields go to the disk in one save.
void PlayerStore::changeProfile(std::string_view id, const ProfileChange& change) {
    Player* player = findMutable(id);
    if (!player) return;
    if (change.nickname) player->nickname = *change.nickname;
    if (change.email) player->email = *change.email;
    if (change.password) player->password = *change.password;
    if (change.title) player->title = *change.title;
    if (change.dealer) player->dealer = *change.dealer;
    save();
}

// Unlike sumOf, which caps a sum, this refuses one that does not fit, so the caller learns that
// nothing was paid.
bool PlayerStore::credit(std::string_view id, std::int64_t coins) {
    Player* player = findMutable(id);
    if (!player || coins <= 0) return false;
    // The player's coins are never negative, so this subtraction cannot overflow, whereas adding
    // first could.
    if (coins > std::numeric_limits<std::int64_t>::max() - player->coins) {
        logWarning("a credit of {} coins would overflow player {}; it is refused", coins, player->id);
        return false;
    }
    player->coins += coins;
    save();
    return true;
}

bool PlayerStore::debit(std::string_view id, std::int64_t coins) {
    Player* player = findMutable(id);
    // Zero is accepted here, though credit refuses it; a free purchase thus succeeds. The balance
    // check keeps the coins from going below zero.
    if (!player || coins < 0 || player->coins < coins) return false;
    player->coins -= coins;
    save();
    return true;
}

// Adds to the chips already at the table: with 1000 coins and 50 chips, taking 200 leaves 800 and
// 250. Both sides change under one save, so a crash cannot store only half of the move.
bool PlayerStore::takeToTable(std::string_view id, std::int64_t chips) {
    Player* player = findMutable(id);
    if (!player || chips < 0 || player->coins < chips) return false;
    player->coins -= chips;
    player->tableChips = sumOf(player->tableChips, chips);
    save();
    return true;
}

// Replaces the figure and leaves the coins alone, since the chips were paid for in takeToTable.
void PlayerStore::setTableChips(std::string_view id, std::int64_t chips) {
    Player* player = findMutable(id);
    // An unchanged count returns early and spares rewriting the file.
    if (!player || chips < 0 || player->tableChips == chips) return;
    player->tableChips = chips;
    save();
}

// The chips are the new total, not a difference. Any payment from the pots counts as a win, even
// one smaller than the bet, and 0 counts as a loss. With a best win of 90, a hand that paid 150
// adds one round and one win and raises the best to 150.
void PlayerStore::recordHand(std::string_view id, const HandResult& result) {
    Player* player = findMutable(id);
    if (!player || result.chips < 0 || result.won < 0) return;
    player->tableChips = result.chips;
    player->rounds = sumOf(player->rounds, 1);
    if (result.won > 0) {
        player->wins = sumOf(player->wins, 1);
        player->bestWin = std::max(player->bestWin, result.won);
    } else {
        player->losses = sumOf(player->losses, 1);
    }
    // Empty means that the hand was no improvement, so the stored one stays.
    if (!result.bestCard.empty()) player->bestCard = result.bestCard;
    save();
}

// Pays out the chips passed in, not the stored tableChips. With 500 stored and 300 passed, the
// coins grow by 300 and the other 200 are gone.
void PlayerStore::leaveTable(std::string_view id, std::int64_t chips) {
    Player* player = findMutable(id);
    if (!player || chips < 0) return;
    player->coins = sumOf(player->coins, chips);
    // Without this reset returnTableChips would pay the stored chips again at the next start.
    player->tableChips = 0;
    save();
}

// The caller sets the rate by passing both sums. All refusals come before either balance changes,
// so the points are not spent without the coins arriving.
bool PlayerStore::exchangePoints(std::string_view id, std::int64_t points, std::int64_t coins) {
    Player* player = findMutable(id);
    if (!player || points <= 0 || coins <= 0 || player->points < points) return false;
    if (coins > std::numeric_limits<std::int64_t>::max() - player->coins) return false;
    player->points -= points;
    player->coins += coins;
    save();
    return true;
}

void PlayerStore::setPoints(std::string_view id, std::int64_t points) {
    Player* player = findMutable(id);
    if (!player || points < 0) return;
    player->points = points;
    save();
}

void PlayerStore::setBackpack(std::string_view id, std::vector<OwnedItem> backpack) {
    Player* player = findMutable(id);
    if (!player) return;
    player->backpack = std::move(backpack);
    save();
}

// The caller names the field through a member pointer, such as &Player::medal, so one method
// serves both slots. Wearing what is already worn writes nothing.
void PlayerStore::wear(std::string_view id, std::string Player::*slot, std::string_view serial) {
    Player* player = findMutable(id);
    if (!player || player->*slot == serial) return;
    player->*slot = serial;
    save();
}

// Both values are stored as given; nothing here carries surplus experience into the next level. A
// level below 1 or negative experience is ignored.
void PlayerStore::setProgress(std::string_view id, int level, int experience) {
    Player* player = findMutable(id);
    if (!player || level < 1 || experience < 0) return;
    player->level = level;
    player->experience = experience;
    save();
}

void PlayerStore::useItem(std::string_view id, std::string_view serial) {
    Player* player = findMutable(id);
    if (!player) return;
    // The first use creates the entry with 0, which then becomes 1. At the largest int the count
    // stays where it is instead of overflowing.
    int& used = player->usedItems[std::string(serial)];
    if (used < std::numeric_limits<int>::max()) ++used;
    save();
}

bool PlayerStore::addFriend(std::string_view id, std::string_view account) {
    return addOnce(id, &Player::friends, account);
}

bool PlayerStore::earnAchievement(std::string_view id, std::string_view achievement) {
    return addOnce(id, &Player::achievements, achievement);
}

bool PlayerStore::claimAchievement(std::string_view id, std::string_view achievement) {
    return addOnce(id, &Player::claimedAchievements, achievement);
}

// The function works directly on the stored news, and the save follows once it returns. It must
// not keep the reference as a private copy, because later changes show through it.
void PlayerStore::changeNews(std::string_view id, const std::function<void(PlayerNews&)>& change) {
    Player* player = findMutable(id);
    if (!player) return;
    change(player->news);
    save();
}

// Treats the list as a set that keeps the order of arrival, and the member pointer selects which
// list. False stands for an unknown player as well as for a text already present, so callers
// cannot tell the two apart. Only a real addition is saved.
bool PlayerStore::addOnce(std::string_view id, std::vector<std::string> Player::*list, std::string_view text) {
    Player* player = findMutable(id);
    if (!player) return false;
    std::vector<std::string>& texts = player->*list;
    if (std::find(texts.begin(), texts.end(), text) != texts.end()) return false;
    texts.emplace_back(text);
    save();
    return true;
}

void PlayerStore::setLastPlayer(std::string_view id) {
    // Signing in again as the same player costs no write, and an id that no player has leaves the
    // previous one remembered.
    if (lastPlayerId_ == id || !find(id)) return;
    lastPlayerId_ = id;
    save();
}

}  // namespace desktop::server
