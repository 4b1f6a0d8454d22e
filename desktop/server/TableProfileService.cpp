/*
 * Builds the card shown for a player at the table and answers friend requests made there. Both
 * commands go through requestedAccount, which checks the sign-in and reads the account, and then
 * look up the seat in the table service. The card's figures come from the saved record for the
 * player himself and are worked out from name and level for an opponent. Adding a friend changes
 * the store; fetching a card changes nothing.
 */
#include "desktop/server/TableProfileService.h"

#include <algorithm>
#include <array>

#include "desktop/server/PokerOpponent.h"
#include "desktop/server/ServerLog.h"
#include "desktop/server/SessionStatus.h"
#include "desktop/server/TableRewards.h"
#include "desktop/server/WireJson.h"

namespace desktop::server {
namespace {

constexpr std::string_view kUnknownPlace = "未知";

/// A player's record as his card shows it.
struct CardFigures {
    // The defaults are what a card shows where a source sets nothing, as with the place in
    // ownFigures.
    int level = 1;
    int experiencePercent = 0;
    std::int64_t wins = 0;
    std::int64_t rounds = 0;
    std::int64_t bestWin = 0;
    std::string bestCard;
    std::string_view location = kUnknownPlace;
};

/// An opponent's figures, the same at every visit: they follow from his level and his name.
CardFigures opponentFigures(const SeatOccupant& seated) {
    // A small fixed hash of the name, so that two opponents of one level differ.
    std::uint32_t hash = 2166136261u;
    // This is the 32-bit FNV-1a hash, whose overflow wraps by design. The cast keeps the result
    // the same whether char is signed or not. Changing anything here gives the opponents new
    // figures.
    for (const char c : seated.userId) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    constexpr std::array<std::string_view, 4> kPlaces{"台北", "台中", "高雄", "香港"};
    constexpr std::array<std::string_view, 4> kBestHands{"1T1J1Q1K11", "2939493K4K", "1525354555", "3233343536"};
    CardFigures figures;
    figures.level = seated.level;
    figures.experiencePercent = static_cast<int>(hash % 100);
    // For level 5 and a hash of 1234 this gives 300 + 34 = 334 rounds, then 334 * 44 / 100 = 146
    // wins and a best win of 5,000 * 2 = 10,000.
    figures.rounds = 60 * seated.level + hash % 300;
    // The share lies between 30 and 49 percent, so the wins cannot exceed the rounds. Dividing
    // last keeps the fraction until the end.
    figures.wins = figures.rounds * (30 + hash % 20) / 100;
    figures.bestWin = std::int64_t{1000} * seated.level * (1 + hash % 9);
    figures.bestCard = std::string(kBestHands[hash % kBestHands.size()]);
    // Takes higher bits than the best hand does. Both lists have four entries, so the same bits
    // would tie each place to one hand.
    figures.location = kPlaces[(hash >> 8) % kPlaces.size()];
    return figures;
}

CardFigures ownFigures(const Player& player) {
    // Designated initializers must follow the order of the fields in CardFigures, so move them
    // together.
    return {.level = player.level,
            .experiencePercent = experiencePercent(player),
            .wins = player.wins,
            .rounds = player.rounds,
            .bestWin = player.bestWin,
            .bestCard = player.bestCard};
}

/// The account in a request's JSON object {"userid": ...}.
std::optional<std::string> accountOf(std::string_view arguments) {
    const std::optional<Json::Value> request = parseJson(arguments);
    // The type check comes before the key, since a lookup in JSON that is no object is an error.
    // An absent userid reads as null and fails the string test.
    if (!request || !request->isObject() || !(*request)["userid"].isString()) return std::nullopt;
    return (*request)["userid"].asString();
}

bool isFriend(const Player& player, std::string_view account) {
    return std::find(player.friends.begin(), player.friends.end(), account) != player.friends.end();
}

}  // namespace

Json::Value profileCard(const Player& viewer, const SeatOccupant& seated) {
    // A human in the seat is taken to be the viewer himself, so his figures come from the viewer's
    // record and not from the seat. That holds as long as a card is not built for a second human.
    const CardFigures figures = seated.human ? ownFigures(viewer) : opponentFigures(seated);
    Json::Value card(Json::objectValue);
    card["userid"] = seated.userId;
    // The game shows the second element, the title's name.
    Json::Value title(Json::arrayValue);
    title.append(std::to_string(figures.level));
    title.append(std::string(titleForLevel(figures.level)));
    card["title"] = std::move(title);
    card["location"] = std::string(figures.location);
    card["medal"] = "";
    card["accessory"] = "";
    card["level"] = figures.level;
    card["win"] = textValue(figures.wins);
    card["totalround"] = textValue(figures.rounds);
    card["winmax"] = textValue(figures.bestWin);
    Json::Value relation(Json::objectValue);
    relation["isfriend"] = isFriend(viewer, seated.userId) ? 1 : 0;
    relation["isfollow"] = 0;
    relation["ishate"] = 0;
    card["game_center_relation"] = std::move(relation);
    card["best_card"] = figures.bestCard;
    card["expbar"] = figures.experiencePercent;
    card["diamond"] = 0;
    return card;
}

TableProfileService::TableProfileService(ServerState& state, CommandTable& commands, const PokerTableService& table)
    : state_(state), table_(table) {
    commands.add("fetch_ingame_userinfo", [this](std::string_view a) { fetchProfile(a); });
    commands.add("add_friend", [this](std::string_view a) { addFriend(a); });
}

// Without a sign-in the game gets a refusal; an unreadable request is just logged. When an account
// does come back, a player is signed in, and both callers rely on that when they use
// state_.player() untested.
std::optional<std::string> TableProfileService::requestedAccount(std::string_view arguments) {
    if (!state_.player()) {
        state_.refuse("請先登入");
        return std::nullopt;
    }
    std::optional<std::string> account = accountOf(arguments);
    if (!account) logWarning("a profile request without an account is ignored");
    return account;
}

void TableProfileService::fetchProfile(std::string_view arguments) {
    const std::optional<std::string> account = requestedAccount(arguments);
    if (!account) return;
    // The game fills the card of a player who sits at its table; there is nothing to show of anyone else.
    const std::optional<int> seat = table_.seatOf(*account);
    if (!seat) return;
    // The occupant is looked up straight after the seat was found, with nothing between that could
    // empty it.
    state_.outbox.send(SocketKey::TablePlayerProfile,
                       compactJson(profileCard(*state_.player(), *table_.occupant(*seat))));
}

void TableProfileService::addFriend(std::string_view arguments) {
    const std::optional<std::string> account = requestedAccount(arguments);
    if (!account) return;
    const Player& player = *state_.player();
    // The tests run from cheap to lasting: someone must sit there, it must not be the player
    // himself, and only then is the store asked to add him. The store's false is reported as
    // already being friends.
    const std::optional<int> seat = table_.seatOf(*account);
    if (!seat) {
        answerFriendRequest(false, "找不到這位玩家");
    } else if (table_.occupant(*seat)->human) {
        answerFriendRequest(false, "不能加自己為好友");
    } else if (!state_.store.addFriend(player.id, *account)) {
        answerFriendRequest(false, "你們已經是好友了");
    } else {
        answerFriendRequest(true, *account);
    }
}

void TableProfileService::answerFriendRequest(bool success, std::string_view detail) {
    Json::Value result(Json::objectValue);
    result["success"] = success ? 1 : 0;
    // The key changes with the outcome: a success names the new friend under target_userid, a
    // failure carries its text under msg. Callers must pass the matching detail, an account or a
    // message.
    result[success ? "target_userid" : "msg"] = std::string(detail);
    Json::Value answer(Json::objectValue);
    answer["res"] = std::move(result);
    state_.outbox.send(SocketKey::TableAddFriendResult, compactJson(answer));
}

}  // namespace desktop::server
