/*
 * Holds the shop's goods as tables fixed at compile time and finds items in them. The store's
 * items form one array, which is handed out whole as a span, while the welcome medal stands apart
 * from it. Both lookups try the medal first and then scan the array, so they also find the one
 * item that the store does not list. Everything returned points into static data, so callers may
 * keep it and never free it.
 */
#include "desktop/server/ShopCatalogue.h"

#include <algorithm>
#include <array>

namespace desktop::server {
namespace {

// In seconds, 604,800, the same length that one extension adds.
constexpr int kWeek = 7 * 86'400;
// Thirty days, 2,592,000 seconds, whatever the calendar month. In the table below, the items with
// a limited time have an extension cost, and those kept for ever (-1) leave it at 0, as there is
// nothing to extend.
constexpr int kMonth = 30 * 86'400;

// Pictures by serial in assets/content/shop.pictures.
constexpr std::array kStore{
    CatalogueItem{"5001", "rich_crown", "皇冠", "尊貴的象徵，戴上就是牌桌之王。", "A", 50'000, kMonth, "H1",
                  BackpackKind::Accessory, 20'000},
    CatalogueItem{"5002", "rich_ring", "鑽戒", "閃亮的鑽石，讓全桌都看見你的光芒。", "A", 30'000, kWeek, "N1",
                  BackpackKind::Accessory, 10'000},
    CatalogueItem{"5003", "rich_car", "跑車", "油門一踩，籌碼滾滾而來。", "A", 120'000, kMonth, "",
                  BackpackKind::Accessory, 40'000},
    CatalogueItem{"5004", "rich_yacht", "遊艇", "出海兜風，順便贏一把。", "A", 200'000, -1, "Q1"},
    CatalogueItem{"5005", "rich_watch", "名錶", "分秒必爭，把握每一手好牌。", "A", 20'000, kWeek, "D1",
                  BackpackKind::Accessory, 8'000},
    CatalogueItem{"5006", "rich_champagne", "香檳", "開一瓶香檳，慶祝今晚的大勝。", "A", 8'000, kWeek, "",
                  BackpackKind::Accessory, 3'000},
    CatalogueItem{"5007", "rich_moneybag", "金袋", "滿滿一袋，財源廣進。", "A", 15'000, kWeek, "T1",
                  BackpackKind::Accessory, 5'000},
    CatalogueItem{"5008", "rich_castle", "城堡", "城堡之主，坐擁天下。", "A", 500'000, -1, "T3"},
    CatalogueItem{"5009", "rich_helicopter", "直升機", "直接飛到高額桌。", "A", 300'000, kMonth, "",
                  BackpackKind::Accessory, 90'000},
    CatalogueItem{"5010", "rich_tophat", "紳士帽", "風度翩翩的紳士，從不慌張。", "A", 5'000, kWeek, "",
                  BackpackKind::Accessory, 2'000},
    CatalogueItem{"5101", "fengshui_dragon", "金龍", "金龍護體，運勢大開。", "N", 40'000, kMonth, "N3",
                  BackpackKind::Accessory, 15'000},
    CatalogueItem{"5102", "fengshui_toad", "金蟾", "招財金蟾，咬錢進門。", "N", 25'000, kWeek, "",
                  BackpackKind::Accessory, 9'000},
    CatalogueItem{"5103", "fengshui_clover", "幸運草", "四葉幸運草，好牌連連。", "N", 6'000, kWeek, "D2",
                  BackpackKind::Accessory, 2'000},
    CatalogueItem{"5104", "fengshui_envelope", "紅包", "大吉大利，紅包拿來。", "N", 8'888, kWeek, "",
                  BackpackKind::Accessory, 3'000},
    CatalogueItem{"5201", "love_rose", "玫瑰", "送一朵玫瑰，傳達心意。", "M", 3'000, kWeek, "H2",
                  BackpackKind::Accessory, 1'000},
    CatalogueItem{"5202", "love_letter", "情書", "寫滿心意的一封信。", "M", 2'000, kWeek, "", BackpackKind::Accessory,
                  800},
    CatalogueItem{"5203", "love_chocolate", "巧克力", "甜甜的巧克力，甜甜的心情。", "M", 4'000, kWeek, "N2",
                  BackpackKind::Accessory, 1'500},
    CatalogueItem{"5204", "love_bear", "泰迪熊", "抱抱熊，陪你打到天亮。", "M", 12'000, kMonth, "",
                  BackpackKind::Accessory, 4'000},
    CatalogueItem{"5301", "topic_phone", "手機", "最新款手機，隨時掌握牌局。", "C", 35'000, kMonth, "N2",
                  BackpackKind::Accessory, 12'000},
    CatalogueItem{"5302", "topic_console", "遊戲機", "玩累了撲克，也來打個電動。", "C", 28'000, kMonth, "",
                  BackpackKind::Accessory, 10'000},
    CatalogueItem{"5303", "topic_camera", "相機", "記錄下每一個贏牌的瞬間。", "C", 18'000, kWeek, "",
                  BackpackKind::Accessory, 6'000},
    CatalogueItem{"5401", "food_sushi", "壽司", "新鮮現做，補充體力。", "B", 2'500, kWeek, "D3",
                  BackpackKind::Accessory, 900},
    CatalogueItem{"5402", "food_cake", "蛋糕", "甜點時間，休息一下。", "B", 3'500, kWeek, "", BackpackKind::Accessory,
                  1'200},
    CatalogueItem{"5403", "food_beer", "啤酒", "乾杯！今晚不醉不歸。", "B", 1'500, kWeek, "H1", BackpackKind::Accessory,
                  500},
    CatalogueItem{"5404", "food_noodles", "拉麵", "熱騰騰的拉麵，暖胃又暖心。", "B", 2'000, kWeek, "",
                  BackpackKind::Accessory, 700},
    CatalogueItem{"5405", "food_bubbletea", "珍奶", "來一杯珍珠奶茶，牌運更順。", "B", 1'800, kWeek, "T2",
                  BackpackKind::Accessory, 600},
    CatalogueItem{"5501", "pack_starter", "新手禮包", "新手必備，一次擁有多樣好禮。", "U", 10'000, -1, "N1",
                  BackpackKind::Other},
    CatalogueItem{"5502", "pack_party", "派對禮包", "派對狂歡，整桌一起嗨。", "U", 30'000, -1, "", BackpackKind::Other},
    CatalogueItem{"5503", "pack_star", "明星禮包", "明星等級的豪華禮包。", "U", 80'000, -1, "Q1", BackpackKind::Other},
};

// Kept out of `kStore` so that the store never offers it. It costs nothing, lasts for ever and has
// no category, ribbon or extension.
constexpr CatalogueItem kWelcomeMedal{"5901", "medal_welcome",    "新手勳章", "每一位新玩家的第一枚勳章。", "", 0, -1,
                                      "",     BackpackKind::Medal};

}  // namespace

// The span keeps the array's order, so moving an entry also moves it for whoever lists the store.
std::span<const CatalogueItem> storeCatalogue() {
    return kStore;
}

const CatalogueItem& welcomeMedal() {
    return kWelcomeMedal;
}

// The whole text must match: "5003" finds the sports car, while "9999" or an empty text gives
// null. Wids have to be unique, since the scan stops at the first match and would hide a second
// one.
const CatalogueItem* catalogueItemByWid(std::string_view wid) {
    // The medal is not in the array, so without this test its wid would count as unknown.
    if (wid == kWelcomeMedal.wid) return &kWelcomeMedal;
    const auto* const found = std::ranges::find(kStore, wid, &CatalogueItem::wid);
    // The end iterator points at no item, so it is turned into null before anything is
    // dereferenced.
    return found != kStore.end() ? &*found : nullptr;
}

// The same search by the other name: "love_rose" finds the item with wid "5201", and
// "medal_welcome" the medal. A wid passed here finds nothing, as no serial looks like one. Serials
// must be unique too, and renaming one breaks the link to its picture and to the player files that
// name it.
const CatalogueItem* catalogueItemBySerial(std::string_view serial) {
    if (serial == kWelcomeMedal.serial) return &kWelcomeMedal;
    const auto* const found = std::ranges::find(kStore, serial, &CatalogueItem::serial);
    return found != kStore.end() ? &*found : nullptr;
}

}  // namespace desktop::server
