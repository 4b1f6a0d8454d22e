/*
 * Splits a command line into a word and its arguments, and calls the handlers added under that
 * word. Command::parse cuts the line, CommandTable::run passes the arguments on, and handlers can
 * read them with the token helpers. Words, arguments and tokens are views into the caller's text,
 * which must outlive them.
 */
#include "desktop/server/CommandTable.h"

#include <algorithm>
#include <charconv>

namespace desktop::server {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

Command Command::parse(std::string_view line) {
    line = trimmed(line);
    // A list or an object may follow the word without a space: "session_status[1]".
    const std::size_t end = line.find_first_of(" \t[{");
    if (end == std::string_view::npos) return {line, {}};
    return {line.substr(0, end), trimmed(line.substr(end))};
}

std::vector<std::string_view> tokensOf(std::string_view arguments) {
    std::vector<std::string_view> tokens;
    std::size_t start = 0;
    while (start < arguments.size()) {
        // Without a further space the end is the size, so the last token is taken and the loop
        // stops. Two spaces in a row give an empty piece, which is dropped.
        const std::size_t end = std::min(arguments.find(' ', start), arguments.size());
        if (end > start) tokens.push_back(arguments.substr(start, end - start));
        start = end + 1;
    }
    return tokens;
}

std::string_view firstTokenOf(std::string_view arguments) {
    const std::vector<std::string_view> tokens = tokensOf(arguments);
    return tokens.empty() ? std::string_view() : tokens.front();
}

std::optional<std::int64_t> numberOf(std::string_view token) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // The whole token must be used up: "12a" stops at the "a" and gives nothing, as do an empty
    // token and a number beyond 64 bits.
    if (error != std::errc() || end != token.data() + token.size()) return std::nullopt;
    return value;
}

void CommandTable::add(std::string_view word, Handler handler) {
    handlers_[std::string(word)].push_back(std::move(handler));
}

bool CommandTable::run(const Command& command) const {
    const auto found = handlers_.find(command.word);
    if (found == handlers_.end()) return false;
    for (const Handler& handler : found->second) handler(command.arguments);
    return true;
}

}  // namespace desktop::server
