#include "desktop/script/ScriptLine.h"

namespace desktop::script {
namespace {

constexpr std::string_view kBlanks = " \t";

/// Takes the next word off the front of `rest`.
std::string_view nextWord(std::string_view& rest) {
    rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size()));
    const std::string_view word = rest.substr(0, rest.find_first_of(kBlanks));
    rest.remove_prefix(word.size());
    return word;
}

}  // namespace

std::optional<ScriptLine> splitLine(std::string_view text, int (*maxArguments)(std::string_view command)) {
    if (text.ends_with('\r')) text.remove_suffix(1);
    std::string_view rest = text;
    const std::string_view command = nextWord(rest);
    if (command.empty() || command.starts_with('#')) return std::nullopt;

    ScriptLine line{std::string(command), {}};
    for (int taken = 0; taken + 1 < maxArguments(command); ++taken) {
        const std::string_view word = nextWord(rest);
        if (word.empty()) break;
        line.arguments.emplace_back(word);
    }
    // The last argument, verbatim; for a command that takes none, a surplus that its check refuses.
    rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks), rest.size()));
    if (!rest.empty()) line.arguments.emplace_back(rest);
    return line;
}

}  // namespace desktop::script
