#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <json/value.h>

#include "core/Prelude.h"
#include "table/seats/SeatRing.h"

// Checks of the table messages whose values the controller hands on to the table's layers. A seat or pot that the
// table has not got is left out, or the whole message skipped, so that no layer indexes past its nine places and no
// animation that the pump waits for is asked to start from nothing.

namespace morvo::tablevalues {

/// Own hole cards, two codes of two characters.
inline constexpr std::size_t kOwnCardsLength = 4;
/// The flop, three codes.
inline constexpr std::size_t kFlopLength = 6;
/// The turn or the river.
inline constexpr std::size_t kCardLength = 2;

/// The seat that the token at `index` names, read as `atoi` does; nothing when the token is missing or names none.
std::optional<int> seatToken(const std::vector<std::string>& tokens, std::size_t index = 0);

/// The seats that take part in a hand, a JSON array, with what names no seat left out; nothing when the value is no
/// array.
std::optional<std::string> playingSeats(std::string_view value);

/// A showdown payout, a JSON object, with the winners at no seat left out; nothing when it is no object or pays a pot
/// that the table has not got.
std::optional<std::string> showdownPayout(std::string_view value);

/// A payout without showdown: seat, amount, flag and chips.
bool isNoShowdownPayout(const std::vector<std::string>& tokens);

/// The hands of a showdown, a JSON object, with the entries at no seat left out; any other text as it is, since the
/// overlay then shows the board alone.
std::string preShowdownHands(std::string_view value);

/// A figure per server seat 0 to 8 from a JSON array, 0 for what is missing or when the value is no array.
std::array<int, kSeatCount> seatFigures(std::string_view value);

/// The phrase of a chat message: tokens 4 onward joined with single blanks, empty when there are none.
std::string chatPhrase(const std::vector<std::string>& tokens);

/// An emoticon's name from a message's token, less a prefix of that many characters when it is longer than that.
std::string moodName(std::string_view token, std::size_t prefix);

/// A thrown item: the seat it comes from, its serial and the seat it goes to, -1 for none.
struct ItemFlight {
    int from = 0;
    std::string item;
    int to = 0;
};

/// The flight of a JSON array [from, item, to]; missing elements, or a value that is no array, leave 0 and empty.
ItemFlight itemFlight(std::string_view value);

/// The snapshot of a running hand: the seats that play keep to the table's seats, the pots and bets to nine places.
void keepSnapshotToTable(Json::Value& snapshot);

}  // namespace morvo::tablevalues
