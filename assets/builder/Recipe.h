#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/builder/Palette.h"
#include "engine/base/Log.h"

namespace package {

/// The `key=value` words of a recipe line. A value with blanks is written in double quotes.
class Options {
public:
    void set(std::string key, std::string value);
    bool has(std::string_view key) const;

    std::string_view text(std::string_view key, std::string_view fallback = {}) const;
    double number(std::string_view key, double fallback) const;
    /// "48x66": whole points.
    std::optional<PointSize> size(std::string_view key) const;
    /// A palette name or "#rrggbb" / "#rrggbbaa".
    Color color(std::string_view key, Color fallback) const;

private:
    std::vector<std::pair<std::string, std::string>> values_;
};

/// One line of a recipe: a name, a verb (the painter or statement) and the rest.
struct RecipeLine {
    int number = 0;
    std::string name;
    std::string verb;
    /// The words after the verb that are not options, in order.
    std::vector<std::string> words;
    Options options;
};

/// Logs what is wrong with a line after where it stands, as "cards.sheet:12: no painter called \"x\"".
template <class... Args>
void warnAt(std::string_view recipeName, const RecipeLine& line, fmt::format_string<Args...> format, Args&&... args) {
    engine::logWarning("{}:{}: {}", recipeName, line.number, fmt::format(format, std::forward<Args>(args)...));
}

/// Reads a recipe: one statement a line, `#` starts a comment line, blank lines are skipped. Empty when the file
/// cannot be read.
std::optional<std::vector<RecipeLine>> readRecipe(const std::filesystem::path& file);

/// Splits one line into words; double quotes group blanks, a backslash escapes the next character.
std::vector<std::string> splitWords(std::string_view line);

/// Parses "#rrggbb", "#rrggbbaa" or a palette name.
std::optional<Color> parseColor(std::string_view text);

}  // namespace package
