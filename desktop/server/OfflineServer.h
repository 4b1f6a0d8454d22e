#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/server/Ledger.h"
#include "desktop/server/Message.h"
#include "desktop/server/ServerSettings.h"

namespace desktop::server {

enum class SocialNetwork { Facebook, Yahoo, Twitter };

/// The game server on this machine, for one player at a time. Nothing calls back: answers wait in `takeMessages`.
class OfflineServer {
public:
    explicit OfflineServer(ServerSettings settings);
    ~OfflineServer();

    // Each login is answered by the loading steps and then its result key, which also carries a refusal.

    /// The device's guest, made on first use.
    void loginAsGuest();
    void loginWithAccount(std::string_view account, std::string_view password);
    /// The device's player on that network, made on first use.
    void loginWithSocial(SocialNetwork network);
    /// Takes the registration form's request as the game wrote it.
    void registerAccount(std::string_view request);
    /// Logs the last player in again, from the start; false, and no answer, when there was none.
    bool reLogin();

    /// Takes the last player's session up again after `disconnect`, at the table if he was at one; false when there
    /// is none. The host reports "reconnect" or "reconnect_disconnect" itself.
    bool reconnect();
    /// The line is down: commands are ignored and messages lost until the next login or `reconnect`.
    void disconnect();
    bool isConnected() const;

    void receive(std::string_view commandLine);
    /// Lets the game's clock run.
    void advance(double seconds);
    /// The messages that are due, oldest first.
    std::vector<Message> takeMessages();

    /// The account-name utility's answer: free names, "name@ap,name@ap".
    std::string suggestAccountNames();
    /// The SMS codes sent since the last call, oldest first.
    std::vector<TextMessage> takeTextMessages();

    /// The answer to the host's poll of the online count.
    Message onlineCount();
    /// Credits a pretend purchase and tells the game that it went through.
    void purchase(std::int64_t coins);
    /// For scripts: the logged-in player's coins become this, and the game hears it as after any change. False when
    /// nobody is logged in or the figure is negative.
    bool setCoins(std::int64_t coins);
    /// For scripts: the signed-in player's points become this. False when nobody is signed in or it is negative.
    bool setPoints(std::int64_t points);
    /// For scripts: the logged-in player reaches this level, and the game hears it as after a hand that raised it.
    /// False when nobody is logged in or the level is below 1.
    bool setLevel(int level);
    /// The logged-in player's coins and his table's stacks; empty when nobody is logged in.
    std::optional<Ledger> ledger() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace desktop::server
