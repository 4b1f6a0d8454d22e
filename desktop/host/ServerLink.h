#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "desktop/server/Message.h"
#include "desktop/server/ServerSettings.h"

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
};

/// The offline server of this machine; null, with a log line, in a build that lacks it.
std::unique_ptr<ServerLink> connectOfflineServer(server::ServerSettings settings);

}  // namespace desktop::host
