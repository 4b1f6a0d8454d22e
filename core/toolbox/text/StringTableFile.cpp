/*
 * Turns the text of a table file into a map, one line at a time. Each line is first judged by
 * `isEntry`; one that passes is split at its first "=", and both halves are stripped of blanks and
 * quotes before their line-break escapes are replaced. The helpers pass views into the caller's
 * text, and strings are made only for the finished key and value.
 */
#include "core/toolbox/text/StringTableFile.h"

#include "core/toolbox/text/TextTools.h"

namespace morvo {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Text of blanks alone must stop here, since `substr` throws for a start of npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view withoutLeading(std::string_view text, char character) {
    while (!text.empty() && text.front() == character) text.remove_prefix(1);
    return text;
}

std::string_view withoutTrailing(std::string_view text, char character) {
    while (!text.empty() && text.back() == character) text.remove_suffix(1);
    return text;
}

std::string withLineBreaks(std::string_view text) {
    std::string result(text);
    CodeUtility::replaceString(result, "\\n", "\n");
    return result;
}

bool isEntry(std::string_view line) {
    return line.find('=') != std::string_view::npos && line.find("/*") == std::string_view::npos &&
           line.find("//") == std::string_view::npos && line.find("*/") == std::string_view::npos;
}

// The line must have passed `isEntry`, because the position of "=" is used unchecked.
void addEntry(StringTable& table, std::string_view line) {
    const std::size_t equals = line.find('=');
    // The character before "=" is taken for the blank of `"key" = ...`, so it is dropped whatever it is.
    std::string_view key = trimmed(line.substr(0, equals == 0 ? 0 : equals - 1));
    key = withoutTrailing(withoutLeading(key, '"'), '"');
    std::string_view value = trimmed(line.substr(equals + 1));
    // The order matters: the semicolon hides the closing quote. `"Hi";` becomes `Hi";`, then
    // `Hi"`, then `Hi`.
    value = withoutTrailing(withoutTrailing(withoutLeading(value, '"'), ';'), '"');
    // `try_emplace` leaves an existing key alone, which makes the first of two equal keys count.
    table.try_emplace(withLineBreaks(key), withLineBreaks(value));
}

}  // namespace

StringTable parseStringTable(std::string_view text) {
    StringTable table;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (isEntry(line)) addEntry(table, line);
        // The last line may lack a line break; the whole rest is then removed, which ends the
        // loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return table;
}

}  // namespace morvo
