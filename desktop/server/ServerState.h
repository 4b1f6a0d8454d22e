#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <json/json.h>

#include "desktop/server/CommandTable.h"
#include "desktop/server/GameClock.h"
#include "desktop/server/Outbox.h"
#include "desktop/server/PlayerStore.h"
#include "desktop/server/ServerRandom.h"
#include "desktop/server/ServerSettings.h"

namespace desktop::server {

/// How the current session began, so that a re-login can take the same road.
enum class LoginRoute { Guest, Account, Registration, Facebook, Yahoo, Twitter };

struct Session {
    std::string playerId;
    /// Handed to the game at login; random, so that it also differs between players.
    std::string key;
    LoginRoute route = LoginRoute::Guest;
};

/// What every service of the server shares: the clock, the chance, the way out and the players.
struct ServerState {
    explicit ServerState(ServerSettings serverSettings);

    ServerSettings settings;
    GameClock clock;
    ServerRandom random;
    /// The chance of what goes on around the games, the opponents' chat and the scratch card's prizes, apart from
    /// `random`, so that they never change how a seeded hand is dealt and played.
    ServerRandom asideRandom;
    Outbox outbox;
    PlayerStore store;
    std::optional<Session> session;
    bool connected = true;

    /// The signed-in player; null before a login.
    const Player* player() const { return session ? store.find(session->playerId) : nullptr; }
    /// The general refusal, which also clears the game's waiting overlay.
    void refuse(std::string_view text);
    /// Seconds since 1970, from the settings' clock.
    double wallTime() const;

    /// What a command answers: a JSON value for the signed-in player.
    using Answer = std::function<Json::Value(const Player&)>;
    /// Answers the command with the key, for a signed-in player only; without one it is refused.
    void answerSignedIn(CommandTable& commands, std::string_view word, SocketKey key, Answer content);
};

}  // namespace desktop::server
