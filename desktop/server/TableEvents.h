#pragma once

#include <vector>

#include "desktop/server/PokerHand.h"

namespace desktop::server {

/// What the ring table tells the services that add to it: the chat, the rewards, the hand-strength analysis. Each
/// call comes at the moment being played, which `delay` seconds from now is when its messages fall due.
class TableEvents {
public:
    virtual ~TableEvents() = default;

    /// The player came to a table, or changed to another one.
    virtual void joinedTable(double delay) = 0;
    /// He sits with chips and plays from the next hand.
    virtual void playing(double delay) = 0;
    /// He has given up his seat or left the table.
    virtual void leftSeat() = 0;
    /// The own cards were dealt, or the board grew; `ownSeat` is his when he is in the hand.
    virtual void cardsDealt(const PokerHand& hand, std::optional<int> ownSeat, double delay) = 0;
    /// The pots are paid, and `delay` is when the game has shown the payout; the hand still holds everyone's cards.
    virtual void handPaid(const PokerHand& hand, const std::vector<PotAward>& awards, bool showdown,
                          std::optional<int> ownSeat, double delay) = 0;
};

}  // namespace desktop::server
