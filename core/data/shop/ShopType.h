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
    /// An item shown alone, as a prize is: its card has the picture only, and no list holds it.
    PictureOnly = 5,
};

/// How many lists there are: one more than the kinds, a list that nothing fills.
inline constexpr int kShopListCount = 6;

/// The categories of the store, by the code of each item's store type; "NotifyShowShopByFilter" carries one.
namespace ShopItemFilter {
inline constexpr std::string_view Rich = "A";
inline constexpr std::string_view FengShui = "N";
inline constexpr std::string_view Courtship = "M";
inline constexpr std::string_view Topic = "C";
inline constexpr std::string_view Food = "B";
/// Gift packs: the store emoticons and the interactive items.
inline constexpr std::string_view GiftPack = "U";
/// No category asked for: the shop opens on the server's default.
inline constexpr std::string_view None = "NON";
}  // namespace ShopItemFilter

}  // namespace morvo
