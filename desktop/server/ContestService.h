#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "desktop/server/CommandTable.h"
#include "desktop/server/ContestOffers.h"
#include "desktop/server/PokerTableService.h"
#include "desktop/server/ServerState.h"

namespace desktop::server {

/// Sit-and-go and tournaments: the lists that the lobby asks for, joining them, and their results. The games are
/// played at the poker table's contest tables.
class ContestService {
public:
    ContestService(ServerState& state, CommandTable& commands, PokerTableService& table);

private:
    bool signedIn() const;
    void listSitAndGo();
    void joinSitAndGo(std::string_view arguments);
    void listTournaments();
    void joinTournament(std::string_view arguments);

    void sitAndGoOver(const SitAndGoLevel& level, int place, const std::vector<std::string>& podium, double delay);
    void tournamentOver(const TournamentOffer& offer, int place, double delay);
    /// Pays a prize into the player's coins and tells the game of them.
    void pay(std::int64_t coins, double delay);

    ServerState& state_;
    PokerTableService& table_;
    /// Who joined the contest under way: its prize goes to him even when another has signed in since.
    std::string playerId_;
};

}  // namespace desktop::server
