/*
 * Takes a signed-in player from a contest's list through the entry fee to the prize. The
 * constructor ties the commands to the methods; a join checks the request, debits the fee, notes
 * the player's id and opens a table with a callback. The table reports the final place through
 * that callback, which sends the result and pays any coins won. The callback and the command
 * handlers keep this object's address, so it must outlive their use.
 */
#include "desktop/server/ContestService.h"

#include <algorithm>

#include "desktop/server/WireJson.h"

namespace desktop::server {
namespace {

constexpr int kSitAndGoType = 4;
constexpr int kSitAndGoOpponents = 4;
/// The sit-and-go's five chairs stand at the even seats.
const std::vector<int> kSitAndGoSeats{0, 2, 4, 6, 8};
/// Opponents come one by one, a little apart.
constexpr double kArrivalSeconds = 1.5;
constexpr int kHandsPerBlindLevel = 2;

// With the player that makes six at a table of nine seats.
constexpr int kTournamentOpponents = 5;
const std::vector<int> kTournamentSeats{0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr int kHandsPerTournamentLevel = 3;

/// The result waits until the game has shown the last hand's pots flying.
constexpr double kResultSeconds = 2;

Json::Value prizeOf(std::int64_t coins) {
    Json::Value award(Json::objectValue);
    award["tmoney"] = static_cast<Json::Int64>(coins);
    return award;
}

}  // namespace

ContestService::ContestService(ServerState& state, CommandTable& commands, PokerTableService& table)
    : state_(state), table_(table) {
    commands.add("SNGcanplay", [this](std::string_view) { listSitAndGo(); });
    commands.add("joinSitAndGoP", [this](std::string_view a) { joinSitAndGo(a); });
    commands.add("get_compete_ios", [this](std::string_view) { listTournaments(); });
    commands.add("joinCompeteP", [this](std::string_view a) { joinTournament(a); });
}

// The command methods call this first, because they go on to dereference state_.player() without a
// check of their own. On false the refusal has already been sent.
bool ContestService::signedIn() const {
    if (state_.player()) return true;
    state_.refuse("請先登入");
    return false;
}

void ContestService::listSitAndGo() {
    if (!signedIn()) return;
    state_.outbox.send(SocketKey::CompeteSitAndGoList, compactJson(sitAndGoList(*state_.player())));
}

// Each refusal comes before anything is changed: unknown fee, then level, then coins, where the
// debit is test and payment in one. For "2000" the level with that fee is found and 2,200 coins
// are taken.
void ContestService::joinSitAndGo(std::string_view arguments) {
    if (!signedIn()) return;
    const std::vector<std::string_view> tokens = tokensOf(arguments);
    // Anything but one whole number leaves the fee unset, and an unset fee matches no level.
    const std::optional<std::int64_t> fee = tokens.size() == 1 ? numberOf(tokens[0]) : std::nullopt;
    const std::span<const SitAndGoLevel> levels = sitAndGoLevels();
    const auto level = std::ranges::find_if(levels, [&](const SitAndGoLevel& l) { return fee && l.fee == *fee; });
    const Player& player = *state_.player();
    if (level == levels.end()) return state_.refuse("找不到這個比賽");
    if (player.level < level->requiredLevel) return state_.refuse("等級不足，無法參賽");
    if (!state_.store.debit(player.id, level->fee + level->charge)) return state_.refuse("金額不足，無法參賽");
    playerId_ = player.id;
    state_.outbox.send(SocketKey::ProfileTMoney, std::to_string(state_.player()->coins));

    // The callback outlives this call, so it may hold a reference only because the level lies in
    // the static table. A local copy captured this way would dangle.
    const SitAndGoLevel& joined = *level;
    table_.openContest({.gameType = kSitAndGoType,
                        .roomName = "坐滿即玩",
                        .startingChips = kSitAndGoChips,
                        .smallBlinds = sitAndGoBlinds(),
                        .handsPerLevel = kHandsPerBlindLevel,
                        .opponents = kSitAndGoOpponents,
                        .seats = kSitAndGoSeats,
                        .arrivalSeconds = kArrivalSeconds,
                        .finished = [this, &joined](int place, const std::vector<std::string>& podium, double delay) {
                            sitAndGoOver(joined, place, podium, delay);
                        }});
    Json::Value fees(Json::objectValue);
    fees["fee"] = textValue(joined.fee);
    fees["charge"] = textValue(joined.charge);
    state_.outbox.send(SocketKey::TableSitAndGoInfo, compactJson(fees));
}

// Second place at the 2,000 level takes prizes[1], 3,000 coins. A place beyond the third takes 0
// and is still reported, with an award of zero. With a delay of 3 s the messages are due at 5 s.
void ContestService::sitAndGoOver(const SitAndGoLevel& level, int place, const std::vector<std::string>& podium,
                                  double delay) {
    const double at = delay + kResultSeconds;
    const std::int64_t prize =
        place >= 1 && place <= std::ssize(level.prizes) ? level.prizes[static_cast<std::size_t>(place - 1)] : 0;
    pay(prize, at);
    Json::Value result(Json::objectValue);
    result["sng_rank"] = place;
    result["awards"].append(prizeOf(prize));
    state_.outbox.send(SocketKey::CompeteSitAndGoPrize, compactJson(result), at);

    Json::Value ranking(Json::objectValue);
    for (std::size_t i = 0; i < level.prizes.size(); ++i) {
        // A podium with fewer names than prizes is filled up with empty ones, so that names and
        // awards stay paired by position.
        ranking["ranking"].append(i < podium.size() ? urlEncoded(podium[i]) : "");
        ranking["awards"].append(prizeOf(level.prizes[i]));
    }
    // The seats of those who are out stay grey until the game seats him at a new one.
    state_.outbox.send(SocketKey::CompeteSitAndGoEndRank, compactJson(ranking), at);
}

void ContestService::listTournaments() {
    if (!signedIn()) return;
    state_.outbox.send(SocketKey::CompeteTournamentList, compactJson(tournamentList(*state_.player())));
}

void ContestService::joinTournament(std::string_view arguments) {
    if (!signedIn()) return;
    // Further tokens are ignored. A missing key is empty and matches no offer.
    const std::string_view key = firstTokenOf(arguments);
    const std::span<const TournamentOffer> offers = tournamentOffers();
    const auto offer = std::ranges::find_if(offers, [&](const TournamentOffer& o) { return o.joinKey == key; });
    const Player& player = *state_.player();
    if (offer == offers.end()) return state_.refuse("找不到這個比賽");
    // The debit must stand second: it runs only once the requirements are met, so an unqualified
    // player loses no coins. Both failures give the same refusal.
    if (!meetsRequirements(*offer, player) || !state_.store.debit(player.id, offer->requiredCoins)) {
        return state_.refuse("未達參賽資格");
    }
    playerId_ = player.id;
    state_.outbox.send(SocketKey::ProfileTMoney, std::to_string(state_.player()->coins));

    const TournamentOffer& joined = *offer;
    table_.openContest({.gameType = joined.gameType,
                        .roomName = std::string(joined.roomName),
                        .startingChips = joined.stake,
                        .smallBlinds = tournamentBlinds(joined),
                        .handsPerLevel = kHandsPerTournamentLevel,
                        .opponents = kTournamentOpponents,
                        .seats = kTournamentSeats,
                        .finished = [this, &joined](int place, const std::vector<std::string>&, double delay) {
                            tournamentOver(joined, place, delay);
                        }});
}

void ContestService::tournamentOver(const TournamentOffer& offer, int place, double delay) {
    const double at = delay + kResultSeconds;
    Json::Value result(Json::objectValue);
    result["rank"] = place;
    // Only a prized place has awards; the game shows the others their place alone.
    if (place >= 1 && place <= std::ssize(offer.prizes)) {
        // Places count from 1, the vector from 0. diamond_cup has two prizes, so its third place
        // skips this block and its message holds the rank alone.
        const TournamentPrize& prize = offer.prizes[static_cast<std::size_t>(place - 1)];
        Json::Value award(Json::objectValue);
        award["tmoney"] = static_cast<Json::Int64>(prize.coins);
        award["diamond"] = prize.diamonds;
        award["award_title"] = place == 1 ? urlEncoded(offer.title) : "";
        award["award_name"] = place == 1 ? urlEncoded(offer.item) : "";
        result["awards"].append(award);
        pay(prize.coins, at);
    }
    state_.outbox.send(SocketKey::TableRaceRank, compactJson(result), at);
}

// The credit is made at once and only the message waits, so the coins are booked while the game
// still shows the last hand. A prize of 0 or a failed credit sends nothing.
void ContestService::pay(std::int64_t coins, double delay) {
    if (coins <= 0 || !state_.store.credit(playerId_, coins)) return;
    if (const Player* player = state_.store.find(playerId_)) {
        state_.outbox.send(SocketKey::ProfileTMoney, std::to_string(player->coins), delay);
    }
}

}  // namespace desktop::server
