/*
 * Four server messages become LobbyBannerParam records in the lobby's lists. Each handler checks
 * the JSON shape, fills a record and stores it, and then deals with its picture. Loading, small
 * and big banners are appended to their lists, while a logout advert message replaces the whole
 * logout list. Except for the small banners, a picture already on disk is not requested again.
 */
#include "core/data/lobby/LobbyInfo.h"
#include "core/data/lobby/LobbyInfoReading.h"
#include "core/toolbox/text/JsonValues.h"

// The adverts and banners of the lobby and of the loading and logout screens.

namespace morvo {

using namespace CodeUtility;
using lobby::textAt;

void LobbyInfo::onLoadingBanners(const Json::Value& value) {
    if (!lobby::hasElements(value, 2)) return;
    Ref<LobbyBannerParam> banner = LobbyBannerParam::create();
    banner->setSerialString(textAt(value, 0));
    banner->pictureUrl = textAt(value, 1);
    banner->setIsLoadingBigBanner(true);
    bannerAtLoadingArray_.push_back(banner);

    // Serial 0 without a picture: the server has no advert, and the overlay shows its own.
    if (getLongIntValueByJsonValue(jsonElement(value, 0)) == 0 && banner->pictureUrl.empty()) {
        IsShowDefaultLodingAD.set(true);
    } else if (lobby::fileExists(banner->getPicturePath())) {
        IsShowDefaultLodingAD.set(false);
    } else {
        // This branch leaves IsShowDefaultLodingAD as it was, since the picture is not on disk
        // yet.
        banner->goGetImage();
    }
}

void LobbyInfo::onBanners(const Json::Value& value) {
    if (!value.isArray()) return;
    for (const Json::Value& entry : value) {
        // A malformed entry is skipped alone, and the entries after it are still read.
        if (!lobby::hasElements(entry, 2)) continue;
        Ref<LobbyBannerParam> banner = LobbyBannerParam::create();
        banner->pictureUrl = textAt(entry, 0);
        banner->link = textAt(entry, 1);
        bannerArray_.push_back(banner);
        banner->goGetImage();
    }
}

void LobbyInfo::onBigBanners(const Json::Value& value) {
    // The link at index 3 is optional: a message of exactly three elements passes and gets an
    // empty link.
    if (!lobby::hasElements(value, 3)) return;
    Ref<LobbyBannerParam> banner = LobbyBannerParam::create();
    banner->setSerialString(textAt(value, 0));
    banner->pictureUrl = textAt(value, 1);
    banner->setBannerClickType(static_cast<BannerMode>(getIntValueByJsonValue(jsonElement(value, 2))));
    banner->link = textAt(value, 3);
    banner->setIsBigBanner(true);
    bigBannerArray_.push_back(banner);
    if (lobby::fileExists(banner->getPicturePath())) {
        // With the picture on disk there is no download to wait for, so the banner is announced at
        // once.
        post(BigBannerDone);
    } else {
        banner->goGetImage();
    }
}

void LobbyInfo::onLogoutAds(const Json::Value& value) {
    if (!value.isArray()) return;
    isBackAdCont_ = static_cast<int>(value.size());
    // The old list goes only after the array check, so a message of another shape leaves the
    // previous adverts in place.
    lobbyBackAdArray_.clear();
    for (const Json::Value& entry : value) {
        if (!entry.isObject()) continue;
        Ref<LobbyBannerParam> advert = LobbyBannerParam::create();
        advert->setSerialString(getStringValueByJsonValue(jsonMember(entry, "id")));
        advert->pictureUrl = getStringValueByJsonValue(jsonMember(entry, "pic"));
        advert->setBannerClickType(static_cast<BannerMode>(getIntValueByJsonValue(jsonMember(entry, "type"))));
        advert->link = getStringValueByJsonValue(jsonMember(entry, "link"));
        advert->setIsBackAdBanner(true);
        lobbyBackAdArray_.push_back(advert);
        if (!lobby::fileExists(advert->getPicturePath())) advert->goGetImage();
    }
}

}  // namespace morvo
