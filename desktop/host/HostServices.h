#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/bridge/HostBridge.h"
#include "desktop/host/GameCore.h"
#include "desktop/host/NativeViews.h"
#include "desktop/host/ServerLink.h"

namespace desktop::host {

/// The host methods that the core calls, answered as a phone's host would: the connection hands command lines to
/// the server, the login layer remembers the account in memory only, downloads come from the package's stand-in
/// content, and native views are panels. Whatever the game is owed comes on a later frame, never inside the call
/// that asked. It serves the core while it lives.
class HostServices final : public morvo::HostBridge {
public:
    HostServices(CoreListener& listener, const std::filesystem::path& packageFolder);
    ~HostServices() override;
    HostServices(const HostServices&) = delete;
    HostServices& operator=(const HostServices&) = delete;

    /// The core that answers reach; null while there is none.
    void setCore(GameCore* core) { core_ = core; }
    /// The server that the login layer signs in with; null while nothing answers.
    void setServer(ServerLink* server) { server_ = server; }

    std::optional<morvo::HostValue> call(std::string_view className, std::string_view method,
                                         std::string_view signature,
                                         std::span<const morvo::HostValue> arguments) override;

    /// An SMS has come to the phone.
    void showTextMessage(const server::TextMessage& message);

    /// Hands the game what earlier calls are owed; on the frame thread, between frames.
    void deliver();

private:
    using Arguments = std::span<const morvo::HostValue>;
    using Handler = std::function<std::optional<morvo::HostValue>(HostServices&, Arguments)>;
    struct Method {
        std::string_view className;
        std::string_view signature;
        Handler handler;
        /// Arguments that are never shown: passwords.
        int secretArgument = -1;
    };
    static const std::map<std::string_view, Method, std::less<>>& methods();

    void later(std::function<void()> task) { due_.push_back(std::move(task)); }
    void report(std::string_view method, const Method& entry, Arguments arguments);

    std::optional<morvo::HostValue> sendToSelf(Arguments arguments);
    /// Hands a login to the server on a later frame; its answers come as messages.
    std::optional<morvo::HostValue> signIn(std::function<void(ServerLink&)> login);
    std::optional<morvo::HostValue> reLogin();
    std::optional<morvo::HostValue> reconnect();
    std::optional<morvo::HostValue> download(Arguments arguments, bool toFile, bool unzip);

    CoreListener& listener_;
    std::filesystem::path contentFolder_;
    NativeViews views_;
    GameCore* core_ = nullptr;
    ServerLink* server_ = nullptr;
    std::vector<std::function<void()>> due_;
    std::string account_;
    std::string password_;
    morvo::HostBridge* previous_;
};

}  // namespace desktop::host
