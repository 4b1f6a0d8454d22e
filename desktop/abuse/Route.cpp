/*
 * Reads a journey's file into a list of commands and plays such a list on a run. The lines are
 * split once, while reading, so a route can be played repeatedly or only up to a given command.
 */
#include "desktop/abuse/Route.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/base/Numbers.h"

namespace desktop::abuse {
namespace {

/// Screenshots and dumps are for the journey's reader, and would land outside the data folder.
const std::set<std::string, std::less<>> kLeftOut{"shot", "dump"};
/// A journey asks for its options on its first line.
constexpr std::string_view kOptions = "#options:";

}  // namespace

std::optional<Route> readRoute(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    Route route{.name = file.stem().string()};
    std::string text;
    for (bool first = true; std::getline(in, text); first = false) {
        if (first && text.starts_with(kOptions)) {
            std::istringstream options(text.substr(kOptions.size()));
            for (std::string word; options >> word;) {
                if (word == "--server") return std::nullopt;
                // Takes the word after `--seed`: "#options: --seed 42" gives 42, and a word that
                // is no number leaves the default.
                if (word == "--seed" && options >> word)
                    route.seed = engine::parseNumber<std::uint64_t>(word).value_or(route.seed);
            }
        }
        std::optional<script::ScriptLine> line = script::splitLine(text, &script::ScriptRunner::maxArguments);
        if (line && !kLeftOut.contains(line->command)) route.lines.push_back(std::move(*line));
    }
    return route;
}

script::ScriptRunner::Failure playRoute(AbuseRun& run, const Route& route, std::size_t count,
                                        const std::function<void(std::size_t command)>& starting) {
    // A `count` beyond the end plays the whole route. A game that quits ends it early, and that is
    // no failure.
    for (std::size_t at = 0; at < std::min(count, route.lines.size()) && !run.host().isQuitting(); ++at) {
        // Told before the command runs, counting from 1 as the failure text does.
        if (starting) starting(at + 1);
        script::ScriptRunner::Failure failure = run.runner().run(route.lines[at]);
        if (!failure.empty()) return fmt::format("{}, command {}: {}", route.name, at + 1, failure);
    }
    return {};
}

}  // namespace desktop::abuse
