#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace desktop::server {

/// Where an item of the shop goes in the backpack, by the letter that the backpack requests name.
enum class BackpackKind : char { Accessory = 'a', Medal = 'h', Other = 'l' };

/// One item of the shop. Its serial names its picture on the content server and the item in the player file; its
/// wid is what a purchase names.
struct CatalogueItem {
    std::string_view wid;
    std::string_view serial;
    std::string_view name;
    std::string_view description;
    /// The category code of the store.
    std::string_view category;
    std::int64_t price = 0;
    /// Seconds that a purchase keeps; -1 for ever.
    int liveTime = -1;
    /// The ribbon's code, or empty.
    std::string_view promotion;
    BackpackKind kind = BackpackKind::Accessory;
    /// What seven more days cost; 0 for an item that cannot be extended.
    std::int64_t extensionCost = 0;
};

/// What the store sells, category by category.
std::span<const CatalogueItem> storeCatalogue();
/// Every player's medal, which no purchase brings.
const CatalogueItem& welcomeMedal();
/// An item of the store or the welcome medal; null for a wid or a serial that none has.
const CatalogueItem* catalogueItemByWid(std::string_view wid);
const CatalogueItem* catalogueItemBySerial(std::string_view serial);

/// How long an extension adds.
inline constexpr int kExtensionSeconds = 7 * 86'400;

}  // namespace desktop::server
