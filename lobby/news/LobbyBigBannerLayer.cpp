/*
 * Turns the front entry of the big banner list into a picture dialog, whose base class calls
 * runAction on a tap and then closes.
 */
#include "lobby/news/LobbyBigBannerLayer.h"

#include "core/bridge/DataProcess.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/pagestack/LayerPushScene.h"
#include "core/toolbox/text/CommandLine.h"
#include "lobby/BannerAction.h"

namespace morvo {

bool LobbyBigBannerLayer::init() {
    if (!GameGlobal::dataModal) return false;
    const std::vector<Ref<LobbyBannerParam>>& banners = GameGlobal::dataModal->lobbyInfo->getBigBannerArray();
    if (banners.empty() || !banners.front()) return false;
    banner_ = banners.front();
    // An unsafe serial names no file, and a failed download leaves none: then there is no banner to show.
    const std::string path = banner_->getPicturePath();
    if (path.empty()) return false;
    // The picture is loaded twice because the base class tints the pressed sprite and parents each
    // one to its own face.
    return initWithPicture(Sprite::createFromFile(path), Sprite::createFromFile(path));
}

void LobbyBigBannerLayer::runAction() {
    // Without a running page stack, nothing is run, sent or cleared, yet the dialog still closes.
    if (!LayerPushScene::running()) return;
    runBannerMode(banner_->getBannerClickType(), banner_->link, BannerSource::Item);
    if (!banner_->getSerialString().empty()) {
        Json::Value serials(Json::arrayValue);
        serials.append(banner_->getSerialString());
        DataProcess::sendString(CodeUtility::commandLine("lobby_bigbanner_click", serials));
    }
    GameGlobal::dataModal->lobbyInfo->clearBigBanners();
}

}  // namespace morvo
