#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "desktop/server/GameClock.h"
#include "desktop/server/Message.h"

namespace desktop::server {

/// The messages on their way to the game, each due at a time of the game's clock.
class Outbox {
public:
    explicit Outbox(const GameClock& clock) : clock_(clock) {}

    /// Due `delay` seconds from now; messages due at the same time leave in the order they were sent.
    void send(SocketKey key, std::string value, double delay = 0);
    /// The messages that are due, oldest first; they leave the outbox.
    std::vector<Message> takeDue();
    /// The line went down: what was on its way is lost.
    void clear() { pending_.clear(); }
    bool empty() const { return pending_.empty(); }

private:
    struct Pending {
        double due{};
        Message message;
    };

    const GameClock& clock_;
    // Sorted by due time; a new message goes behind those due at the same time.
    std::vector<Pending> pending_;
};

}  // namespace desktop::server
