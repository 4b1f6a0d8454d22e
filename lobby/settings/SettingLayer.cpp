/*
 * Assembles the settings page and switches between its four tabs. Three of them are child layers,
 * built once and then shown or hidden; the fourth is the host's web view, which is no child node,
 * so its visibility, its frame and the pause that goes with it take calls of their own. init loads
 * the report in advance, hides the web view and opens the profile tab. When the page disappears
 * the report is marked stale, and it is loaded again the next time its tab is chosen.
 */
#include "lobby/settings/SettingLayer.h"

#include "core/app/BuildValues.h"
#include "core/bridge/NativeInterface.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/pagestack/LayerPushScene.h"
#include "core/toolbox/NativeViewPause.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/Buttons.h"
#include "core/widgets/BvSpriteBatchNode.h"
#include "lobby/WebViewLink.h"
#include "lobby/guides/SettingIntroLayer.h"
#include "lobby/settings/SettingGameLayer.h"
#include "lobby/settings/SettingProfileLayer.h"
#include "login/LoginScene.h"

namespace morvo {
namespace {

constexpr Opacity kDimOpacity = 150;
constexpr Point kBackFromTopLeft{21, -13.5f};
constexpr int kBannerZ = 5;
constexpr int kTabsZ = 6;
constexpr int kBackZ = 10;

constexpr std::array<std::string_view, SettingLayer::kTabCount> kTabTitles{"個人設定", "遊戲設定", "玩法說明", "回報"};
constexpr float kTabTitleSize = 12;
constexpr Size kTabSize{64, 30};
constexpr float kFirstTabFromRight = 224;
constexpr float kTabSpacing = 64;
constexpr float kTabsBelowTop = 15;
constexpr float kSeparatorLeft = 32;

Ref<NineSlice> tabFace(std::string_view frame, std::string_view title, Color color) {
    Ref<NineSlice> face = NineSlice::create(frame, kTabSize);
    face->setCascadeOpacity(true);
    face->addChild(Label::create(localized(title, Table::Settings), {.size = kTabTitleSize, .color = color}),
                   face->getContentSize().center());
    return face;
}

}  // namespace

Ref<SettingLayer> SettingLayer::create() {
    Ref<SettingLayer> page = make<SettingLayer>();
    return page->init() ? page : nullptr;
}

bool SettingLayer::init() {
    // The account check and the report's address below both read the data model, so the page can't
    // be built without it.
    if (!GameGlobal::dataModal) return false;
    sheet_ = SpriteSheet(LoginScene::kSheet);
    setCascadeOpacity(true);
    const Size visible = visibleSize();
    setContentSize(visible);
    addChild(Sprite::create("background/lobby_background.jpg"), screenCenter(), INT_MIN);
    addChild(ColorLayer::create(kBlack, kDimOpacity, visible), INT_MIN + 1);
    addChild(TitleBackgroundNode::create(localized("設定", Table::Settings)), kBannerZ);

    const Ref<Menu> back = Menu::create();
    back->setPosition({});
    back->addChild(Buttons::tinted("BT_back.png", [this] { popLayer(); }),
                   fromScreen(anchor::TopLeft, kBackFromTopLeft));
    addChild(back, kBackZ);

    const bool blackAccount = ownProfile().getIsBlackAccount();
    addTabs(blackAccount);

    profile_ = SettingProfileLayer::create();
    game_ = SettingGameLayer::create();
    guides_ = SettingIntroLayer::create();
    for (Node* tab :
         {static_cast<Node*>(profile_.get()), static_cast<Node*>(game_.get()), static_cast<Node*>(guides_.get())}) {
        // A tab that failed to build is left out and the page still opens; tapMenuClick makes the
        // same null test.
        if (tab) addChild(Ref<Node>(tab));
    }

    loadReport();
    NativeInterface::webViewSetVisibility(false);
    tapMenuClick(kProfileTab);
    return true;
}

void SettingLayer::addTabs(bool blackAccount) {
    tabMenu_ = Menu::create();
    tabMenu_->setPosition({});
    const Size visible = visibleSize();
    for (int tab = 0; tab < kTabCount; ++tab) {
        const std::string_view title = kTabTitles[static_cast<std::size_t>(tab)];
        // The disabled face doubles as the look of the current tab, because tapMenuClick disables
        // the item of the tab it shows.
        const Ref<MenuButton> item = MenuButton::create({.normal = tabFace("banner_01.png", title, kWhite),
                                                         .pressed = tabFace("banner_02.png", title, kBlack),
                                                         .disabled = tabFace("banner_02.png", title, kBlack)},
                                                        [this, tab](MenuItem&) { tapMenuClick(tab); });
        // At a width of 480 the tabs stand at 256, 320, 384 and 448, with a separator 32 to the
        // left of each, half a tab's width.
        const Point at{visible.width - kFirstTabFromRight + kTabSpacing * static_cast<float>(tab),
                       visible.height - kTabsBelowTop};
        tabMenu_->addChild(item, at);
        addChild(Sprite::create("banner_line_01.png"), at - Point{kSeparatorLeft, 0}, kBannerZ);
        // Hidden, not left out: tapMenuClick goes through all the entries of tabs_ and would meet
        // a null one.
        if (tab >= kGuidesTab && blackAccount) item->setVisible(false);
        tabs_[static_cast<std::size_t>(tab)] = item;
    }
    addChild(tabMenu_, kTabsZ);
}

std::string SettingLayer::reportAddress() {
    std::string parameters;
    NativeInterface::getWebUrlParam(parameters);
    const std::string& sessionKey = GameGlobal::dataModal->profileData->sessionKey;
    // The path already ends in "&", so the host's parameters follow it directly, while the session
    // key brings its own.
    return fmt::format("{}{}{}&PSKEY={}", build::WebServer.get(), kReportPath, parameters, sessionKey);
}

void SettingLayer::loadReport() {
    NativeInterface::webViewLoadUrl(kWebViewTag, reportAddress(), false);
    refreshWebViewFrame();
    webState_ = WebState::Loaded;
}

void SettingLayer::refreshWebViewFrame() {
    // The band's height is in layout units and the host wants pixels, hence the conversion.
    NativeInterface::webViewSetMargins(0, screenPixels(kBandHeight), 0, 0);
}

void SettingLayer::tapMenuClick(int tab) {
    if (tab < 0 || tab >= kTabCount) return;
    for (int other = 0; other < kTabCount; ++other) tabs_[static_cast<std::size_t>(other)]->setEnabled(other != tab);
    for (Node* page :
         {static_cast<Node*>(profile_.get()), static_cast<Node*>(game_.get()), static_cast<Node*>(guides_.get())}) {
        if (page) page->setVisible(false);
    }
    if (tab == kReportTab) {
        NativeInterface::webViewSetVisibility(true);
        // The pause is registered under this node. Switching to another tab and viewWillDisappear
        // both lift it; a new way out of the report must do so too.
        CodeUtility::addPauseActionByNode(this);
        if (webState_ != WebState::Loaded) loadReport();
        return;
    }
    NativeInterface::webViewSetVisibility(false);
    CodeUtility::removePauseActionByNode(this);
    // Indexed by Tab. The report has returned above, so the index is 0 to 2 here.
    Node* const pages[] = {profile_.get(), game_.get(), guides_.get()};
    if (Node* page = pages[tab]) page->setVisible(true);
}

void SettingLayer::popLayer() {
    // viewWillDisappear sets the flag again if the pop begins during the call below. That is how a
    // pop that started is told from one that was refused, or from having no running scene.
    leaving_ = false;
    tabMenu_->setEnabled(false);
    if (LayerPushScene* scene = LayerPushScene::running()) scene->pushToLayerByFlag(PushLayer::Pop, false, true);
    // A pop refused while another slide runs leaves the page where it is, and its tabs working.
    if (!leaving_) tabMenu_->setEnabled(true);
}

void SettingLayer::viewWillDisappear() {
    leaving_ = true;
    // Makes tapMenuClick load the report afresh, with the parameters and session key of that
    // moment.
    webState_ = WebState::Stale;
    NativeInterface::webViewSetVisibility(false);
    CodeUtility::removePauseActionByNode(this);
}

}  // namespace morvo
