/*
 * Looks up texts in tables that are read from files on demand and kept in one shared cache
 * service. A lookup finds or creates the cache slot of its table, loads the slot while it holds no
 * entries, and then returns a view of the stored value or the caller's own key.
 */
#include "core/toolbox/text/StringTables.h"

#include <array>
#include <optional>
#include <utility>

namespace morvo {
namespace {

// Indexed by the enum's value, so the order must follow `Table` exactly, and `Default` must stay
// its last member because the size comes from it.
constexpr std::array<std::string_view, static_cast<std::size_t>(Table::Default) + 1> kTableNames{
    "commonString",    "gameString",        "lobbyString",    "loginString",   "registerString",
    "purchaseString",  "settingsString",    "achiString",     "slotString",    "bonusString",
    "blackJackString", "lobbyActionString", "cardRankString", "scratchString", "Localized_String",
};

constexpr std::string_view kFolder = "LocalizedString/";

struct CachedTable {
    StringTable entries;
    // An empty table is loaded again on each lookup; this flag keeps the warning to one per table.
    bool reportedMissing = false;
};

struct StringTableCache {
    std::map<std::string, CachedTable, std::less<>> tables;
};

void load(std::string_view name, CachedTable& table) {
    const std::string path = fmt::format("{}{}", kFolder, name);
    if (const std::optional<std::string> text = files().readText(path)) {
        table.entries = parseStringTable(*text);
    } else if (!std::exchange(table.reportedMissing, true)) {
        logWarning("The string table {} is missing; its keys are shown as they are", path);
    }
}

}  // namespace

std::string_view tableName(Table table) {
    return kTableNames[static_cast<std::size_t>(table)];
}

std::string_view LocalizedStringFromTable(std::string_view key, std::string_view table, std::string_view) {
    auto& tables = service<StringTableCache>().tables;
    auto cached = tables.find(table);
    if (cached == tables.end()) cached = tables.try_emplace(std::string(table)).first;
    // Only an empty table is loaded, so replacing `entries` cannot invalidate a view returned
    // earlier.
    if (cached->second.entries.empty()) load(table, cached->second);

    const StringTable& entries = cached->second.entries;
    const auto found = entries.find(key);
    // Map nodes do not move when other tables are added, so the view of the value stays valid.
    return found != entries.end() ? std::string_view(found->second) : key;
}

std::string_view LocalizedString(std::string_view key, std::string_view comment) {
    return LocalizedStringFromTable(key, tableName(Table::Default), comment);
}

}  // namespace morvo
