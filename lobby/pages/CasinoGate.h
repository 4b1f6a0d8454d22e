#pragma once

#include "core/Prelude.h"
#include "core/toolbox/text/StringTables.h"

namespace morvo {

/// The casino's games want more coins than this.
inline constexpr Money kCasinoMinimumCoins = 9'999;
/// The bonus table wants more coins than this.
inline constexpr Money kBonusTableMinimumCoins = 29'999;

/// True when the player holds more coins than `minimum`; otherwise asks for the message box that names what the game
/// wants, the key `wanted` of `table` ("1萬").
bool passCasinoGate(Money minimum, std::string_view wanted, Table table);

}  // namespace morvo
