#pragma once

namespace morvo {

/// Where the shop was opened; the buy dialog offers its buttons by it.
enum class ShopOpenType : int {
    Lobby = 0,        // the lobby's home page, for the own account
    TableSelf = 1,    // the poker table for the own account; the bonus table on a category request
    TablePlayer = 2,  // the poker table for another player: only the store, and the purchase is his
    Bonus = 3,        // the bonus table's shop button; also every extension, wherever it is bought
};

}  // namespace morvo
