#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "core/toolbox/text/StringTableFile.h"

// Every text that the player sees goes through a string table. The key is the source text itself, so a missing table
// or key still shows something readable: the key.

namespace morvo {

/// The tables of the package's "LocalizedString/" folder.
enum class Table {
    Common,  // shared by all scenes: buttons, connection errors
    Game,    // the poker table
    Lobby,
    Login,
    Register,  // registration and verification
    Purchase,
    Settings,  // settings, dealers and guides
    Achievements,
    Slots,  // slot machines and the casino hub
    Bonus,  // the bonus table
    Blackjack,
    LobbyActions,  // lobby activities
    CardRanks,     // hand-category names
    Scratch,       // the scratch card
    Default,       // the table of `LocalizedString`
};

/// The name that the table's file has.
std::string_view tableName(Table table);

/// The value of the key in the table, or the key itself. A table is read on its first lookup and kept for the run; one
/// that is missing or holds no entry is tried again on the next lookup. The result lives as long as the engine, or as
/// the key when it is the key.
std::string_view LocalizedStringFromTable(std::string_view key, std::string_view table, std::string_view comment = {});

/// A lookup in the default table.
std::string_view LocalizedString(std::string_view key, std::string_view comment = {});

inline std::string_view localized(std::string_view key, Table table) {
    return LocalizedStringFromTable(key, tableName(table));
}

}  // namespace morvo
