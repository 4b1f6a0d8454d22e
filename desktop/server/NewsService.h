#pragma once

#include <string>
#include <string_view>

#include <json/json.h>

#include "desktop/server/CommandTable.h"
#include "desktop/server/ServerState.h"

namespace desktop::server {

/// The lobby's news: the daily award, the top-up coupon with its countdown, the announcement, a notice, the big banner
/// and the invitation code. A player's first session pops nothing up; from the second on, each opening of the lobby
/// pops up at most one of the daily award, the coupon, the big banner and the announcement, each once a day (the
/// announcement once), and a notice arrives a little later until it is acknowledged.
class NewsService {
public:
    NewsService(ServerState& state, CommandTable& commands);

    /// The invitation code of a player.
    static std::string invitationCodeOf(const Player& player);

private:
    void openLobby(const Player& player);
    /// Whether this opening of the lobby may pop up the offer: nothing else has, and it has not been offered today.
    bool mayOffer(const Player& player, std::string_view offer);
    Json::Value claimDailyAward(const Player& player);
    void enterInvitation(const Player& player, std::string_view arguments);
    void acknowledge(const Player& player, std::string_view arguments);

    ServerState& state_;
    /// Something has popped up at this opening of the lobby.
    bool poppedUp_ = false;
};

/// What the session status says of the news: the daily award that is due, the birthday and the coupon's countdown.
void addNewsState(Json::Value& status, const Player& player, double now);

}  // namespace desktop::server
