#pragma once

#include "casino/blackjack/BlackJackRecords.h"
#include "core/Prelude.h"
// Leaving the page and changing tables, which the message box posts too.
#include "lobby/LobbyDialogLayer.h"

// What the blackjack page and its layers tell each other.

namespace morvo {

/// The amount for the bet display, as digits.
inline constexpr Notification<Text> BlackJackLed{"NotifyBlackJackLed"};
/// A hand's totals after a card; without a payload both hands start again.
inline constexpr Notification<BJScoreParam> BJScore{"NotifyBJScore"};
/// The hand is settled: `isPlayer` says whether the player won.
inline constexpr Notification<BJScoreParam> BJScoreLose{"NotifyBJScoreLose"};
/// The player stood: a hand of two totals shows the larger alone.
inline constexpr Notification<> BJreduceScoreLabel{"NotifyBJreduceScoreLabel"};
/// Every card goes back to the discard pile.
inline constexpr Notification<> BJPokerBack{"NotifyBJPokerBack"};

// The option menu
inline constexpr Notification<> BJCloseOption{"NotifyBJCloseOption"};
inline constexpr Notification<> BJBackDown{"NotifyBJBackDown"};
/// Which table the menu offers: the big one at the small table, the small one at the big table.
inline constexpr Notification<> ShowBJWithBigBtn{"NotifyShowBJWithBigBtn"};
inline constexpr Notification<> ShowBJWithSmallBtn{"NotifyShowBJWithSmallBtn"};
/// The menu has closed: the option button comes back.
inline constexpr Notification<> ShowBlackJackOptionBtn{"NotifyShowBlackJackOptionBtn"};

}  // namespace morvo
