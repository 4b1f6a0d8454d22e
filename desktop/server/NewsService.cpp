/*
 * Answers the lobby's requests for pop-ups, awards and invitations, and keeps what each player has
 * seen or claimed in the store. The loading-ad command begins an opening of the lobby and sets the
 * pop-up flag afresh; the coupon, banner and announcement requests then test and raise that flag,
 * so it has to come before them. Days are compared as UTC date texts, here and in the free
 * function that fills the session status.
 */
#include "desktop/server/NewsService.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "desktop/server/ContentServer.h"
#include "desktop/server/WireJson.h"

namespace desktop::server {
namespace {

// The action of the announcement's button and of the big banner, as the lobby carries it out.
constexpr int kQuickPlay = 3;

constexpr int kSecondsADay = 24 * 60 * 60;
/// A player's first session shows no pop-ups; he has his welcome gift.
constexpr int kFirstPoppingSession = 2;

// The daily award: coins in steps, drawn apart from the games' chance; the other boxes show experience and a face.
constexpr std::int64_t kAwardStep = 500;
// Bounds of the draw in steps, not coins: 2 steps are 1000 coins and 10 steps are 5000.
constexpr std::int64_t kFewestAwardSteps = 2, kMostAwardSteps = 10;
constexpr std::string_view kOtherBoxFace = "02";
constexpr int kAwarded = 1, kRefused = -1;
constexpr int kCoinsAward = 1, kExperienceAward = 3, kFaceAward = 4;

// The first top-up coupon, which lasts until the end of the day.
constexpr int kFirstCoupon = 0;

// This id is what the player's `seen` list stores, so a changed id makes the announcement pop up
// once more for everybody.
constexpr std::string_view kAnnouncementId = "morvo_welcome_1";
constexpr std::string_view kNoticeSerial = "notice_1";
/// The notice arrives this long after the lobby opens, so it may find the player on another page.
constexpr double kNoticeSeconds = 20;

// The limit is per inviting player; once he has this many friends, his code is refused.
constexpr int kInvitationsAllowed = 10;
constexpr int kInvitationReward = 5000;
// Must stay in capitals, because an entered code is raised to capitals before the prefix is
// compared.
constexpr std::string_view kCodePrefix = "MV";

// Keys for the `offeredToday` list in the store; they are not sent to the game.
constexpr std::string_view kCoupon = "coupon", kBigBanner = "big_banner";

// The date is in UTC, which keeps it in step with `secondsToMidnight`: 86400 gives "1970-01-02".
// `tm_year` counts from 1900 and `tm_mon` from 0, hence the additions.
std::string dayOf(double secondsSince1970) {
    const auto seconds = static_cast<std::time_t>(secondsSince1970);
    std::tm date{};
    gmtime_r(&seconds, &date);
    return fmt::format("{:04}-{:02}-{:02}", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
}

// At 90000 the remainder is 3600, which leaves 82800 seconds. Exactly at midnight the result is a
// whole day, not 0.
double secondsToMidnight(double now) {
    return kSecondsADay - std::fmod(now, kSecondsADay);
}

bool popsUp(const Player& player) {
    return player.news.sessions >= kFirstPoppingSession;
}

// Only equality with today matters, so an award never claimed and one claimed on some earlier day
// are both due.
bool awardDue(const Player& player, double now) {
    return popsUp(player) && player.news.awardDay != dayOf(now);
}

bool hasSeen(const Player& player, std::string_view id) {
    return std::ranges::find(player.news.seen, id) != player.news.seen.end();
}

Json::Value array(std::initializer_list<Json::Value> elements) {
    Json::Value list(Json::arrayValue);
    for (const Json::Value& element : elements) list.append(element);
    return list;
}

// Without a serial the field is left out altogether, as in the experience box.
Json::Value otherBox(int type, std::string_view serial = {}) {
    Json::Value box(Json::objectValue);
    box["type"] = type;
    if (!serial.empty()) box["serial"] = std::string(serial);
    return box;
}

/// The first text of a command's JSON array of texts; empty when it is not one.
std::string firstText(std::string_view arguments) {
    const std::optional<Json::Value> list = parseJson(arguments);
    // The tests run from left to right, so the element is read only from an array that has one;
    // `[]`, `{}` and `[5]` all give an empty text.
    if (!list || !list->isArray() || list->empty() || !(*list)[0].isString()) return {};
    return (*list)[0].asString();
}

}  // namespace

void addNewsState(Json::Value& status, const Player& player, double now) {
    status["check_daily_award"] = awardDue(player, now) ? 1 : 0;
    const std::string today = dayOf(now);
    // "YYYY-MM-DD": the month and the day match.
    const bool birthday = player.birthday.size() == today.size() && player.birthday.substr(4) == today.substr(4);
    status["birthday_star"] = birthday ? 1 : 0;
    if (!popsUp(player)) return;
    const double left = secondsToMidnight(now);
    // The coupon, the time it ends and the seconds left: at 90000 these are 0, 172800 and 82800.
    status["coupon_info"] =
        array({kFirstCoupon, static_cast<Json::Int64>(now + left), static_cast<Json::Int64>(left), "", 0});
}

std::string NewsService::invitationCodeOf(const Player& player) {
    return fmt::format("{}{}", kCodePrefix, player.id);
}

NewsService::NewsService(ServerState& state, CommandTable& commands) : state_(state) {
    // The first of the lobby's requests at each opening.
    commands.add("lobby_loading_ad", [this](std::string_view) {
        if (const Player* player = state_.player()) openLobby(*player);
    });
    state_.answerSignedIn(commands, "show_coupon_info", SocketKey::LobbyCoupon,
                          [this](const Player& player) { return array({mayOffer(player, kCoupon) ? 1 : 0}); });
    state_.answerSignedIn(commands, "lobby_bigbanner", SocketKey::LobbyBigBanners, [this](const Player& player) {
        // `mayOffer` records the offer as it agrees, so it is called once per request and a yes
        // must be followed by the banner.
        if (!mayOffer(player, kBigBanner)) return Json::Value(Json::arrayValue);
        return array({"1", contentAddress("lobby/bigbanner_1.png"), kQuickPlay, ""});
    });
    state_.answerSignedIn(commands, "lobby_announce_new", SocketKey::LobbyAnnouncement, [this](const Player& player) {
        // The content is sent in either case; this only decides the last element, which tells the
        // game whether to pop it up.
        const bool popUp = popsUp(player) && !poppedUp_ && !hasSeen(player, kAnnouncementId);
        if (popUp) {
            poppedUp_ = true;
            // It counts as seen as soon as it is sent to pop up, without waiting for a "notify"
            // from the game.
            state_.store.changeNews(player.id, [](PlayerNews& news) { news.seen.emplace_back(kAnnouncementId); });
        }
        Json::Value content = array({"1", "歡迎來到Morvo德州撲克",
                                     "<h3>每日好禮</h3><p>每天登入即可打開禮物盒，領取免費德撲幣！</p>"
                                     "<p>邀請好友一起遊戲，雙方都能獲得額外獎勵。</p>",
                                     std::string(kAnnouncementId)});
        return array({std::move(content), kQuickPlay, "", "快速開始", "", popUp ? 1 : 0});
    });
    state_.answerSignedIn(commands, "get_daily_award", SocketKey::LobbyDailyAward,
                          [this](const Player& player) { return claimDailyAward(player); });
    state_.answerSignedIn(commands, "invite_me", SocketKey::InviteMe, [](const Player& player) {
        const std::string code = invitationCodeOf(player);
        // The entry for a friend's code is offered only until the player has used one.
        const int offerEntry = player.news.invitedBy.empty() ? 1 : 0;
        return array({code, fmt::format("輸入我的邀請碼 {}，一起來玩德州撲克，雙方都能獲得德撲幣！", code), offerEntry,
                      player.news.friendsInvited, kInvitationsAllowed, kInvitationReward});
    });
    // With nobody signed in, this command answers with a refusal, whereas "notify" is dropped
    // silently.
    commands.add("invite_enter", [this](std::string_view arguments) {
        if (const Player* player = state_.player()) return enterInvitation(*player, arguments);
        state_.refuse("請先登入");
    });
    commands.add("notify", [this](std::string_view arguments) {
        if (const Player* player = state_.player()) acknowledge(*player, arguments);
    });
    // The game tells of a tap on the big banner; nothing answers.
    commands.add("lobby_bigbanner_click", [](std::string_view) {});
}

void NewsService::openLobby(const Player& player) {
    // The daily award pops up by itself when it is due, so nothing else does.
    poppedUp_ = awardDue(player, state_.wallTime());
    // The notice neither tests nor raises the flag, so it is queued even when the award pops up,
    // and again at each opening until its serial is acknowledged.
    if (!popsUp(player) || hasSeen(player, kNoticeSerial)) return;
    state_.outbox.send(SocketKey::LobbyNotices,
                       compactJson(array({std::string(kNoticeSerial), "系統公告",
                                          "<p>今晚 23:00 至 23:30 進行系統維護，請提早結束牌局。</p>"})),
                       kNoticeSeconds);
}

// A yes also claims the opening: it raises the flag and stores the offer for today. When the
// coupon and the banner are both free, the one requested first wins.
bool NewsService::mayOffer(const Player& player, std::string_view offer) {
    if (!popsUp(player) || poppedUp_) return false;
    const std::string today = dayOf(state_.wallTime());
    const PlayerNews& news = player.news;
    // The list counts only for the day stored beside it. A list from another day is ignored here
    // and cleared below when the first offer of the new day is added.
    if (news.offersDay == today && std::ranges::find(news.offeredToday, offer) != news.offeredToday.end()) return false;
    poppedUp_ = true;
    state_.store.changeNews(player.id, [&](PlayerNews& changed) {
        if (changed.offersDay != today) changed.offeredToday.clear();
        changed.offersDay = today;
        changed.offeredToday.emplace_back(offer);
    });
    return true;
}

Json::Value NewsService::claimDailyAward(const Player& player) {
    Json::Value answer(Json::objectValue);
    const double now = state_.wallTime();
    if (!awardDue(player, now)) {
        answer["code"] = kRefused;
        return answer;
    }
    // A draw of 4 steps pays 2000 coins.
    const std::int64_t coins = kAwardStep * state_.asideRandom.between(kFewestAwardSteps, kMostAwardSteps);
    // The day comes from the same `now` that was checked above, so a claim close to midnight is
    // booked on the day it was granted for. From here on a second claim that day is refused.
    state_.store.changeNews(player.id, [&](PlayerNews& news) { news.awardDay = dayOf(now); });
    state_.store.credit(player.id, coins);
    answer["code"] = kAwarded;
    answer["award_info"]["type"] = kCoinsAward;
    answer["award_info"]["patch"] = static_cast<Json::Int64>(coins);
    answer["award_info_other"] = array({otherBox(kExperienceAward), otherBox(kFaceAward, kOtherBoxFace)});
    return answer;
}

void NewsService::enterInvitation(const Player& player, std::string_view arguments) {
    // Codes are told apart without regard to case; a right one is another player's who may still invite, and pays each
    // player once.
    std::string code = firstText(arguments);
    // `toupper` is undefined for negative values other than EOF, so the bytes are taken as
    // unsigned.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const std::string_view prefix = kCodePrefix;
    // The prefix is tested before it is cut off: "mv1001" becomes "MV1001" and looks up the player
    // "1001". An empty or malformed argument finds nobody.
    const Player* friendPlayer =
        code.starts_with(prefix) ? state_.store.find(std::string_view(code).substr(prefix.size())) : nullptr;
    // A player can't use his own code, can be invited only once, and can't use the code of a
    // friend who has reached the limit.
    const bool accepted = friendPlayer && friendPlayer->id != player.id && player.news.invitedBy.empty() &&
                          friendPlayer->news.friendsInvited < kInvitationsAllowed;
    if (accepted) {
        // The id is copied before the store changes, so the steps below don't depend on the
        // pointer.
        const std::string friendId = friendPlayer->id;
        state_.store.changeNews(player.id, [&](PlayerNews& news) { news.invitedBy = code; });
        state_.store.credit(player.id, kInvitationReward);
        state_.store.credit(friendId, kInvitationReward);
        state_.store.changeNews(friendId, [](PlayerNews& news) { ++news.friendsInvited; });
    }
    // Every refusal gives the same 0, whatever the reason.
    state_.outbox.send(SocketKey::InviteEnterResult, compactJson(array({accepted ? 1 : 0})));
}

void NewsService::acknowledge(const Player& player, std::string_view arguments) {
    const std::string serial = firstText(arguments);
    // Skipping serials already in the list keeps repeated acknowledgements from making it grow.
    if (serial.empty() || hasSeen(player, serial)) return;
    state_.store.changeNews(player.id, [&](PlayerNews& news) { news.seen.push_back(serial); });
}

}  // namespace desktop::server
