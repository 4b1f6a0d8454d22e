#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop::server {

/// A command line split into its word and the rest: space-separated tokens, a bracketed list or a JSON object.
struct Command {
    std::string_view word;
    std::string_view arguments;

    static Command parse(std::string_view line);
};

/// The space-separated tokens of a command's arguments.
std::vector<std::string_view> tokensOf(std::string_view arguments);
/// The first of them; empty when there is none.
std::string_view firstTokenOf(std::string_view arguments);
/// A token that is a whole decimal number and nothing else.
std::optional<std::int64_t> numberOf(std::string_view token);

/// The commands that the services answer, by word; each service adds its own. A word that two services share, as the
/// emoticons of both tables do, reaches both in the order they added it, and each acts only where its player is.
class CommandTable {
public:
    using Handler = std::function<void(std::string_view arguments)>;

    void add(std::string_view word, Handler handler);
    /// False when no service knows the word.
    bool run(const Command& command) const;

private:
    std::map<std::string, std::vector<Handler>, std::less<>> handlers_;
};

}  // namespace desktop::server
