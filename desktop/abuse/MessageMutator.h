#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "desktop/server/Message.h"

namespace desktop::abuse {

/// The ways in which a server message is spoilt.
enum class Mutation { Cut, Grow, WrongType, HugeNumber, NegativeNumber, BadUtf8, DeepJson, Empty, WrongKey, Count };

std::string_view mutationName(Mutation mutation);

/// Spoils real server messages, the same way for the same seed.
class MessageMutator {
public:
    explicit MessageMutator(std::uint64_t seed) : random_(seed) {}

    Mutation pick();
    /// A spoilt copy of the message. Only `WrongKey` changes the key: to another of `keys`, or to one that no message
    /// has.
    server::Message mutate(const server::Message& message, Mutation how, std::span<const server::SocketKey> keys);

    /// A whole number in [0, bound).
    std::size_t below(std::size_t bound);

private:
    std::string cut(std::string_view value);
    std::string grow(std::string_view value);
    std::string retype(std::string_view value);
    std::string renumber(std::string_view value, std::span<const std::string_view> numbers);
    std::string spoilText(std::string_view value);
    std::string deepen(std::string_view value);

    std::mt19937_64 random_;
};

}  // namespace desktop::abuse
