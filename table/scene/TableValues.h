#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <json/value.h>

#include "core/Prelude.h"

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

/// The snapshot of a running hand: the seats that play keep to the table's seats, the pots and bets to nine places.
void keepSnapshotToTable(Json::Value& snapshot);

}  // namespace morvo::tablevalues
