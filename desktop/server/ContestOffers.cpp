/*
 * Holds the fixed offers of both kinds of contest and writes them as JSON lists for one player.
 * The spans give out the same static entries that the lists are built from, so what a player sees
 * and what a join charges come from one place. References into them stay valid while the program
 * runs, whereas the blinds are handed out as fresh vectors. The tournament list and
 * meetsRequirements share one check.
 */
#include "desktop/server/ContestOffers.h"

#include "desktop/server/WireJson.h"

namespace desktop::server {
namespace {

// The prizes of a level add up to five fees: 5 x 2,000 = 6,000 + 3,000 + 1,000. The charge, a
// tenth of the fee, comes on top and is in no prize. Fees must differ, since a join finds its
// level by the fee.
constexpr std::array kSitAndGoLevels{
    SitAndGoLevel{.fee = 2'000, .charge = 200, .requiredLevel = 1, .prizes = {6'000, 3'000, 1'000}},
    SitAndGoLevel{.fee = 10'000, .charge = 1'000, .requiredLevel = 1, .prizes = {30'000, 15'000, 5'000}},
    SitAndGoLevel{.fee = 50'000, .charge = 5'000, .requiredLevel = 3, .prizes = {150'000, 75'000, 25'000}},
    SitAndGoLevel{.fee = 200'000, .charge = 20'000, .requiredLevel = 10, .prizes = {600'000, 300'000, 100'000}},
};

// Built at the first call and kept, because the prize vectors rule out a constexpr table like the
// one above.
const std::array<TournamentOffer, 2>& offers() {
    static const std::array<TournamentOffer, 2> list{
        TournamentOffer{.joinKey = "daily_cup",
                        .roomName = "每日錦標賽",
                        .listKind = 0,
                        .gameType = 3,
                        .requiredLevel = 1,
                        .requiredCoins = 5'000,
                        .requiredDiamonds = 0,
                        .stake = 3'000,
                        .time = "每日 10:00 - 22:00",
                        .prizes = {{30'000, 0}, {15'000, 0}, {5'000, 0}}},
        TournamentOffer{.joinKey = "diamond_cup",
                        .roomName = "鑽石錦標賽",
                        .listKind = 1,
                        .gameType = 2,
                        .requiredLevel = 10,
                        .requiredCoins = 100'000,
                        .requiredDiamonds = 1,
                        .requiredClass = "白金",
                        .stake = 10'000,
                        .time = "每週六 20:00 - 23:00",
                        .prizes = {{500'000, 5}, {200'000, 2}},
                        .title = "鑽石之王",
                        .item = "金色桌布"},
    };
    return list;
}

/// Each level lasts two hands, so that a game of five ends in a few minutes.
constexpr std::array<std::int64_t, 8> kSitAndGoBlinds{10, 20, 30, 50, 80, 120, 200, 300};
/// A tournament's blinds, as shares of its stake.
constexpr std::array<std::int64_t, 8> kTournamentBlindShares{120, 60, 40, 25, 15, 10, 6, 4};

}  // namespace

std::span<const SitAndGoLevel> sitAndGoLevels() {
    return kSitAndGoLevels;
}

std::span<const TournamentOffer> tournamentOffers() {
    return offers();
}

std::vector<std::int64_t> sitAndGoBlinds() {
    return {kSitAndGoBlinds.begin(), kSitAndGoBlinds.end()};
}

// Divides the stake by each share, so falling shares make rising blinds: a stake of 3,000 gives
// 25, 50, 75, 120, 200, 300, 500 and 750. Division rounds down, and the floor of 1 keeps a stake
// under 120 from starting with a blind of zero.
std::vector<std::int64_t> tournamentBlinds(const TournamentOffer& offer) {
    std::vector<std::int64_t> blinds;
    blinds.reserve(kTournamentBlindShares.size());
    for (std::int64_t share : kTournamentBlindShares) blinds.push_back(std::max<std::int64_t>(1, offer.stake / share));
    return blinds;
}

Json::Value sitAndGoList(const Player& player) {
    Json::Value levels(Json::arrayValue);
    for (const SitAndGoLevel& level : kSitAndGoLevels) {
        Json::Value entry(Json::objectValue);
        entry["msg"] = "";
        entry["fee"] = textValue(level.fee);
        entry["charge"] = textValue(level.charge);
        entry["level"] = level.requiredLevel;
        // Looks at coins alone: the first level needs 2,200, fee and charge together. The required
        // level goes out beside it and is checked at the join.
        entry["available"] = player.coins >= level.fee + level.charge ? 1 : 0;
        for (std::int64_t prize : level.prizes) {
            Json::Value award(Json::objectValue);
            award["tmoney"] = static_cast<Json::Int64>(prize);
            entry["awards"].append(award);
        }
        levels.append(entry);
    }
    Json::Value reply(Json::objectValue);
    reply["fee"] = levels;
    return reply;
}

namespace {

/// The player's diamonds and class, which the session status also gives as none.
constexpr int kOwnDiamonds = 0;

Json::Value requirementsMet(const TournamentOffer& offer, const Player& player) {
    Json::Value check(Json::objectValue);
    check["level"] = player.level >= offer.requiredLevel ? 1 : 0;
    check["tmoney"] = player.coins >= offer.requiredCoins ? 1 : 0;
    check["diamond"] = kOwnDiamonds >= offer.requiredDiamonds ? 1 : 0;
    check["diamond_class"] = offer.requiredClass.empty() ? 1 : 0;
    return check;
}

}  // namespace

// Reads the same marks that the list sends, so "can_join" and "require_check" cannot disagree. All
// four must be 1: with his diamonds counted as none, a player misses diamond_cup whatever his
// level and coins.
bool meetsRequirements(const TournamentOffer& offer, const Player& player) {
    const Json::Value check = requirementsMet(offer, player);
    return check["level"].asInt() && check["tmoney"].asInt() && check["diamond"].asInt() &&
           check["diamond_class"].asInt();
}

Json::Value tournamentList(const Player& player) {
    Json::Value list(Json::arrayValue);
    for (const TournamentOffer& offer : offers()) {
        Json::Value entry(Json::objectValue);
        entry["join_key"] = std::string(offer.joinKey);
        entry["gametype"] = offer.listKind;
        entry["can_join"] = meetsRequirements(offer, player) ? 1 : 0;
        entry["require_level"] = offer.requiredLevel;
        entry["require_tmoney"] = textValue(offer.requiredCoins);
        entry["require_diamond"] = offer.requiredDiamonds;
        entry["require_diamond_class_ios"] = urlEncoded(offer.requiredClass.empty() ? "無" : offer.requiredClass);
        entry["require_check"] = requirementsMet(offer, player);
        // The stake is in table chips, the seat fee below in coins: daily_cup takes 5,000 coins
        // and starts everyone with 3,000 chips.
        entry["bring_in"] = textValue(offer.stake);
        entry["seat_fee"] = textValue(offer.requiredCoins);
        entry["compete_time_info"].append(urlEncoded(offer.time));
        for (const TournamentPrize& prize : offer.prizes) {
            Json::Value reward(Json::objectValue);
            reward["tmoney"] = static_cast<Json::Int64>(prize.coins);
            reward["diamond"] = prize.diamonds;
            entry["reward_info"].append(reward);
        }
        list.append(entry);
    }
    return list;
}

}  // namespace desktop::server
