#include "desktop/server/SessionStatus.h"

#include <algorithm>
#include <array>

#include "desktop/server/ContentServer.h"
#include "desktop/server/RoomLevels.h"
#include "desktop/server/TableRewards.h"
#include "desktop/server/WireJson.h"

namespace desktop::server {
namespace {

// Marks a guest for the game, which then quick-plays at the guest's first lobby entry.
constexpr int kGuestVerifying = 7;
// A member whose phone number is confirmed, and one whose is not.
constexpr int kPhoneConfirmed = 1;
constexpr int kPhoneUnconfirmed = 0;
// Level 1 starts here; each title covers this many levels.
constexpr int kLevelsPerTitle = 5;
// The picture of a player who has none; the game draws its own for this name.
constexpr std::string_view kDefaultPhoto = "personalinfo_pic.gif";

constexpr std::array<std::string_view, 8> kTitles{"新手", "見習牌手", "牌手", "熟練牌手",
                                                  "高手", "大師",     "賭神", "傳奇"};

int accountKindOf(const Player& player) {
    if (player.kind == PlayerKind::Guest) return kGuestVerifying;
    return player.phone.empty() ? kPhoneUnconfirmed : kPhoneConfirmed;
}

Json::Value titleList() {
    Json::Value list(Json::arrayValue);
    for (std::size_t i = 0; i < kTitles.size(); ++i) {
        Json::Value entry(Json::arrayValue);
        entry.append(std::to_string(i + 1));
        entry.append(urlEncoded(kTitles[i]));
        list.append(std::move(entry));
    }
    return list;
}

Json::Value minimumToSit() {
    Json::Value minimum(Json::objectValue);
    minimum["normal"] = textValue(minimumBringIn(normalRoomLevels().front()));
    return minimum;
}

void addProfile(Json::Value& status, const Player& player) {
    status["tmoney"] = textValue(player.coins);
    status["gs_point"] = static_cast<Json::Int64>(player.points);
    status["nickname"] = player.nickname;
    status["userid"] = player.account;
    status["email"] = player.email;
    status["gender"] = player.gender;
    status["photo_info"] = contentAddress(kDefaultPhoto);
    status["verify"] = verifyFlagOf(player);
    status["verifying"] = accountKindOf(player);
    status["multi_gmoney"] = 0;
    status["diamond"] = 0;
    status["win"] = textValue(player.wins);
    status["lost"] = textValue(player.losses);
    status["expbar"] = experiencePercent(player);
    status["level"] = player.level;
    status["location"] = "未知";
    const std::int64_t played = player.wins + player.losses;
    status["skill_rate"] = played == 0 ? 0 : static_cast<int>(player.wins * 100 / played);
    status["medal"] = player.medal;
    status["accessory"] = player.accessory;
    status["best_win"] = textValue(player.bestWin);
    status["best_card"] = player.bestCard;
    status["round"] = textValue(player.rounds);
}

void addAccountState(Json::Value& status) {
    // No coupon: the game shows none for a missing list.
    status["coupon_info"] = Json::Value(Json::nullValue);
    status["check_daily_award"] = 0;
    status["birthday_star"] = 0;
    status["mobile_camp_alert"] = 0;
    // The events page: the address carries its own query start, to which the game adds its parameters.
    status["mobile_camp_url"] = contentAddress("event/index.html?");
    status["vip3"] = 0;
    status["qv9vip_rank_msg"] = "首次儲值即可晉升金卡會員";
    status["qv9expvip_timeleft"] = 0;
}

}  // namespace

int verifyFlagOf(const Player& player) {
    return player.kind == PlayerKind::Member ? kMemberVerify : 0;
}

std::string_view titleForLevel(int level) {
    const int index = std::clamp((level - 1) / kLevelsPerTitle, 0, static_cast<int>(kTitles.size()) - 1);
    return kTitles[static_cast<std::size_t>(index)];
}

std::optional<std::string_view> titleOfSerial(std::string_view serial) {
    for (std::size_t i = 0; i < kTitles.size(); ++i) {
        if (serial == std::to_string(i + 1)) return kTitles[i];
    }
    return std::nullopt;
}

std::string_view titleOf(const Player& player) {
    return titleOfSerial(player.title).value_or(titleForLevel(player.level));
}

Json::Value sessionStatusOf(const Player& player) {
    Json::Value status(Json::objectValue);
    status["fetch_ok"] = 1;
    addProfile(status, player);
    addAccountState(status);
    status["set_fee_settings"] = roomLevelsFor(normalRoomLevels(), player);
    status["set_fee_settings_fast"] = roomLevelsFor(quickRoomLevels(), player);
    status["set_can_sit_min_tmoney"] = minimumToSit();
    status["title_list"] = titleList();
    status["name_title"] = urlEncoded(titleOf(player));
    // The lobby joins with this blind as it stands, so it is the small blind that the join commands name.
    status["suggested_blind"] = textValue(suggestedLevel(normalRoomLevels(), player).smallBlind);
    status["remind_payment_message"] = "";
    // The daily tournament is always under way, which the lobby's tournament tag shows.
    Json::Value tournament(Json::objectValue);
    tournament["timeleft"] = "0";
    status["competetime"] = std::move(tournament);
    status["store_default_category"] = "";
    status["muid"] = player.id;
    return status;
}

}  // namespace desktop::server
