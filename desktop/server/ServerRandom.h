#pragma once

#include <cstdint>
#include <random>

namespace desktop::server {

/// The one source of chance of the server: the same seed gives the same game, on any machine.
class ServerRandom {
public:
    explicit ServerRandom(std::uint64_t seed) : engine_(seed) {}

    /// A number from `low` to `high`, both included.
    std::int64_t between(std::int64_t low, std::int64_t high);

private:
    // The engine's sequence is fixed by the standard; the distributions are not, so the range is reduced by hand.
    std::mt19937_64 engine_;
};

}  // namespace desktop::server
