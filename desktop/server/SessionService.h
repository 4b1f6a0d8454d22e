/*
 * Declares the service that fills the shared state's session, with public entry points for the
 * logins and the line, and commands for the status and logout.
 */
#pragma once

#include <string_view>

#include "desktop/server/CommandTable.h"
#include "desktop/server/OfflineServer.h"
#include "desktop/server/ServerState.h"

namespace desktop::server {

/// Signing in, registering, the session's status, and the line going down and up again.
class SessionService {
public:
    // The commands added here capture `this`, so the service must stay in place for as long as
    // they can run.
    SessionService(ServerState& state, CommandTable& commands);

    void loginAsGuest();
    void loginWithAccount(std::string_view account, std::string_view password);
    void loginWithSocial(SocialNetwork network);
    void registerAccount(std::string_view request);
    // False when there is neither a session nor a last player.
    bool reLogin();

    bool reconnect();
    void disconnect();

private:
    void addDemoAccount();
    const Player& deviceRecord(PlayerKind kind);
    void login(const Player& player, LoginRoute route);
    void refuseLogin(SocketKey key, const Json::Value& refusal);
    void sendLoadingSteps();
    void sendSessionStatus();

    // Not owned; it must outlive the service.
    ServerState& state_;
};

}  // namespace desktop::server
