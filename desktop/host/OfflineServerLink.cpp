/*
 * Puts the server that runs inside this process behind the ServerLink interface, or gives no link
 * at all, as MORVO_OFFLINE_SERVER decides at build time. The adapter forwards its calls to the one
 * server object that it owns, so the state and the results are the server's. Callers see just the
 * interface and have to accept null from the factory.
 */
#include "desktop/host/ServerLink.h"

#if MORVO_OFFLINE_SERVER
#include "desktop/server/OfflineServer.h"
#else
#include "engine/base/Log.h"
#endif

namespace desktop::host {
namespace {

#if MORVO_OFFLINE_SERVER
// Holds no queue or state besides the server, so its time moves on just when advance is called.
class OfflineServerLink : public ServerLink {
public:
    explicit OfflineServerLink(server::ServerSettings settings) : server_(std::move(settings)) {}

    void receive(std::string_view commandLine) override { server_.receive(commandLine); }
    void advance(double seconds) override { server_.advance(seconds); }
    std::vector<server::Message> takeMessages() override { return server_.takeMessages(); }

    void loginAsGuest() override { server_.loginAsGuest(); }
    void loginWithAccount(std::string_view account, std::string_view password) override {
        server_.loginWithAccount(account, password);
    }
    void loginWithSocial(server::SocialNetwork network) override { server_.loginWithSocial(network); }
    void registerAccount(std::string_view request) override { server_.registerAccount(request); }
    bool reLogin() override { return server_.reLogin(); }
    void disconnect() override { server_.disconnect(); }
    bool reconnect() override { return server_.reconnect(); }
    bool setCoins(std::int64_t coins) override { return server_.setCoins(coins); }
    bool setPoints(std::int64_t points) override { return server_.setPoints(points); }
    void purchase(std::int64_t coins) override { server_.purchase(coins); }
    bool setLevel(int level) override { return server_.setLevel(level); }
    std::optional<server::Ledger> ledger() const override { return server_.ledger(); }
    std::string suggestAccountNames() override { return server_.suggestAccountNames(); }
    std::vector<server::TextMessage> takeTextMessages() override { return server_.takeTextMessages(); }

private:
    // Held by value: the server and whatever it remembers in memory end with the link.
    server::OfflineServer server_;
};
#endif

}  // namespace

// The caller owns the link. Both builds share this signature, so callers need no conditional code,
// but they must test the result before using it.
std::unique_ptr<ServerLink> connectOfflineServer(server::ServerSettings settings) {
#if MORVO_OFFLINE_SERVER
    return std::make_unique<OfflineServerLink>(std::move(settings));
#else
    (void)settings;
    engine::logWarning("this build has no offline server: nothing answers the game");
    return nullptr;
#endif
}

}  // namespace desktop::host
