#pragma once

#include "core/Prelude.h"

// What the control bar, its raise panel and its option menu hear from the table and say to it.

namespace morvo {

/// The own turn is over: the raise panel stops following the stack.
inline constexpr Notification<> UnListenMoneyChange{"NotifyUnListenMoneyChange"};

/// The emoticon picker has closed.
inline constexpr Notification<> FaceCloseDone{"NotifyFaceCloseDone"};
/// The back key at the table with no dialog open.
inline constexpr Notification<> GameSceneBackKey{"NotifyGameSceneBackKey"};
/// The option menu asks for what its back-to-lobby item does.
inline constexpr Notification<> BackDown{"NotifyBackDown"};
/// The option menu has closed: the option button comes back.
inline constexpr Notification<> ShowOpenMainBtn{"NotifyShowOpenMainBtn"};
/// Closes the option menu, open or not.
inline constexpr Notification<> CloseOption{"NotifyCloseOption"};

/// The option menu's stand-up and change-table items become usable, or not.
inline constexpr Notification<> OpenStand{"NotifyOpenStand"};
inline constexpr Notification<> CloseStand{"NotifyCloseStand"};
inline constexpr Notification<> OpenReplace{"NotifyOpenReplace"};
inline constexpr Notification<> CloseReplace{"NotifyCloseReplace"};

/// The table of hand categories slides in.
inline constexpr Notification<> ShowCardRankLayer{"NotifyShowCardRankLayer"};

}  // namespace morvo
