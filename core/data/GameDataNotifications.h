#pragma once

#include "core/Prelude.h"

// What `GameData` announces of the table and the casino games.

namespace morvo {

/// The table was entered: the lobby replaces itself by the table scene.
inline constexpr Notification<> ToGame{"NotifyToGame"};

/// A friend request succeeded; the text is the new friend's account.
inline constexpr Notification<Text> AddFriendSuccess{"NotifyAddFriendSuccess"};
/// A message for the table's simple message box.
inline constexpr Notification<Text> GameSimpleAlert{"NotifyGameSimpleAlert"};
/// A tip for the dealer, as the server sent it.
inline constexpr Notification<Text> SendTips{"NotifySendTips"};

/// The bonus table has taken the player in.
inline constexpr Notification<> GoBonus{"GoBonus"};

/// No payload when no free-spin event runs, otherwise the texts of the server's time, the start and the end.
inline constexpr Notification<Array> SlotFreeEvent{"NotifySlotFreeEvent"};
inline constexpr Notification<Text> JackpotPool{"NotifyJackpotPool"};
/// The texts of the three stops, the win, the result type and the extra figure of the last spin, per machine.
inline constexpr Notification<Array> SlotCmdFaTsai{"NotifySlotCmd_FaTsai"};
inline constexpr Notification<Array> SlotCmdHorse{"NotifySlotCmd_Horse"};
inline constexpr Notification<> UpdateSlotFree{"NotifyUpdateSlotFree"};
inline constexpr Notification<> BetOff{"NotifyBetOff"};

/// The own coins have changed; the text, when there is one, is the new amount.
inline constexpr Notification<Text> SetTMoney{"NotifySetTMoney"};

/// The seconds until the next scratch card, as a text.
inline constexpr Notification<Text> ScratchBtnCountDown{"NotifyScratchBtnCountDown"};
inline constexpr Notification<> ScratchIsReady{"NotifyScratchIsReady"};
inline constexpr Notification<> ShowScratchLayer{"NotifyShowScratchLayer"};

}  // namespace morvo
