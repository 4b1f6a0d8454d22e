#include "desktop/server/ServerRandom.h"

#include <utility>

namespace desktop::server {

std::int64_t ServerRandom::between(std::int64_t low, std::int64_t high) {
    if (high < low) std::swap(low, high);
    const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
    if (span == UINT64_MAX) return static_cast<std::int64_t>(engine_());
    const std::uint64_t count = span + 1;
    // Draws above the last whole multiple of the count are thrown back, so that every number is equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % count;
    std::uint64_t draw = engine_();
    while (draw >= limit) draw = engine_();
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + draw % count);
}

}  // namespace desktop::server
