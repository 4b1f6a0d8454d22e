#pragma once

#include <string_view>

namespace morvo {

/// The item lists of the shop and the backpack; each indexes one list of `ShopData`.
enum class ShopType : int {
    Store = 0,   // on sale in the store
    Extend = 1,  // belongings whose live time can be extended
    Items = 2,   // backpack: ordinary items
    Medals = 3,  // backpack: medals
    Others = 4,  // backpack: other belongings
};

/// How many lists there are: one more than the kinds, a list that nothing fills.
inline constexpr int kShopListCount = 6;

/// The categories that the shop can be opened on, by the code that "NotifyShowShopByFilter" carries.
namespace ShopItemFilter {
/// Gift packs: the store emoticons and the interactive items.
inline constexpr std::string_view GiftPack = "U";
}  // namespace ShopItemFilter

}  // namespace morvo
