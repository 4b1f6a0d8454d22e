#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Geometry.h"

namespace desktop::host {

/// Who answers the game's command lines.
enum class ServerChoice { Offline, None };

struct Options {
    /// The window, or the headless surface, in pixels.
    engine::Size size{1280, 720};
    /// Empty: the user's data folder, or a fresh temporary one for a script.
    std::string dataFolder;
    std::optional<std::uint64_t> seed;
    ServerChoice server = ServerChoice::Offline;
    /// A file, "-" for standard input, or empty for a window.
    std::string script;

    bool runsScript() const { return !script.empty(); }
};

/// What the command line asked for, or the status to end with at once (after the help text or a clear complaint).
using ParsedOptions = std::variant<Options, int>;

/// A size written "WxH" in pixels; empty for anything else.
std::optional<engine::Size> parseSize(std::string_view text);

/// `footer` ends the help text.
ParsedOptions parseOptions(int argc, const char* const* argv, std::string_view footer = {});

}  // namespace desktop::host
