#pragma once

#include <string>

#include "core/data/SocketKey.h"

namespace desktop::server {

using morvo::SocketKey;

/// One message from the server to the game.
struct Message {
    SocketKey key{};
    std::string value;

    bool operator==(const Message&) const = default;
};

}  // namespace desktop::server
