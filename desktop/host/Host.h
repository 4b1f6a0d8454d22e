#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "desktop/host/DesktopPlatform.h"
#include "desktop/host/GameCore.h"
#include "desktop/host/HostServices.h"
#include "desktop/host/Options.h"
#include "desktop/host/ServerLink.h"

namespace desktop::host {

struct HostSetup {
    engine::Size frameSize;
    std::filesystem::path packageFolder;
    std::filesystem::path dataFolder;
    std::optional<std::uint64_t> seed;
    ServerChoice server = ServerChoice::Offline;
    bool audible = true;
    /// Seconds since 1970; empty for the system's clock.
    std::function<double()> wallClock;
    /// Sees each server message just before the game takes it; empty for none.
    std::function<void(const server::Message&)> watchMessages;
};

using GameFactory = std::function<Game(CoreListener&)>;

/// Runs the game in the engine and stands between it and the server, for a window or a script alike.
class Host final : public CoreListener {
public:
    /// Starts the engine and the game. `report` may be null; it must outlive the host.
    Host(const HostSetup& setup, HostReport* report, const GameFactory& makeGame = createGame);
    ~Host() override;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Hands the game what the server and the host owe it, then runs one frame.
    void step(float seconds);

    /// Null while the game has no core.
    GameCore* core() const { return core_; }
    DesktopPlatform& platform() { return platform_; }
    bool isQuitting() const { return platform_.isQuitting(); }

    /// Closes the newest native panel or, when none is open, hands the back key to the game.
    void pressBack();
    void enterBackground();
    void enterForeground();
    /// The line to the server drops, as when the phone loses its network: the server forgets the session's line and
    /// the game hears that it is gone.
    void loseConnection();
    /// False when there is no server or nobody is logged in.
    bool setPlayerCoins(std::int64_t coins) { return server_ && server_->setCoins(coins); }
    bool setPlayerPoints(std::int64_t points) { return server_ && server_->setPoints(points); }
    bool setPlayerLevel(int level) { return server_ && server_->setLevel(level); }
    /// The server's books on the logged-in player; empty without a server or a login.
    std::optional<server::Ledger> serverLedger() const { return server_ ? server_->ledger() : std::nullopt; }

    void commandSent(std::string_view line) override;
    void hostCalled(std::string_view method, std::span<const HostArgument> arguments) override;

private:
    void deliverServerMessages(double seconds);
    /// The server's answer to a web utility's address, or nothing for an address that it does not serve.
    std::optional<std::string> answerWebUtility(std::string_view url);

    DesktopPlatform platform_;
    HostReport* report_;
    HostServices services_;
    std::unique_ptr<ServerLink> server_;
    GameCore* core_ = nullptr;
    std::function<void(const server::Message&)> watchMessages_;
};

}  // namespace desktop::host
