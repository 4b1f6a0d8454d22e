#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop::script {

/// A command and its arguments; the last argument is the rest of the line, blanks and all.
struct ScriptLine {
    std::string command;
    std::vector<std::string> arguments;
};

/// Null for a line that holds nothing but blanks or a `#` comment. `maxArguments` tells, by the command's name, how
/// many words it takes, so that the last can run to the end of the line.
std::optional<ScriptLine> splitLine(std::string_view text, int (*maxArguments)(std::string_view command));

}  // namespace desktop::script
