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

/// A text message that the server sends to a phone: the desktop host shows it, as a phone would receive it.
struct TextMessage {
    std::string phone;
    std::string text;
    /// The code inside it, which a phone's host reads out of the message.
    std::string code;
};

}  // namespace desktop::server
