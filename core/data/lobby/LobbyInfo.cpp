#include "core/data/lobby/LobbyInfo.h"

#include "core/bridge/DataProcess.h"
#include "core/bridge/NativeInterface.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyInfoReading.h"
#include "core/data/session/SettingData.h"
#include "core/data/shop/ShopData.h"
#include "core/toolbox/text/JsonValues.h"

namespace morvo {
namespace {

using namespace CodeUtility;

/// The start-up requests before the dealer list, in the order the server expects them.
constexpr std::string_view kStartCommands[] = {
    "act_moods_backpack", "lobby_loading_ad", "lobby_banner",       "get_message_num", "show_coupon_info",
    "slot9_info",         "lobby_bigbanner",  "lobby_hint",         "action_list",     "invite_me",
    "plant_push_notify",  "get_event_status", "getMyGameRoomItems", "lobby_logout_ad",
};

/// The dealer list is asked for again only while it has arrived at most this often.
constexpr int kDealerListRequestLimit = 1;

/// Keys whose value a restricted account never sees: adverts, banners, the announcement, the upgrade gift, the
/// message count, notices, push plans and logout adverts.
bool hiddenFromBlackAccount(SocketKey key) {
    switch (key) {
    case SocketKey::LobbyLoadingBanners:
    case SocketKey::LobbyBanners:
    case SocketKey::LobbyBigBanners:
    case SocketKey::LobbyAnnouncement:
    case SocketKey::LobbyUpgradeGift:
    case SocketKey::LobbyMessageNumber:
    case SocketKey::LobbyNotices:
    case SocketKey::LobbyPushPlans:
    case SocketKey::LobbyLogoutAds: return true;
    default: return false;
    }
}

}  // namespace

LobbyInfo::LobbyInfo() = default;

// The records go with their lists. The shop data is left alone: at the end of the program it may be gone already.
LobbyInfo::~LobbyInfo() = default;

LobbyInfo::Handler LobbyInfo::handlerFor(SocketKey key) {
    switch (key) {
    case SocketKey::LobbyOnlineNumber: return &LobbyInfo::onOnlineNumber;
    case SocketKey::LobbyLoadingBanners: return &LobbyInfo::onLoadingBanners;
    case SocketKey::LobbyBanners: return &LobbyInfo::onBanners;
    case SocketKey::LobbyBigBanners: return &LobbyInfo::onBigBanners;
    case SocketKey::LobbyAnnouncement: return &LobbyInfo::onAnnouncement;
    case SocketKey::LobbyUpgradeGift: return &LobbyInfo::onUpgradeGift;
    case SocketKey::LobbyCoupon: return &LobbyInfo::onCoupon;
    case SocketKey::LobbyNotifySetting: return &LobbyInfo::onNotifySetting;
    case SocketKey::LobbyMessageNumber: return &LobbyInfo::onMessageNumber;
    case SocketKey::LobbyNotices: return &LobbyInfo::onNotices;
    case SocketKey::LobbyPushPlans: return &LobbyInfo::onPushPlans;
    case SocketKey::LobbyEventStatus: return &LobbyInfo::onEventStatus;
    case SocketKey::LobbyLogoutAds: return &LobbyInfo::onLogoutAds;
    case SocketKey::LobbyMarquee: return &LobbyInfo::onMarquee;
    default: return nullptr;
    }
}

void LobbyInfo::processKeyValue(SocketKey key, std::string_view value) {
    if (key == SocketKey::LobbyDailyAward) {
        post(GetDailyAward, value);
        return;
    }
    const Handler handler = handlerFor(key);
    if (!handler) return;

    // These lists are replaced by each message, so even a refused one leaves them empty.
    if (key == SocketKey::LobbyLoadingBanners) bannerAtLoadingArray_.clear();
    if (key == SocketKey::LobbyBanners) bannerArray_.clear();
    if (key == SocketKey::LobbyBigBanners) bigBannerArray_.clear();
    if (hiddenFromBlackAccount(key) && lobby::isBlackAccount()) return;

    if (const std::optional<Json::Value> json = parseJson(value)) (this->*handler)(*json);
}

void LobbyInfo::startGetLobbyCommand() {
    for (const std::string_view command : kStartCommands) DataProcess::sendString(command);
    const DealerParam* dealers = GameGlobal::dataModal ? GameGlobal::dataModal->settingData->getDealerParam() : nullptr;
    if (dealers && !dealers->getReceiveSocketKey_getDealerInfo()) sendCachedDealerList();
    if (dealers && dealers->getReceiveSocketKeyTimes() <= kDealerListRequestLimit) {
        DataProcess::sendString("getDealerInfo");
    }
    DataProcess::sendString("lobby_announce_new");
}

void LobbyInfo::sendCachedDealerList() {
    // The list of the last run is shown until the server's own arrives.
    const std::optional<std::string> cached = files().readText(files().getWritablePath() + "dealerInfo.txt");
    if (cached) DataProcess::sendCustomStringToSelf(*cached);
}

void LobbyInfo::startGetOnlineNumber() {
    NativeInterface::LobbyInfo_startGetOnlineNumber();
}

void LobbyInfo::stopGetOnlineNumber() {
    NativeInterface::LobbyInfo_stopGetOnlineNumber();
}

void LobbyInfo::needToShowRating() {
    if (lobby::isBlackAccount() || !ratingDue_) return;
    NativeInterface::showIsRatingDialog();
    ratingDue_ = false;
}

void LobbyInfo::resetAllValue() {
    bannerArray_.clear();
    bigBannerArray_.clear();
    announceParam_ = nullptr;
    upgradeGiftParam_ = nullptr;
    if (GameGlobal::dataModal) GameGlobal::dataModal->shopData->resetAllValue();
}

void LobbyInfo::onOnlineNumber(const Json::Value& value) {
    if (!lobby::hasElements(value, 1)) return;
    onlineNumber_ = static_cast<std::uint32_t>(getLongIntValueByJsonValue(jsonElement(value, 0)));
    post(GetOnlineNumberDone);
}

void LobbyInfo::onCoupon(const Json::Value& value) {
    if (lobby::hasElements(value, 1) && getIntValueByJsonValue(jsonElement(value, 0)) > 0) post(NeedShowCoupon);
}

void LobbyInfo::onNotifySetting(const Json::Value& value) {
    if (lobby::hasElements(value, 1)) UserDefaultNotify.set(getIntValueByJsonValue(jsonElement(value, 0)) == 1);
}

void LobbyInfo::onMessageNumber(const Json::Value& value) {
    if (!lobby::hasElements(value, 1)) return;
    centerMessageNumber_ = getIntValueByJsonValue(jsonElement(value, 0));
    post(GetCenterMessageNumber);
}

}  // namespace morvo
