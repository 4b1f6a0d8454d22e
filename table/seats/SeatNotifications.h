#pragma once

#include "core/Prelude.h"
#include "lobby/shop/ShopNotifications.h"

// What the seats and the cards announce to the rest of the table.

namespace morvo {

class PlayerData;

/// One step of the seats' rotation: no payload for a clockwise step, any payload for an anticlockwise one. Every
/// seat card moves its place number along.
inline constexpr Notification<> UpdateCardPosition{"NotifyUpdateCardPosition"};
/// The seats have turned: the spotlight takes its new place.
inline constexpr Notification<> SpotLightAdj{"NotifySpotLightAdj"};
/// The seat list shows the own player standing: the scratch card's countdown stops.
inline constexpr Notification<> FrozeScratchCountDown{"NotifyFrozeScratchCountDown"};
/// The own table chips, as a "%lld" text.
inline constexpr Notification<Text> MoneyChange{"NotifyMoneyChange"};
/// The own player sat down: the table's achievements may show.
inline constexpr Notification<> GameAchieveON{"NotifyGameAchieveON"};
/// A seat was tapped: its record, for the profile card.
inline constexpr Notification<PlayerData> ShowPlayerProfile{"NotifyShowPlayerProfile"};
/// A seat's gift icon was tapped: the shop opens to buy for that account.
inline constexpr Notification<Text> ShowShop{"NotifyShowShop"};

/// The own best hand's category as "%d" (1 to 9); no payload when a hand starts or ends.
inline constexpr Notification<Text> CardRank{"NotifyCardRank"};
/// The hand is over: the other players' cards are shown (the controller posts it).
inline constexpr Notification<> PokersFinish1{"NotifyPokersFinish1"};

}  // namespace morvo
