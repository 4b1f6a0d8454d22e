/*
 * Reads the command line into Options, or into an exit status when the program should stop at
 * once. CLI11 stores the raw texts and runs the checks during the parse; size, seed and server are
 * converted afterwards, when their texts are known to be good.
 */
#include "desktop/host/Options.h"

#include <CLI/CLI.hpp>

#include "engine/base/Numbers.h"

namespace desktop::host {

using engine::parseNumber;

namespace {

constexpr std::string_view kSizeHelp = "WxH, in pixels";
constexpr int kUsageError = 2;

}  // namespace

// Splits at the first 'x': "1280x720" gives 1280 and 720. A missing 'x', a side that is no number
// and a side of 0 all give nothing.
std::optional<engine::Size> parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const std::optional<unsigned> width = parseNumber<unsigned>(text.substr(0, cross));
    const std::optional<unsigned> height = parseNumber<unsigned>(text.substr(cross + 1));
    if (!width || !height || *width == 0 || *height == 0) return std::nullopt;
    return engine::Size{*width, *height};
}

namespace {

/// The options that are read from their text once the command line is known to be good.
struct TypedOptions {
    std::string size = "1280x720";
    std::string seed;
    std::string server = "offline";
};

// CLI11 keeps references to the bound fields and writes them during the parse, so `options` and
// `typed` must outlive it. A check accepts by returning an empty string; other text is the error
// shown.
void declareOptions(CLI::App& app, Options& options, TypedOptions& typed) {
    app.add_option("--size", typed.size, "The window's size in pixels, WxH")
        ->type_name("WxH")
        ->capture_default_str()
        ->check([](const std::string& text) {
            return parseSize(text) ? std::string() : fmt::format("'{}' is not a size ({})", text, kSizeHelp);
        });
    app.add_option("--data", options.dataFolder,
                   "The folder of the player's files (default: the user's data folder; for a script, a fresh "
                   "temporary folder)")
        ->type_name("DIR");
    app.add_option("--seed", typed.seed, "Seeds every source of chance, so that a run repeats")
        ->type_name("N")
        ->check([](const std::string& text) {
            return parseNumber<std::uint64_t>(text) ? std::string()
                                                    : fmt::format("'{}' is not a whole number from 0", text);
        });
    app.add_option("--server", typed.server,
                   "Who answers the game: 'offline', the server on this machine, or 'none' (a script plays it)")
        ->check(CLI::IsMember({"offline", "none"}))
        ->capture_default_str();
    app.add_option("--script", options.script, "Runs headless by the commands of FILE, or of standard input for '-'")
        ->type_name("FILE|-");
}

}  // namespace

ParsedOptions parseOptions(int argc, const char* const* argv, std::string_view footer) {
    CLI::App app{"Plays the game in a window, or headless by a script.", "morvo-desktop"};
    app.get_formatter()->column_width(24);
    app.footer(std::string(footer));
    Options options;
    TypedOptions typed;
    declareOptions(app, options, typed);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // exit prints the help or the error and gives 0 for a plain request for help, which must
        // stay a success.
        const int status = app.exit(error);
        // CLI11 gives its own codes; a refused command line is simply a usage error.
        return status == 0 ? 0 : kUsageError;
    }
    // Needs no test: a given size has passed its check, and the default parses too.
    options.size = *parseSize(typed.size);
    options.server = typed.server == "none" ? ServerChoice::None : ServerChoice::Offline;
    // An empty text means that no seed was given, and the field keeps its default.
    if (!typed.seed.empty()) options.seed = parseNumber<std::uint64_t>(typed.seed);
    return options;
}

}  // namespace desktop::host
