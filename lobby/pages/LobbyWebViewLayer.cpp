/*
 * Shows a page with a dimmed background, a title band and a back button, and hangs a native web
 * view under the band while the page is in front. init builds the nodes and composes the address;
 * viewDidAppear pauses the engine, then loads and reveals the web view, and viewWillDisappear
 * hides and removes it before it lifts the pause. Since the web view is removed each time, coming
 * back loads the address afresh.
 */
#include "lobby/pages/LobbyWebViewLayer.h"

#include "core/bridge/NativeInterface.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/pagestack/LayerPushScene.h"
#include "core/toolbox/NativeViewPause.h"
#include "core/toolbox/Screen.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/BvSpriteBatchNode.h"
#include "lobby/WebViewLink.h"

namespace morvo {
namespace {

constexpr Opacity kDimOpacity = 150;
constexpr float kTitleSize = 16;
constexpr float kTitleBelowTop = 15;
constexpr Point kBackFromTopLeft{21, -13.5f};
constexpr int kBannerZ = 5;
constexpr int kTopZ = 10;

}  // namespace

Ref<LobbyWebViewLayer> LobbyWebViewLayer::create(const char* title, const char* url) {
    Ref<LobbyWebViewLayer> page = make<LobbyWebViewLayer>();
    return page->init(title, url) ? page : nullptr;
}

bool LobbyWebViewLayer::init(const char* title, const char* url) {
    setCascadeOpacity(true);
    const Size visible = visibleSize();
    setContentSize(visible);
    // The lowest possible z values keep the picture and the dim layer beneath the other children.
    addChild(Sprite::create("background/lobby_background.jpg"), screenCenter(), INT_MIN);
    addChild(ColorLayer::create(kBlack, kDimOpacity, visible), INT_MIN + 1);
    addChild(TitleBackgroundNode::create(), kBannerZ);
    addChild(Label::create(title ? title : "", {.size = kTitleSize, .font = CodeUtility::getDefaultFontname(true)}),
             fromScreen(anchor::Top, {0, -kTitleBelowTop}), kTopZ);
    const Ref<Menu> back = Menu::create();
    back->setPosition({});
    back->addChild(Buttons::tinted("BT_back.png", [this] { popLayer(); }),
                   fromScreen(anchor::TopLeft, kBackFromTopLeft));
    addChild(back, kTopZ);

    std::string parameters;
    NativeInterface::getWebUrlParam(parameters);
    const std::string sessionKey = GameGlobal::dataModal ? GameGlobal::dataModal->profileData->sessionKey : "";
    // A url U with parameters a=1 gives U?a=1&PSKEY= followed by the session key, which is empty
    // without a data modal. The question mark is added here, so the url has to come without a
    // query of its own.
    address_ = fmt::format("{}?{}&PSKEY={}", url ? url : "", parameters, sessionKey);
    return true;
}

void LobbyWebViewLayer::viewDidAppear() {
    CodeUtility::addPauseActionByNode(this);
    NativeInterface::webViewLoadUrl(kWebViewTag, address_, false);
    // The band height is in layout units and the margins are in screen pixels, hence the
    // conversion.
    NativeInterface::webViewSetMargins(0, screenPixels(kBandHeight), 0, 0);
    NativeInterface::webViewSetVisibility(true);
}

void LobbyWebViewLayer::viewWillDisappear() {
    NativeInterface::webViewSetVisibility(false);
    NativeInterface::webViewRemove();
    CodeUtility::removePauseActionByNode(this);
}

void LobbyWebViewLayer::popLayer() {
    // Nothing happens when no LayerPushScene is running.
    if (LayerPushScene* scene = LayerPushScene::running()) scene->pushToLayerByFlag(PushLayer::Pop, false, true);
}

}  // namespace morvo
