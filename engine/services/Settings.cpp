/*
 * Keeps typed values in a map in memory and mirrors the map as one XML file. The first lookup
 * reads the file; after that, reads are answered from the map alone. The setters go through set,
 * which looks the key up before it changes anything, so the file is loaded before it is written
 * again as a whole. Numbers convert into one another on reading, while texts stay apart.
 */
#include "engine/services/Settings.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Service.h"
#include "engine/services/Files.h"

// The file is a list of typed entries, one an element:
//     <settings><bool key="Music">true</bool><int key="Seat">3</int><text key="Name">小明</text></settings>
// Doubles are written in their shortest exact form, so they read back bit for bit.

namespace engine {
namespace {

constexpr std::string_view kFileName = "settings.xml";
constexpr std::string_view kRoot = "settings";
// In the order of the alternatives of Settings::Value, since save picks the name by index(): a
// double has index 2 and gives "double". parseValue has to know the same names.
constexpr std::array<const char*, 4> kKindNames{"bool", "int", "double", "text"};

std::string filePath() {
    return files().getWritablePath() + std::string(kFileName);
}

/// Null when the element is not a well-formed entry.
std::optional<Settings::Value> parseValue(std::string_view kind, std::string_view text) {
    // Just these two words count: "1" or "True" yields null, and load then refuses the whole file.
    if (kind == "bool" && (text == "true" || text == "false")) return Settings::Value(text == "true");
    if (kind == "int") {
        if (const auto number = parseNumber<int>(text)) return Settings::Value(*number);
    }
    if (kind == "double") {
        if (const auto number = parseNumber<double>(text)) return Settings::Value(*number);
    }
    if (kind == "text") return Settings::Value(std::string(text));
    return std::nullopt;
}

std::string formatValue(const Settings::Value& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, bool>) return held ? "true" : "false";
            if constexpr (std::is_same_v<T, std::string>) return held;
            if constexpr (!std::is_same_v<T, bool> && !std::is_same_v<T, std::string>) return fmt::format("{}", held);
        },
        value);
}

}  // namespace

const Settings::Value* Settings::find(std::string_view key) const {
    if (!values_) load();
    const auto found = values_->find(key);
    return found != values_->end() ? &found->second : nullptr;
}

template <class T>
T Settings::getNumber(std::string_view key, T fallback) const {
    const Value* value = find(key);
    if (!value || std::holds_alternative<std::string>(*value)) return fallback;
    return std::visit(
        [fallback](const auto& held) {
            // A stored double 2.7 reads as the int 2, and a stored int 3 as the bool true. Texts
            // have left above, but visit compiles this for them too, hence the plain fallback
            // after it.
            if constexpr (std::is_arithmetic_v<std::decay_t<decltype(held)>>) return static_cast<T>(held);
            return fallback;
        },
        *value);
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    return getNumber(key, fallback);
}

int Settings::getInt(std::string_view key, int fallback) const {
    return getNumber(key, fallback);
}

double Settings::getDouble(std::string_view key, double fallback) const {
    return getNumber(key, fallback);
}

std::string Settings::getText(std::string_view key, std::string_view fallback) const {
    const Value* value = find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(fallback);
}

void Settings::setBool(std::string_view key, bool value) {
    set(key, value);
}

void Settings::setInt(std::string_view key, int value) {
    set(key, value);
}

void Settings::setDouble(std::string_view key, double value) {
    set(key, value);
}

void Settings::setText(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void Settings::set(std::string_view key, Value value) {
    // Variants are equal only when they hold the same kind, so an int 1 set over a stored true is
    // still written, while an equal value costs no write. The lookup also fills values_, which the
    // next line relies on.
    if (const Value* known = find(key); known && *known == value) return;
    values_->insert_or_assign(std::string(key), std::move(value));
    save();
}

void Settings::load() const {
    // Comes before the reading, so that a missing or damaged file leaves an empty map and find
    // does not load again.
    values_.emplace();
    const std::optional<Bytes> bytes = files().readBytes(filePath());
    if (!bytes) return;

    // Texts keep their line ends and blanks exactly as they were set.
    constexpr unsigned kVerbatim =
        (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~(pugi::parse_eol | pugi::parse_wconv_attribute);
    pugi::xml_document document;
    // A text of blanks alone, such as "  ", survives only through parse_ws_pcdata_single; by
    // default pugixml drops it and the entry would read back empty.
    const bool parsed = document.load_buffer(bytes->data(), bytes->size(), kVerbatim);
    const pugi::xml_node root = document.child(kRoot.data());
    bool whole = parsed && root;
    // Entries gather here first, so that a bad one late in the file leaves none of the earlier
    // ones in values_. A key that comes twice keeps its last value.
    std::map<std::string, Value, std::less<>> read;
    for (const pugi::xml_node entry : root.children()) {
        const pugi::xml_attribute key = entry.attribute("key");
        const std::optional<Value> value = parseValue(entry.name(), entry.text().get());
        whole = whole && key && value;
        if (!whole) break;
        read.insert_or_assign(key.value(), *value);
    }
    if (!whole) {
        logWarning("the settings in {} are damaged, so they start again empty", filePath());
        return;
    }
    *values_ = std::move(read);
}

void Settings::save() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRoot.data());
    for (const auto& [key, value] : *values_) {
        pugi::xml_node entry = root.append_child(kKindNames[value.index()]);
        entry.append_attribute("key").set_value(key.c_str());
        entry.text().set(formatValue(value).c_str());
    }
    std::ostringstream stream;
    document.save(stream, "  ");
    files().write(filePath(), stream.str());
}

Settings& settings() {
    return service<Settings>();
}

}  // namespace engine
