#include "desktop/server/LobbyService.h"

#include <array>
#include <ctime>

#include <fmt/format.h>

#include "desktop/server/ContentServer.h"
#include "desktop/server/OwnEmoticons.h"
#include "desktop/server/TableRewards.h"
#include "desktop/server/WireJson.h"

namespace desktop::server {
namespace {

// The action of a tapped logout advert, as the lobby carries it out.
enum class BannerAction { Purchase = 1 };

constexpr int kDailyReminderSeconds = 24 * 60 * 60;
// The step-up reward of the daily activity: coins a day in a row, shown with its icon but not popped up by itself.
constexpr std::int64_t kStepUpCoins = 5000;
constexpr int kStepUpDays = 1;
// Today's reward has not been shown: the ladder opened from the activity list brings its splash.
constexpr int kStepUpUnseen = 1;
constexpr int kActivityOpen = 1;
constexpr int kVipDealer = 12004;
constexpr int kNoEvent = 0;

// The winners' ticker tells of a few big wins at the other tables each time the lobby opens, one every 20 s.
struct Broadcast {
    std::string_view text;
    int red, green, blue;
};
constexpr std::array kBroadcasts{
    Broadcast{"恭喜 阿陳 在高級場以同花順贏得 1,250,000 籌碼！", 255, 215, 90},
    Broadcast{"恭喜 Hana 在初級場以四條贏得 86,000 籌碼！", 255, 255, 255},
    Broadcast{"恭喜 小芳 在VIP貴賓廳以葫蘆贏得 3,400,000 籌碼！", 120, 220, 255},
};
constexpr double kFirstBroadcastSeconds = 8;
constexpr double kBroadcastGapSeconds = 20;

struct Dealer {
    int serial;
    int fee;
    std::string_view name;
    std::string_view description;
    std::string_view longDescription;
};

// Slot 0 is the free dealer; 12004 is the VIP dealer, listed with the others. Fees are percent of the big blind.
constexpr std::array kDealers{
    Dealer{12001, 0, "小薇", "親切的新手荷官", "小薇陪你度過每一局，永遠免費。"},
    Dealer{12018, 5, "安娜", "優雅的俄羅斯荷官", "安娜發牌又快又穩，讓牌桌更有格調。"},
    Dealer{12019, 5, "美雪", "溫柔的日本荷官", "美雪的微笑讓每一手牌都充滿期待。"},
    Dealer{12020, 8, "艾莉", "活潑的美國荷官", "艾莉總能炒熱牌桌的氣氛。"},
    Dealer{12021, 8, "阿傑", "沉穩的男荷官", "阿傑低沉的嗓音為你報出每一張牌。"},
    Dealer{12026, 10, "蘇菲", "浪漫的法國荷官", "蘇菲為牌桌帶來巴黎的浪漫。"},
    Dealer{12027, 10, "莉娜", "熱情的巴西荷官", "莉娜的熱情讓你手氣大順。"},
    Dealer{12028, 15, "雅婷", "知性的台灣荷官", "雅婷熟知每一種牌型與賠率。"},
    Dealer{12029, 15, "凱特", "神秘的英國荷官", "凱特的眼神似乎看穿了每一張底牌。"},
    Dealer{12004, 20, "VIP荷官", "VIP專屬荷官", "只為VIP會員服務的頂級荷官。"},
};

std::string picture(std::string_view name) {
    return contentAddress(fmt::format("lobby/{}", name));
}

std::string dateOf(double secondsSince1970) {
    const auto seconds = static_cast<std::time_t>(secondsSince1970);
    std::tm date{};
    gmtime_r(&seconds, &date);
    return fmt::format("{:04}/{:02}/{:02}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
}

Json::Value array(std::initializer_list<Json::Value> elements) {
    Json::Value list(Json::arrayValue);
    for (const Json::Value& element : elements) list.append(element);
    return list;
}

Json::Value banners(const Player&) {
    return array({array({picture("banner_purchase.png"), ""}), array({picture("banner_quickplay.png"), ""}),
                  array({picture("banner_casino.png"), ""})});
}

Json::Value pushPlans(const Player&) {
    Json::Value plan(Json::objectValue);
    plan["time"] = kDailyReminderSeconds;
    plan["message"] = "今天的免費籌碼已經準備好了，快回來領取！";
    plan["serial"] = "daily_chips";
    plan["background_img"] = "";
    plan["big_img"] = "";
    plan["sound"] = "";
    return array({std::move(plan)});
}

Json::Value eventStatus(const Player&) {
    Json::Value status(Json::objectValue);
    status["accomplish"] = 0;
    status["new_event"] = 1;
    status["show"] = 1;
    status["item"] = kNoEvent;
    return status;
}

Json::Value logoutAdverts(const Player&) {
    Json::Value advert(Json::objectValue);
    advert["id"] = "1";
    advert["pic"] = picture("backad_1.png");
    advert["type"] = static_cast<int>(BannerAction::Purchase);
    advert["link"] = "";
    return array({std::move(advert)});
}

Json::Value dealers(const Player&) {
    Json::Value list(Json::arrayValue);
    for (const Dealer& dealer : kDealers) {
        Json::Value entry(Json::objectValue);
        entry["serial"] = dealer.serial;
        entry["fee"] = dealer.fee;
        entry["name"] = std::string(dealer.name);
        entry["description"] = std::string(dealer.description);
        entry["long_description"] = std::string(dealer.longDescription);
        list.append(std::move(entry));
    }
    Json::Value info(Json::objectValue);
    info["is_show"] = 0;
    info["dealer_data"] = std::move(list);
    return info;
}

/// The hired dealer; a result of 1 tells that he has just been hired.
Json::Value roomItems(const Player& player, bool hired = false) {
    Json::Value items(Json::objectValue);
    items["list"]["dealer"] = player.dealer;
    items["result"] = hired ? 1 : 0;
    return items;
}

/// The serial of "setGameRoomItems [{"serial":"12026","type":"dealer"}]" when it names a dealer that may be hired.
std::optional<int> hiredDealer(std::string_view argument) {
    const std::optional<Json::Value> items = parseJson(argument);
    if (!items || !items->isArray() || items->size() != 1 || !(*items)[0].isObject()) return std::nullopt;
    const Json::Value& item = (*items)[0];
    if (item["type"] != "dealer" || !item["serial"].isString()) return std::nullopt;
    for (const Dealer& dealer : kDealers) {
        if (dealer.serial != kVipDealer && std::to_string(dealer.serial) == item["serial"].asString()) {
            return dealer.serial;
        }
    }
    return std::nullopt;
}

constexpr std::string_view kFromTheShop = "商城購買";

Json::Value interactiveItemList(const Player& player) {
    Json::Value list(Json::arrayValue);
    for (const InteractiveItem& item : interactiveItems()) {
        const int left = itemsLeft(player, item);
        Json::Value entry(Json::objectValue);
        entry["serial"] = std::string(item.serial);
        entry["count"] = left;
        entry["description"] = std::string(item.description);
        entry["how_to_get"] = std::string(kFromTheShop);
        // One used up stays in the list, which the game would not empty otherwise, but cannot be thrown.
        entry["can_use"] = left > 0 ? 1 : 0;
        list.append(std::move(entry));
    }
    return list;
}

Json::Value emoticon(const OwnEmoticon& own) {
    Json::Value entry(Json::objectValue);
    entry["serial"] = std::string(own.serial);
    entry["wid"] = std::string(own.wid);
    entry["description"] = std::string(own.description);
    entry["can_use"] = 1;
    return entry;
}

Json::Value storeEmoticonList(const Player&) {
    Json::Value list(Json::arrayValue);
    for (const OwnEmoticon& own : storeEmoticons()) {
        Json::Value entry = emoticon(own);
        entry["how_to_get"] = std::string(kFromTheShop);
        entry["expire"] = static_cast<Json::Int64>(own.secondsLeft);
        list.append(std::move(entry));
    }
    return list;
}

Json::Value campEmoticonList(const Player&) {
    Json::Value list(Json::arrayValue);
    for (const OwnEmoticon& own : campEmoticons()) list.append(emoticon(own));
    return list;
}

}  // namespace

LobbyService::LobbyService(ServerState& state, CommandTable& commands) : state_(state) {
    state_.answerSignedIn(commands, "lobby_loading_ad", SocketKey::LobbyLoadingBanners,
                          // Serial 0 with no picture: the game shows its own loading advert.
                          [](const Player&) {
                              return array({"0", ""});
                          });
    state_.answerSignedIn(commands, "lobby_banner", SocketKey::LobbyBanners, [this](const Player& player) {
        tellWinners();
        return banners(player);
    });
    state_.answerSignedIn(commands, "get_message_num", SocketKey::LobbyMessageNumber,
                          [](const Player&) { return array({0}); });
    state_.answerSignedIn(commands, "plant_push_notify", SocketKey::LobbyPushPlans, pushPlans);
    state_.answerSignedIn(commands, "get_event_status", SocketKey::LobbyEventStatus, eventStatus);
    state_.answerSignedIn(commands, "lobby_logout_ad", SocketKey::LobbyLogoutAds, logoutAdverts);
    // The events page tells that the player has seen it; nothing answers.
    commands.add("update_event_status", [](std::string_view) {});
    // The game tells of the logout advert being shown and tapped; nothing answers.
    for (const std::string_view word : {"lobby_logout_ad_show", "lobby_logout_ad_click"}) {
        commands.add(word, [](std::string_view) {});
    }
    // Each entry to the lobby asks for its hint and says it is back ("!EXTRA", which a table's player waiting for the
    // next hand says too); the game reads no answer to either, and this server has none to give.
    for (const std::string_view word : {"lobby_hint", "!EXTRA"}) {
        commands.add(word, [](std::string_view) {});
    }
    state_.answerSignedIn(commands, "action_list", SocketKey::LobbyActionList, [this](const Player&) {
        const double now = state_.wallTime();
        Json::Value daily(Json::objectValue);
        daily["name"] = "連續登入獎勵";
        daily["status"] = kActivityOpen;
        daily["result"] =
            array({kStepUpUnseen, kStepUpDays, textValue(kStepUpCoins), dateOf(now), dateOf(now + 30 * 86400.0), 1});
        Json::Value list(Json::objectValue);
        list["show"] = "";
        list["daily_login"] = std::move(daily);
        return list;
    });
    state_.answerSignedIn(commands, "getDealerInfo", SocketKey::DealerInfo, dealers);
    state_.answerSignedIn(commands, "getMyGameRoomItems", SocketKey::DealerRoomItems,
                          [](const Player& player) { return roomItems(player); });
    commands.add("setGameRoomItems", [this](std::string_view argument) { hireDealer(argument); });
    state_.answerSignedIn(commands, "act_moods_backpack", SocketKey::TableMotionList, interactiveItemList);
    state_.answerSignedIn(commands, "store_mood_backpack", SocketKey::TableStoreMoodList, storeEmoticonList);
    state_.answerSignedIn(commands, "get_camp_mood_list", SocketKey::TableCampMoodList, campEmoticonList);
}

void LobbyService::hireDealer(std::string_view argument) {
    const Player* player = state_.player();
    if (!player) return state_.refuse("請先登入");
    const std::optional<int> dealer = hiredDealer(argument);
    if (dealer) state_.store.changeProfile(player->id, {.dealer = *dealer});
    state_.outbox.send(SocketKey::DealerRoomItems, compactJson(roomItems(*player, dealer.has_value())));
}

void LobbyService::tellWinners() {
    double delay = kFirstBroadcastSeconds;
    for (const Broadcast& broadcast : kBroadcasts) {
        Json::Value message(Json::objectValue);
        message["msg"] = urlEncoded(broadcast.text);
        message["R"] = broadcast.red;
        message["G"] = broadcast.green;
        message["B"] = broadcast.blue;
        state_.outbox.send(SocketKey::LobbyMarquee, compactJson(message), delay);
        delay += kBroadcastGapSeconds;
    }
}

}  // namespace desktop::server
