#include "lobby/rewards/EventLayer.h"

#include "core/bridge/DataProcess.h"
#include "core/bridge/NativeInterface.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/pagestack/LayerPushScene.h"
#include "core/toolbox/NativeViewPause.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/BvSpriteBatchNode.h"
#include "lobby/WebViewLink.h"
#include "lobby/pages/PageCoins.h"
#include "login/LoginChangeURLLayer.h"

namespace morvo {
namespace {

constexpr int kBackgroundZ = INT_MIN, kDimZ = INT_MIN + 1;
constexpr Opacity kDimOpacity = 150;

void askPages(PushLayer code) {
    if (LayerPushScene* scene = LayerPushScene::running()) scene->pushToLayerByFlag(code, false, true);
}

}  // namespace

Ref<EventLayer> EventLayer::create(const char* url) {
    Ref<EventLayer> page = make<EventLayer>();
    return page->init(url) ? page : nullptr;
}

EventLayer::~EventLayer() {
    stopObservingAll();
}

bool EventLayer::init(const char* url) {
    setCascadeOpacity(true);
    const Size visible = visibleSize();
    setContentSize(visible);
    url_ = LoginChangeURLLayer::getChangeURL(url ? url : "");
    addChild(Sprite::create("background/lobby_background.jpg"), screenCenter(), kBackgroundZ);
    addChild(ColorLayer::create(kBlack, kDimOpacity, visible), kDimZ);
    addPageTitle(*this, localized("活動", Table::Achievements), [this](MenuItem&) { popLayer(); });
    observe(EventOpenPurchase, [this] { notifyEventOpenPurchase(); });
    return true;
}

void EventLayer::viewDidAppear() {
    CodeUtility::addPauseActionByNode(this);
    std::string parameters;
    NativeInterface::getWebUrlParam(parameters);
    const std::string sessionKey = GameGlobal::dataModal ? GameGlobal::dataModal->profileData->sessionKey : "";
    // The address carries its own query start.
    NativeInterface::webViewLoadUrl(kWebViewTag, fmt::format("{}{}&PSKEY={}", url_, parameters, sessionKey), false);
    NativeInterface::webViewSetMargins(0, screenPixels(kBannerHeight), 0, 0);
    NativeInterface::webViewSetVisibility(true);
}

void EventLayer::viewWillDisappear() {
    NativeInterface::webViewSetVisibility(false);
    CodeUtility::removePauseActionByNode(this);
    DataProcess::sendString("update_event_status");
    DataProcess::sendString("get_event_status");
}

void EventLayer::popLayer() {
    askPages(PushLayer::Pop);
}

void EventLayer::notifyEventOpenPurchase() {
    askPages(PushLayer::Purchase);
}

}  // namespace morvo
