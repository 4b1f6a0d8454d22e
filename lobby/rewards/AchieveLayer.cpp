#include "lobby/rewards/AchieveLayer.h"

#include "core/bridge/DataProcess.h"
#include "core/data/lobby/AchieveData.h"
#include "core/data/session/ProfileData.h"
#include "core/pagestack/LayerPushScene.h"
#include "core/toolbox/LoadingView.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/BvSprite.h"
#include "core/widgets/BvSpriteBatchNode.h"
#include "lobby/pages/BadgeNode.h"
#include "lobby/pages/PageCoins.h"
#include "lobby/rewards/AchieveDetailLayer.h"

namespace morvo {
namespace {

constexpr int kBackgroundZ = INT_MIN, kDimZ = INT_MIN + 1;
constexpr int kDividerZ = 5, kTabMenuZ = 6, kBadgeZ = 6;
constexpr Opacity kDimOpacity = 150;

/// The tabs stand in a row ending at the right edge, `kTabStep` apart, their middles `kTabsFromRight` in.
constexpr float kTabsFromRight = 256 - 32, kTabStep = 64, kTabFromTop = 15;
constexpr float kTabTextSize = 12;
constexpr Size kTabSize{64, 30};
constexpr Point kDividerShift{-32, 0};

constexpr std::array<std::string_view, AchieveLayer::kTabs> kTabKeys{"每日", "一般", "偉大", "活動"};

Ref<Node> tabFace(std::string_view frame, std::size_t tab, Color textColor) {
    Ref<Label> text = Label::create(achieveText(kTabKeys[tab]),
                                    {.size = kTabTextSize, .font = CodeUtility::getDefaultFontname(true)});
    return BvScale9Sprite::createWithSpriteFrameNameNode(frame, text, {}, textColor, kOpaque, kTabSize);
}

}  // namespace

Ref<AchieveLayer> AchieveLayer::create() {
    Ref<AchieveLayer> page = make<AchieveLayer>();
    return page->init() ? page : nullptr;
}

AchieveLayer::~AchieveLayer() {
    stopObservingAll();
}

bool AchieveLayer::init() {
    const Size visible = visibleSize();
    setContentSize(visible);
    setCascadeOpacity(true);
    addChild(Sprite::create("background/lobby_background.jpg"), visible.center(), kBackgroundZ);
    addChild(ColorLayer::create(kBlack, kDimOpacity, visible), Point{}, kDimZ);
    addPageTitle(*this, achieveText("成就"), [this](MenuItem&) { popLayer(); });

    tabMenu_ = addChild(Menu::create(), Point{}, kTabMenuZ);
    for (std::size_t tab = 0; tab < kTabs; ++tab) buildTab(tab);
    tabButtons_[0]->setEnabled(false);

    observe(SessionStatusDone, [this] { notifyRefreshStatus(); });
    observe(PatchAchieveDone, [this](Text* refusal) { notifyPatchAchieveDone(refusal); });
    observe(RequestAchieveNumber, [this] { notifyRequestAchieveNumber(); });
    observe(UpdateAchieveNumber, [this](Array* counts) { notifyUpdateAchieveNumber(counts); });
    post(RequestAchieveNumber);
    return true;
}

void AchieveLayer::buildTab(std::size_t tab) {
    const Size visible = visibleSize();
    Ref<MenuButton> button = MenuButton::create({.normal = tabFace("banner_01.png", tab, kWhite),
                                                 .pressed = tabFace("banner_02.png", tab, kBlack),
                                                 .disabled = tabFace("banner_02.png", tab, kBlack)},
                                                [this](MenuItem& sender) { tapMenuClick(sender); });
    const Point at{visible.width - kTabsFromRight + kTabStep * static_cast<float>(tab), visible.height - kTabFromTop};
    tabButtons_[tab] = tabMenu_->addChild(button, at);
    addChild(Sprite::create("banner_line_01.png"), at + kDividerShift, kDividerZ);
    badges_[tab] = addChild(BadgeNode::create(), at + Point{button->getContentSize().width / 3, 0}, kBadgeZ);
    badges_[tab]->setNumber(0);
}

void AchieveLayer::viewDidAppear() {
    tapMenuClick(*tabButtons_[0]);
}

void AchieveLayer::tapMenuClick(MenuItem& sender) {
    std::size_t chosen = 0;
    for (std::size_t tab = 0; tab < kTabs; ++tab) {
        const bool tapped = tabButtons_[tab].get() == &sender;
        tabButtons_[tab]->setEnabled(!tapped);
        if (tapped) chosen = tab;
    }
    for (const Ref<AchieveDetailLayer>& page : tabPages_) {
        if (page) page->setVisible(false);
    }
    if (!tabPages_[chosen]) tabPages_[chosen] = addChild(AchieveDetailLayer::create(static_cast<std::uint8_t>(chosen)));
    tabPages_[chosen]->setVisible(true);
}

void AchieveLayer::popLayer() {
    LayerPushScene* scene = LayerPushScene::running();
    if (!scene) return;
    scene->pushToLayerByFlag(PushLayer::Pop, false, true);
    // No tab reacts while the page slides away.
    tabMenu_->setEnabled(false);
}

void AchieveLayer::notifyRefreshStatus() {
    CodeUtility::removeLoadingView();
    for (const Ref<AchieveDetailLayer>& page : tabPages_) {
        if (page) page->reloadTable();
    }
}

void AchieveLayer::notifyPatchAchieveDone(const Text* refusal) {
    CodeUtility::removeLoadingView();
    if (refusal) platform().showMessageBox(refusal->value, "", localized("確認", Table::Common));
}

void AchieveLayer::notifyRequestAchieveNumber() {
    DataProcess::sendString("fetch_achievement_tab_info");
}

void AchieveLayer::notifyUpdateAchieveNumber(const Array* counts) {
    if (!counts) return;
    for (std::size_t tab = 0; tab < kTabs; ++tab) {
        const Number* count = counts->at<Number>(tab);
        badges_[tab]->setNumber(count ? static_cast<int>(count->value) : 0);
    }
}

}  // namespace morvo
