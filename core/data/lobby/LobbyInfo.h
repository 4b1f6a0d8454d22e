#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <json/value.h>

#include "core/Prelude.h"
#include "core/data/SocketKey.h"
#include "core/data/TargetNotifier.h"
#include "core/data/lobby/LobbyAnnounceParam.h"
#include "core/data/lobby/LobbyBannerParam.h"
#include "core/data/lobby/LobbyEventParam.h"
#include "core/data/lobby/LobbyNotifyParam.h"
#include "core/data/lobby/LobbyUpgradeGiftParam.h"

namespace morvo {

struct WinnerMarqueeParam;

inline constexpr Notification<> GetOnlineNumberDone{"GetOnlineNumberDone"};
/// Payload "1" the first time this announcement is seen, none afterwards.
inline constexpr Notification<Text> GetAnnounceDone{"GetAnnounceDone"};
inline constexpr Notification<> GetUpgradeGiftDone{"GetUpgradeGiftDone"};
inline constexpr Notification<> NeedShowCoupon{"NotifyNeedShowCoupon"};
inline constexpr Notification<> GetCenterMessageNumber{"GetCenterMessageNumber"};
inline constexpr Notification<> LobbyNotifyDone{"NotifyLobbyNotifyDone"};
inline constexpr Notification<LobbyEventParam> UpdateEventTip{"NotifyUpdateEventTip"};
inline constexpr Notification<WinnerMarqueeParam> LobbyPattiCast{"NotifyLobbyPattiCast"};
/// The server's text as it came.
inline constexpr Notification<Text> GetDailyAward{"NotifyGetDailyAward"};

/// Whether the host may raise local push notifications.
inline const Setting<bool> UserDefaultNotify{"UserDefaultNotify", true};
/// The serials of the push notifications last planned, as a JSON array, so that the next plan can cancel them.
inline const Setting<std::string> PlantSerialJson{"PlantSerialJson", ""};

/// The page that the lobby opens when it next enters the stage.
enum class LobbyOpenPage : int {
    None = 0,
    Rooms = 1,
    Tournaments = 2,
    Purchase = 3,
    QuickRooms = 4,
    /// Set after joining a sit-and-go; opens nothing.
    AfterSitAndGo = 5,
};

/// What the lobby's home page shows of the server: adverts and banners, the announcement, the upgrade gift, badges,
/// notices, planned push notifications, the event, the ticker and the daily award. It also asks for all of it when
/// the lobby enters the stage.
class LobbyInfo : public TargetNotifier {
public:
    LobbyInfo();
    virtual ~LobbyInfo();
    LobbyInfo(const LobbyInfo&) = delete;
    LobbyInfo& operator=(const LobbyInfo&) = delete;

    void processKeyValue(SocketKey key, std::string_view value);

    /// The lobby's start-up requests, sent each time the lobby enters the stage.
    void startGetLobbyCommand();
    void startGetOnlineNumber();
    void stopGetOnlineNumber();

    /// Marks the rating dialog as due; the lobby offers it when it next enters the stage.
    void setIsNeedToShowRating(bool due) { ratingDue_ = due; }
    void needToShowRating();

    /// Forgets what belongs to one visit of the lobby. The loading advert and the logout adverts stay, so that the
    /// login scene can still show them after a logout.
    void resetAllValue();

    // The lists belong to this object; pages read them. The lobby home takes each notice out when it shows it.
    const std::vector<Ref<LobbyBannerParam>>& getBannerAtLoadingArray() const { return bannerAtLoadingArray_; }
    const std::vector<Ref<LobbyBannerParam>>& getBannerArray() const { return bannerArray_; }
    const std::vector<Ref<LobbyBannerParam>>& getBigBannerArray() const { return bigBannerArray_; }
    const std::vector<Ref<LobbyBannerParam>>& getLobbyBackAdArray() const { return lobbyBackAdArray_; }
    std::vector<Ref<LobbyNotifyParam>>& getLobbyNotifyArray() { return lobbyNotifyArray_; }
    /// A tapped big banner is not offered again on this visit.
    void clearBigBanners() { bigBannerArray_.clear(); }

    LobbyAnnounceParam* getAnnounceParam() const { return announceParam_; }
    LobbyUpgradeGiftParam* getUpgradeGiftParam() const { return upgradeGiftParam_; }
    /// The latest event status; null until one has come.
    LobbyEventParam* getEventParam() const { return eventParam_; }

    /// How many logout adverts the last list held; the logout dialog cycles through that many.
    int getIsBackAdCont() const { return isBackAdCont_; }
    void setIsBackAdCont(int count) { isBackAdCont_ = count; }

    /// See `LobbyOpenPage`. The lobby reads it on entering the stage and sets it back to none.
    int getToLobbyOpenPage() const { return toLobbyOpenPage_; }
    void setToLobbyOpenPage(int page) { toLobbyOpenPage_ = page; }

    std::uint32_t getOnlineNumber() const { return onlineNumber_; }
    int getCenterMessageNumber() const { return centerMessageNumber_; }

private:
    using Handler = void (LobbyInfo::*)(const Json::Value& value);

    /// The decoder of a key; null for a key that this object does not decode.
    static Handler handlerFor(SocketKey key);

    void onOnlineNumber(const Json::Value& value);
    void onLoadingBanners(const Json::Value& value);
    void onBanners(const Json::Value& value);
    void onBigBanners(const Json::Value& value);
    void onAnnouncement(const Json::Value& value);
    void onUpgradeGift(const Json::Value& value);
    void onCoupon(const Json::Value& value);
    void onNotifySetting(const Json::Value& value);
    void onMessageNumber(const Json::Value& value);
    void onNotices(const Json::Value& value);
    void onPushPlans(const Json::Value& value);
    void onEventStatus(const Json::Value& value);
    void onLogoutAds(const Json::Value& value);
    void onMarquee(const Json::Value& value);

    void sendCachedDealerList();

    std::vector<Ref<LobbyBannerParam>> bannerAtLoadingArray_;
    std::vector<Ref<LobbyBannerParam>> bannerArray_;
    std::vector<Ref<LobbyBannerParam>> bigBannerArray_;
    Ref<LobbyAnnounceParam> announceParam_;
    Ref<LobbyUpgradeGiftParam> upgradeGiftParam_;
    std::vector<Ref<LobbyNotifyParam>> lobbyNotifyArray_;
    std::vector<Ref<LobbyBannerParam>> lobbyBackAdArray_;
    // Kept so that its picture download can still report: the host answers a record only while somebody else holds
    // it.
    Ref<LobbyEventParam> eventParam_;
    int isBackAdCont_ = 0;
    int toLobbyOpenPage_ = 0;
    std::uint32_t onlineNumber_ = 0;
    int centerMessageNumber_ = 0;
    bool ratingDue_ = false;
};

}  // namespace morvo
