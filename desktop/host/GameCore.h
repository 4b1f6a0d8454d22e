#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/data/SocketKey.h"
#include "engine/platform/Runtime.h"

namespace desktop::host {

/// One argument of a call from the core to the host. A secret, such as a password or a session key, is never shown.
struct HostArgument {
    /// An array of texts, any of which may be null.
    using Texts = std::vector<std::optional<std::string>>;
    using Numbers = std::vector<double>;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Texts, Numbers> value;
    bool secret = false;
};

/// What the core tells the host of, as it happens.
class CoreListener {
public:
    /// A command line on its way to the server.
    virtual void commandSent(std::string_view line) = 0;
    /// The core called a host method.
    virtual void hostCalled(std::string_view method, std::span<const HostArgument> arguments) = 0;
    virtual ~CoreListener() = default;
};

/// The game core's entry points, which the host calls on the frame thread, never inside a call of the core's.
class GameCore {
public:
    virtual ~GameCore() = default;

    /// Hands a server message to the data class that owns its key.
    virtual void receiveMessage(morvo::SocketKey key, std::string_view value) = 0;
    /// The outcome of the host's attempt to reach the server, such as "connected" or "disconnect".
    virtual void receiveConnectionResult(std::string_view result) = 0;
    /// The outcome of a login that the host made for the core.
    virtual void receiveLoginResult(std::string_view result) = 0;

    /// Messages that wait in the table's queue.
    virtual int queuedMessages() const = 0;
};

/// The game as the host runs it.
struct Game {
    std::unique_ptr<engine::Application> application;
    /// Lives as long as the application; null while the game has no core to reach.
    GameCore* core = nullptr;
};

/// Makes the game, which tells `listener` what it sends and asks of the host.
Game createGame(CoreListener& listener);

}  // namespace desktop::host
