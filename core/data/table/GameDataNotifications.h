#pragma once

#include "core/Prelude.h"

// What `GameData` announces of the table and the casino games.

namespace morvo {

class GameItemParam;
class RacePrizeParam;
struct WinnerMarqueeParam;

/// The table was entered: the lobby replaces itself by the table scene.
inline constexpr Notification<> ToGame{"NotifyToGame"};

/// A friend request succeeded; the text is the new friend's account.
inline constexpr Notification<Text> AddFriendSuccess{"NotifyAddFriendSuccess"};
/// A message for the table's simple message box.
inline constexpr Notification<Text> GameSimpleAlert{"NotifyGameSimpleAlert"};
/// A tip for the dealer, as the server sent it.
inline constexpr Notification<Text> SendTips{"NotifySendTips"};

/// Another player's profile card has its figures.
inline constexpr Notification<> UpdatePlayerProfile{"NotifyUpdatePlayerProfile"};
/// The own interactive items, or the count of one, have changed.
inline constexpr Notification<> GetMotionList{"NotifyGetMotionList"};
/// The own profile's store or camp emoticons are new.
inline constexpr Notification<> GetStoreMoodList{"NotifyGetStoreMoodList"};
inline constexpr Notification<> GetCampMoodList{"NotifyGetCampMoodList"};
/// One more achievement waits to be shown.
inline constexpr Notification<> GameAchieveDone{"NotifyGameAchieveDone"};
/// A gift flies from the giver's display position to the receiver's.
inline constexpr Notification<GameItemParam> GetGiftItem{"NotifyGetGiftItem"};
/// An event item lands at a display position.
inline constexpr Notification<GameItemParam> GetEventItem{"NotifyGetEventItem"};
/// The own tournament rank is final; the prize when there is one.
inline constexpr Notification<RacePrizeParam> ShowTournamentDialog{"NotifyShowTournamentDialog"};

/// The bonus table has taken the player in.
inline constexpr Notification<> GoBonus{"GoBonus"};

/// No payload when no free-spin event runs, otherwise the texts of the server's time, the start and the end.
inline constexpr Notification<Array> SlotFreeEvent{"NotifySlotFreeEvent"};
inline constexpr Notification<Text> JackpotPool{"NotifyJackpotPool"};
/// A line for the winners' ticker.
inline constexpr Notification<WinnerMarqueeParam> ShowWinner{"NotifyShowWinner"};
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
