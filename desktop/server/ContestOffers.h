#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <json/json.h>

#include "desktop/server/Player.h"

namespace desktop::server {

/// One sit-and-go level that the lobby offers: five players each pay the entry and the service fee, and the first
/// three share the entries.
struct SitAndGoLevel {
    std::int64_t fee;
    std::int64_t charge;
    int requiredLevel;
    std::array<std::int64_t, 3> prizes;
};

struct TournamentPrize {
    std::int64_t coins;
    int diamonds;
};

/// One scheduled tournament of the lobby's list.
struct TournamentOffer {
    std::string_view joinKey;
    std::string_view roomName;
    /// The card's colours in the lobby, 0 or 1.
    int listKind;
    /// The table's kind: 2 pays the champion alone, 3 the first three places.
    int gameType;
    int requiredLevel;
    /// The coins that he needs, which are also the seat fee that joining takes.
    std::int64_t requiredCoins;
    int requiredDiamonds;
    /// The member class that he needs; empty for none.
    std::string_view requiredClass;
    /// Everyone's chips at the start.
    std::int64_t stake;
    std::string_view time;
    std::vector<TournamentPrize> prizes;
    /// What the champion gets besides: a title and an item.
    std::string_view title;
    std::string_view item;
};

std::span<const SitAndGoLevel> sitAndGoLevels();
std::span<const TournamentOffer> tournamentOffers();

/// Everyone's chips at a sit-and-go, and the rise of its blinds.
inline constexpr std::int64_t kSitAndGoChips = 1000;
std::vector<std::int64_t> sitAndGoBlinds();
std::vector<std::int64_t> tournamentBlinds(const TournamentOffer& offer);

/// The list that "SNGcanplay" answers, with each level's "available" for this player's coins.
Json::Value sitAndGoList(const Player& player);
/// The list that "get_compete_ios" answers, with what this player meets of each tournament's requirements.
Json::Value tournamentList(const Player& player);
/// Whether the player meets every requirement of the tournament.
bool meetsRequirements(const TournamentOffer& offer, const Player& player);

}  // namespace desktop::server
