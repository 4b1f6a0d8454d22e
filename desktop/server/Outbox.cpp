/*
 * Keeps messages sorted by the time they are due on the clock, so that taking them only has to cut
 * off the front.
 */
#include "desktop/server/Outbox.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace desktop::server {

void Outbox::send(SocketKey key, std::string value, double delay) {
    // A negative, infinite or NaN delay counts as none; a NaN time would break the sorting.
    const double due = clock_.now() + (std::isfinite(delay) && delay > 0 ? delay : 0);
    // `upper_bound` puts a message behind those due at the same time, which keeps their sending
    // order.
    const auto place = std::upper_bound(pending_.begin(), pending_.end(), due,
                                        [](double time, const Pending& p) { return time < p.due; });
    pending_.insert(place, Pending{due, Message{key, std::move(value)}});
}

std::vector<Message> Outbox::takeDue() {
    const double now = clock_.now();
    const auto end = std::find_if(pending_.begin(), pending_.end(), [now](const Pending& p) { return p.due > now; });
    std::vector<Message> due;
    due.reserve(static_cast<std::size_t>(std::distance(pending_.begin(), end)));
    for (auto it = pending_.begin(); it != end; ++it) due.push_back(std::move(it->message));
    pending_.erase(pending_.begin(), end);
    return due;
}

}  // namespace desktop::server
