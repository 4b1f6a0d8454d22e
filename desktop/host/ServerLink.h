#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "desktop/server/Ledger.h"
#include "desktop/server/Message.h"
#include "desktop/server/ServerSettings.h"

namespace desktop::server {
enum class SocialNetwork;
}

namespace desktop::host {

/// The server that answers the game's command lines.
class ServerLink {
public:
    virtual ~ServerLink() = default;

    virtual void receive(std::string_view commandLine) = 0;
    /// Lets the server's clock run.
    virtual void advance(double seconds) = 0;
    /// The answers that are due, oldest first.
    virtual std::vector<server::Message> takeMessages() = 0;

    // The host's login layer. Each login is answered by messages, like every command.
    virtual void loginAsGuest() = 0;
    virtual void loginWithAccount(std::string_view account, std::string_view password) = 0;
    virtual void loginWithSocial(server::SocialNetwork network) = 0;
    virtual void registerAccount(std::string_view request) = 0;
    /// False, and no answer, when nobody has logged in yet.
    virtual bool reLogin() = 0;

    /// The line drops; commands are lost until the next login or `reconnect`.
    virtual void disconnect() = 0;
    /// False when there is no session to take up again.
    virtual bool reconnect() = 0;

    /// The account-name utility's answer: free names, "name@ap,name@ap".
    virtual std::string suggestAccountNames() = 0;
    /// The SMS codes that the server has sent since the last call, oldest first.
    virtual std::vector<server::TextMessage> takeTextMessages() = 0;

    /// For scripts: the logged-in player's coins become this, told to the game as the server tells any change. False
    /// when nobody is logged in.
    virtual bool setCoins(std::int64_t coins) = 0;
    /// For scripts: the logged-in player's points. False when nobody is logged in.
    virtual bool setPoints(std::int64_t points) = 0;
    /// A pretend purchase of the purchase page: the coins are credited and the game told, as after a real one.
    virtual void purchase(std::int64_t coins) = 0;
    /// For scripts: the logged-in player's level; false when nobody is logged in.
    virtual bool setLevel(int level) = 0;
    /// For checks: the server's books on the logged-in player; empty when nobody is logged in.
    virtual std::optional<server::Ledger> ledger() const = 0;
};

/// The offline server of this machine; null, with a log line, in a build that lacks it.
std::unique_ptr<ServerLink> connectOfflineServer(server::ServerSettings settings);

}  // namespace desktop::host
