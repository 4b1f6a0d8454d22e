#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include <json/json.h>

#include "desktop/server/PokerHand.h"

namespace desktop::server {

/// Who sits in one of the nine seats, as the seat list shows him.
struct SeatOccupant {
    std::string userId;
    std::string nickname;
    /// The photo's address.
    std::string photo;
    std::string gender = "m";
    std::int64_t chips = 0;
    std::int64_t coins = 0;
    int level = 1;
    bool human = false;
    /// Seated without chips: the table waits for his bring-in and deals him no cards.
    bool awaitingBringIn = false;
};

using TableSeats = std::array<std::optional<SeatOccupant>, kTableSeats>;
/// Seats whose records the game must not take now: it would show their chips ahead of the bets still on their way.
using HeldSeats = std::bitset<kTableSeats>;

// The values of the table's messages, in the forms that the game decodes.

/// The nine seat records; an empty seat has only an empty user id, and a held seat is null, which the game skips.
Json::Value seatList(const TableSeats& seats, HeldSeats held = {});
/// The nine seats' medals and decorations, which the table does not hand out.
Json::Value seatDecorations();
/// Each seat's chips; -1, which the game skips, for a held seat.
Json::Value seatChips(const TableSeats& seats, HeldSeats held = {});
/// A turn: the seat, whether it is the player's, its seconds, the stack, what it takes to call and the smallest raise.
std::string turnValue(const PokerHand& hand, int seat, bool mine, int seconds);
/// The nine pot amounts, main pot first, separated by blanks.
std::string potAmounts(const std::vector<Pot>& pots);
/// Each seat's state after a fold: folded seats say so, the others are empty.
Json::Value seatStatuses(const PokerHand& hand);
/// The running hand for a player who comes to the table in the middle of it: pots, bets, board, who plays, the
/// button, and the own cards when he has some.
Json::Value handSnapshot(const PokerHand& hand, std::optional<int> ownSeat);
/// The cards that the showdown turns up, by seat.
Json::Value shownCards(const PokerHand& hand, bool showdown);
/// The winners' and the losers' hands of a showdown.
Json::Value showdownHands(const PokerHand& hand, const std::vector<PotAward>& awards);
/// The payout of one pot: its winners, what each gets and has after it.
Json::Value potPayout(int potIndex, const PotAward& award, const std::array<std::int64_t, kTableSeats>& chipsAfter);

}  // namespace desktop::server
