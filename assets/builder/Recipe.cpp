/*
 * Reads recipe files into lines of a name, a verb, loose words and key=value options, and turns
 * option values into numbers, sizes and colours on request. readRecipe drops blank and comment
 * lines and cuts the others with splitWords. Options keeps plain text, so a malformed value shows
 * up only when a getter asks for it.
 */
#include "assets/builder/Recipe.h"

#include <charconv>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

namespace package {

// Appends without looking for the key. The getters stop at the first match, so of two equal keys
// the earlier one counts.
void Options::set(std::string key, std::string value) {
    values_.emplace_back(std::move(key), std::move(value));
}

bool Options::has(std::string_view key) const {
    return std::any_of(values_.begin(), values_.end(), [&](const auto& pair) { return pair.first == key; });
}

std::string_view Options::text(std::string_view key, std::string_view fallback) const {
    for (const auto& [name, value] : values_) {
        if (name == key) return value;
    }
    return fallback;
}

double Options::number(std::string_view key, double fallback) const {
    return engine::parseNumber<double>(text(key)).value_or(fallback);
}

std::optional<PointSize> Options::size(std::string_view key) const {
    const std::string_view value = text(key);
    const auto cross = value.find('x');
    // Splits at the first 'x': "96x112" becomes 96 by 112. A side that is missing, zero or
    // negative voids the whole size.
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = engine::parseNumber<int>(value.substr(0, cross));
    const auto height = engine::parseNumber<int>(value.substr(cross + 1));
    if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    return PointSize{*width, *height};
}

Color Options::color(std::string_view key, Color fallback) const {
    return has(key) ? parseColor(text(key)).value_or(fallback) : fallback;
}

std::optional<Color> parseColor(std::string_view text) {
    if (const Color* named = findPaletteColor(text)) return *named;
    // Accepts "#rrggbb" or "#rrggbbaa"; the length test also makes text[0] readable.
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    // Parsing must reach the end of the text, or a code with a stray letter would pass as a
    // shorter number.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (text.size() == 7) return rgb(static_cast<int>(value));
    // "#ff000080" gives the colour 0xff0000 with alpha 128 / 255, about 0.5.
    return rgb(static_cast<int>(value >> 8), (value & 0xff) / 255.0);
}

std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    // Tells an empty quoted word from no word at all, so "" yields a word while a run of spaces
    // yields none.
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // A backslash takes the next character literally, inside quotes too; one at the very end
        // stays as it is.
        if (c == '\\' && i + 1 < line.size()) {
            word += line[++i];
            inWord = true;
        } else if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(std::move(word));
    return words;
}

std::optional<std::vector<RecipeLine>> readRecipe(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        engine::logWarning("cannot read the recipe {}", file.string());
        return std::nullopt;
    }
    std::vector<RecipeLine> lines;
    std::string text;
    // Skipped lines are counted too, so line.number matches the file.
    for (int number = 1; std::getline(in, text); ++number) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        const auto first = text.find_first_not_of(" \t");
        if (first == std::string::npos || text[first] == '#') continue;
        auto words = splitWords(text);
        RecipeLine line;
        line.number = number;
        // The line has a character that is not blank, so splitWords returned at least one word.
        line.name = std::move(words[0]);
        if (words.size() > 1) line.verb = std::move(words[1]);
        for (std::size_t i = 2; i < words.size(); ++i) {
            // Only the first '=' divides, so a value may contain more of them. A word that starts
            // with '=' has no key and stays a loose word.
            const auto equals = words[i].find('=');
            if (equals == std::string::npos || equals == 0) {
                line.words.push_back(std::move(words[i]));
            } else {
                line.options.set(words[i].substr(0, equals), words[i].substr(equals + 1));
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace package
