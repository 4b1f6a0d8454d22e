#include <algorithm>
#include <cmath>

#include "core/data/session/ProfileParam.h"
#include "core/toolbox/text/JsonValues.h"
#include "core/toolbox/text/TextCoding.h"

// Filling the own profile from the session status, key by key in the server's order.

namespace morvo {
namespace {

using namespace CodeUtility;

int intOf(const Json::Value& status, std::string_view key) {
    return getIntValueByJsonValue(jsonMember(status, key));
}

Money moneyOf(const Json::Value& status, std::string_view key) {
    return getLongIntValueByJsonValue(jsonMember(status, key));
}

std::string textOf(const Json::Value& status, std::string_view key) {
    return getStringValueByJsonValue(jsonMember(status, key));
}

/// Titles come URL-encoded and are kept decoded, once, so that every view shows them as they stand; a text that is no
/// URL encoding stays as it came.
std::string titleText(const Json::Value& text) {
    const std::string encoded = getStringValueByJsonValue(text);
    std::string decoded = getURLDecodedString(encoded);
    return decoded.empty() ? encoded : decoded;
}

/// A coupon time in seconds. The pages count whole seconds from it, so a time that is no number reads as none and one
/// beyond any calendar is held to a few thousand years.
double couponSeconds(const Json::Value& time) {
    constexpr double kLongest = 1e11;
    const double seconds = getDoubleValueByJsonValue(time);
    return std::isnan(seconds) ? 0 : std::clamp(seconds, -kLongest, kLongest);
}

// The coupon's elements, in their order.
constexpr Json::ArrayIndex kCouponNumber = 0;
constexpr Json::ArrayIndex kCouponExpireTime = 1;
/// Seconds left at the time the server sent it.
constexpr Json::ArrayIndex kCouponSurplus = 2;
constexpr Json::ArrayIndex kCouponMessage = 3;
/// 1 when the message is to be shown.
constexpr Json::ArrayIndex kCouponShowMessage = 4;

}  // namespace

void ProfileParam::readSessionProfile(const Json::Value& status) {
    readIdentity(status);
    readStatistics(status);
    readCoupon(status);
    readVip(status);
    regions_.fill(jsonMember(status, "set_fee_settings"));
    regionsQuick_.fill(jsonMember(status, "set_fee_settings_fast"));
    setPlayMinMoney(getLongIntValueByJsonValue(jsonMember(jsonMember(status, "set_can_sit_min_tmoney"), "normal")));
    readTitles(status);
    setTitleName(titleText(jsonMember(status, "name_title")));
}

void ProfileParam::readSessionRest(const Json::Value& status) {
    setSuggested_Blind(moneyOf(status, "suggested_blind"));
    setPurchaseMsg(textOf(status, "remind_payment_message"));
    readTournamentTag(status);
}

void ProfileParam::readIdentity(const Json::Value& status) {
    TMoney_ = moneyOf(status, "tmoney");
    point_ = intOf(status, "gs_point");
    nickname_ = textOf(status, "nickname");
    std::string account = textOf(status, "userid");
    // Another player's photo must not stay on this account, and the new one must be read.
    if (account != account_) {
        resetImage();
        account_ = std::move(account);
    }
    email_ = textOf(status, "email");
    photoString_ = textOf(status, "photo_info");
    verifyFlag_ = intOf(status, "verify");
    verifyFlag2_ = intOf(status, "verifying");
    isBlackAccount_ = intOf(status, "multi_gmoney") != 0;
    isMale_ = textOf(status, "gender") != "f";
    diamond_ = intOf(status, "diamond");
}

void ProfileParam::readStatistics(const Json::Value& status) {
    winScore_ = intOf(status, "win");
    loseScore_ = intOf(status, "lost");
    exp_ = static_cast<float>(intOf(status, "expbar"));
    level_ = intOf(status, "level");
    location_ = textOf(status, "location");
    skillRate_ = intOf(status, "skill_rate");
    itemMedal_ = textOf(status, "medal");
    itemAccessory_ = textOf(status, "accessory");
    bestWin_ = moneyOf(status, "best_win");
    bestCard_ = textOf(status, "best_card");
    round_ = moneyOf(status, "round");
}

void ProfileParam::resetCoupon() {
    coupon_ = -1;
    couponExpireTime_ = 0;
    couponSurplus_ = 0;
    couponSystemTime_ = 0;
    customCouponMSG_.clear();
    showCoustomMSG_ = false;
}

void ProfileParam::readCoupon(const Json::Value& status) {
    resetCoupon();
    const Json::Value& coupon = jsonMember(status, "coupon_info");
    if (!coupon.isArray()) return;
    // The elements come in order and end at the first null one.
    const auto element = [&](Json::ArrayIndex index) -> const Json::Value& { return jsonElement(coupon, index); };
    if (element(kCouponNumber).isNull()) return;
    coupon_ = getIntValueByJsonValue(element(kCouponNumber));
    if (element(kCouponExpireTime).isNull()) return;
    couponExpireTime_ = couponSeconds(element(kCouponExpireTime));
    if (element(kCouponSurplus).isNull()) return;
    couponSurplus_ = couponSeconds(element(kCouponSurplus));
    couponSystemTime_ = static_cast<double>(wallClockSeconds());
    if (element(kCouponMessage).isNull()) return;
    customCouponMSG_ = getStringValueByJsonValue(element(kCouponMessage));
    if (element(kCouponShowMessage).isNull()) return;
    showCoustomMSG_ = getIntValueByJsonValue(element(kCouponShowMessage)) == 1;
}

void ProfileParam::readVip(const Json::Value& status) {
    setDaily_Award(intOf(status, "check_daily_award"));
    setBirthday_Star(intOf(status, "birthday_star"));
    setEventCount(intOf(status, "mobile_camp_alert"));
    setEventUrl(textOf(status, "mobile_camp_url"));
    setLastVIP3(static_cast<std::uint8_t>(intOf(status, "vip3")));
    nextRankHintMessage_ = textOf(status, "qv9vip_rank_msg");
    setVipTimeLeft(intOf(status, "qv9expvip_timeleft"));
}

void ProfileParam::readTitles(const Json::Value& status) {
    const Json::Value& titles = jsonMember(status, "title_list");
    // Without a list the titles stay; an empty list takes them all away.
    if (!titles.isArray()) return;
    lvNameArray_.clear();
    for (const Json::Value& entry : titles) {
        if (!entry.isArray()) continue;
        Ref<LvNameParam> title = LvNameParam::create();
        title->setSerial(getStringValueByJsonValue(jsonElement(entry, 0)));
        title->setTitleStr(titleText(jsonElement(entry, 1)));
        lvNameArray_.push_back(std::move(title));
    }
}

void ProfileParam::readTournamentTag(const Json::Value& status) {
    setTournamentTag({});
    const Json::Value& tournament = jsonMember(status, "competetime");
    if (!tournament.isObject()) return;
    const std::string timeLeft = textOf(tournament, "timeleft");
    setIsShowTournamentTag(!timeLeft.empty());
    // "0" shows the tag without a time.
    if (!timeLeft.empty() && timeLeft != "0") setTournamentTag(timeLeft);
}

}  // namespace morvo
