#pragma once

#include "core/Prelude.h"
#include "core/data/shop/ShopParam.h"

namespace morvo {

/// A shop item was tapped in the store or the extension list.
inline constexpr Notification<ShopParam> ShopBuy{"NotifyShopBuy"};
/// The buy dialog has sent, or refused, a purchase; also the own turn or the showdown at the poker table. There the
/// shop and whatever covers the table close.
inline constexpr Notification<> ShopBuyClose{"NotifyShopBuyClose"};
/// The poker table's seats have changed; an open buy dialog counts its whole-table price again.
inline constexpr Notification<> UpdateShopPeople{"NotifyUpdateShopPeople"};

}  // namespace morvo
