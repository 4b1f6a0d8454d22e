/*
 * Runs the top-up page, whose home tab is a native web view and whose exchange tab is a
 * PointToMoneyLayer drawn by the engine. The engine is paused while the web view covers the page
 * and runs again for the exchange panel or when the page leaves. currentTab_ and appeared_
 * together decide which of the two holds, so tab clicks, page transitions and status updates all
 * consult or set them. A new session status refreshes the amounts and may also take the exchange
 * tab away.
 */
#include "lobby/shop/PurchaseLayer.h"

#include "core/bridge/Entries.h"
#include "core/bridge/NativeInterface.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/SettingData.h"
#include "core/data/shop/PurchaseData.h"
#include "core/pagestack/LayerPushScene.h"
#include "core/toolbox/NativeViewPause.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/BvNumberLabel.h"
#include "lobby/WebViewLink.h"
#include "lobby/pages/PageCoins.h"
#include "lobby/shop/PointToMoneyLayer.h"

namespace morvo {
namespace {

/// The purchase is reported to the tracking service once per installation.
const Setting<bool> AppierAddPurchaseEvent2{"AppierAddPurchaseEvent2", false};

// Places from the page's corners; W and H are the visible size.
constexpr float kHomeTabFromRight = 35, kExchangeTabFromRight = 105, kTabFromTop = 15;
// Half of the 69 wide tab is 34.5, so this puts the divider at the tab's left edge.
constexpr Point kDividerOffset{-35, 0};
constexpr Size kTab{69, 32};
constexpr float kTabTextSize = 12;
constexpr float kBarFromTop = 37, kBarOverhang = 40;
constexpr float kCoinsX = 37, kChipX = 23, kPointsX = 239, kPointIconX = 225;
constexpr float kAmountSize = 12, kIconScale = 0.8f;
/// Dark, to read on the light bar.
constexpr Color kAmountColour{40, 40, 40};
/// The web view leaves the title and the bar uncovered.
constexpr float kWebViewTop = 45;
constexpr Color kShade{0, 0, 0};
constexpr Opacity kShadeOpacity = 150;
/// After a refresh the engine runs this long, so that the new figures are drawn before it rests again.
constexpr float kRedrawSeconds = 0.52f;
// Names the delayed pause, so that leaving the home tab or the page can cancel it.
constexpr std::string_view kRepause = "repause";

// The lowest possible order for the picture and one above it for the shade keep both under
// everything else on the page.
constexpr int kPictureZ = INT_MIN, kShadeZ = INT_MIN + 1;
constexpr int kDividerZ = 5, kTabZ = 6, kBarZ = 6, kAmountZ = 11;

std::string_view purchase(std::string_view key) {
    return localized(key, Table::Purchase);
}

// The caption is part of the face, so each button state brings its own text colour along with its
// plate.
Ref<NineSlice> tabFace(std::string_view frame, std::string_view caption, Color colour) {
    Ref<NineSlice> face = NineSlice::create(frame, kTab);
    face->setCascadeOpacity(true);
    face->addChild(
        Label::create(caption, {.size = kTabTextSize, .font = CodeUtility::getDefaultFontname(true), .color = colour}),
        Point{kTab.width / 2, kTab.height / 2});
    return face;
}

Ref<BvNumberLabel> amountLabel() {
    Ref<BvNumberLabel> label = BvNumberLabel::create({}, CodeUtility::getDefaultFontname(true), kAmountSize);
    label->useCurrencyString = true;
    label->setColor(kAmountColour);
    return label;
}

Ref<Sprite> icon(std::string_view frame) {
    Ref<Sprite> sprite = Sprite::create(frame);
    sprite->setScale(kIconScale);
    return sprite;
}

}  // namespace

// Gives null when init fails, as it does without a data model.
Ref<PurchaseLayer> PurchaseLayer::createWithURL(std::string_view address) {
    Ref<PurchaseLayer> page = make<PurchaseLayer>();
    return page->init(address) ? page : nullptr;
}

// Forgets the remembered account, so that openWebView goes to the shop's home page again for a
// named account when no address is given.
void PurchaseLayer::resetOldAccountName() {
    sOldAccountName.clear();
}

// The observers capture this page, so they must not outlive it.
PurchaseLayer::~PurchaseLayer() {
    stopObservingAll();
}

bool PurchaseLayer::init(std::string_view address) {
    if (!GameGlobal::dataModal) return false;
    address_ = address;
    const Size visible = visibleSize();
    setContentSize(visible);
    setCascadeOpacity(true);
    // The page itself is the black under its picture.
    setColor(kShade);
    addChild(Sprite::create("background/lobby_background.jpg"), Point{visible.width / 2, visible.height / 2},
             kPictureZ);
    addChild(ColorLayer::create(kShade, kShadeOpacity, visible), kShadeZ);
    addPageTitle(*this, purchase("儲值"), [this](MenuItem&) { popLayer(); });

    buildTabs();
    buildBar();
    appeared_ = true;
    openWebView();

    observe(PurchaseGoQuickPlay, [this] {
        popLayer();
        post(GoQuickPlay);
    });
    refreshMoney(false);
    refreshTapMenu();
    currentTab_ = Tab::Home;
    // Observed only now, since the handler uses the labels and tabs built above.
    observe(SessionStatusDone, [this] { notifyRefreshStatus(); });
    observe(PurchaseSuccess, [this] { notifyPurchaseSuccess(); });
    return true;
}

void PurchaseLayer::buildTabs() {
    Ref<Menu> tabs = Menu::create();
    addChild(tabs, Point{}, kTabZ);
    const auto tab = [this, &tabs](std::string_view caption, float fromRight, Tab which) {
        Ref<MenuButton> button = MenuButton::create(
            {.normal = tabFace("banner_01.png", caption, kWhite), .pressed = tabFace("banner_02.png", caption, kBlack)},
            [this, which](MenuItem&) { tapMenuClick(which); });
        const Point at{visibleSize().width - fromRight, visibleSize().height - kTabFromTop};
        Ref<Sprite> divider = Sprite::create("banner_line_01.png");
        addChild(divider, at + kDividerOffset, kDividerZ);
        return std::pair{Ref<MenuItem>(tabs->addChild(button, at)), divider};
    };
    // A black account never gets the exchange tab, as refreshTapMenu decides, so its single tab
    // isn't called a home page.
    const std::string_view home = ownProfile().getIsBlackAccount() ? purchase("儲值") : purchase("儲值首頁");
    std::tie(homeTab_, homeDivider_) = tab(home, kHomeTabFromRight, Tab::Home);
    std::tie(exchangeTab_, exchangeDivider_) = tab(purchase("兌換Tm點"), kExchangeTabFromRight, Tab::Exchange);
}

void PurchaseLayer::buildBar() {
    const Size visible = visibleSize();
    const float y = visible.height - kBarFromTop;
    Ref<Sprite> bar = Sprite::create("banner_03.png");
    // Stretches the bar to 20 past each side of the screen: a visible width of 432 gives 472. A
    // picture without width is left unscaled, which avoids dividing by zero.
    if (const float width = bar->getContentSize().width; width > 0)
        bar->setScaleX((visible.width + kBarOverhang) / width);
    addChild(bar, Point{visible.width / 2, y}, kBarZ);
    moneyLabel_ = addChild(amountLabel(), Point{kCoinsX, y}, anchor::Left, kAmountZ);
    chipIcon_ = addChild(icon("chip_pic.png"), Point{kChipX, y}, kAmountZ);
    pointLabel_ = addChild(amountLabel(), Point{kPointsX, y}, anchor::Left, kAmountZ);
    pointIcon_ = addChild(icon("gs_pic.png"), Point{kPointIconX, y}, kAmountZ);
}

void PurchaseLayer::openWebView() {
    NativeInterface::addPurchaseWebView(0, screenPixels(kWebViewTop), 0, 0);
    const std::string& account = ownProfile().getAccount();
    // The home page is requested only when the account differs from the remembered one and no
    // address was given. Opening with an address doesn't store the account, so a later opening
    // without one still goes home. When the same account returns without an address, the empty
    // address is passed on.
    if (account != sOldAccountName && address_.empty()) {
        NativeInterface::goHomePurchaseWebSide();
        sOldAccountName = account;
    } else {
        NativeInterface::loadPurchaseWebViewByURL(address_);
    }
    // The web view shows only once the page has slid in.
    NativeInterface::setPurchaseWebViewVisibility(false);
}

void PurchaseLayer::popLayer() {
    if (LayerPushScene* scene = LayerPushScene::running()) scene->pushToLayerByFlag(PushLayer::Pop, false, true);
}

// Used when the home tab is in front: the engine rests while the native view is shown over it.
// uncoverWebView undoes both.
void PurchaseLayer::coverWithWebView() {
    CodeUtility::addPauseActionByNode(this);
    NativeInterface::setPurchaseWebViewVisibility(true);
}

void PurchaseLayer::uncoverWebView() {
    NativeInterface::setPurchaseWebViewVisibility(false);
    // This stops every action on the page node, not just one belonging to the pause, so an
    // animation run on the page itself would end here too.
    stopAllActions();
    CodeUtility::removePauseActionByNode(this);
}

bool PurchaseLayer::exchangeShowing() const {
    return exchangePanel_ && exchangePanel_->isVisible();
}

void PurchaseLayer::viewDidAppear() {
    appeared_ = true;
    // Only the home tab is the web view; the exchange panel is the game's own and needs the engine.
    if (currentTab_ == Tab::Home) coverWithWebView();
}

void PurchaseLayer::viewWillDisappear() {
    // Cleared first, so that a status arriving while the page is away updates the figures but
    // leaves the engine's pause alone.
    appeared_ = false;
    // A pause still waiting from notifyRefreshStatus would otherwise remain scheduled after the
    // page has gone.
    unschedule(kRepause);
    uncoverWebView();
}

void PurchaseLayer::tapMenuClick(Tab tab) {
    if (exchangePanel_) exchangePanel_->setVisible(false);
    if (tab == Tab::Home) {
        if (currentTab_ == Tab::Home) {
            if (address_.empty()) NativeInterface::goHomePurchaseWebSide();
            address_.clear();
        } else if (appeared_) {
            coverWithWebView();
        }
        // Set even if the page isn't showing. viewDidAppear then finds the home tab and brings up
        // the web view.
        currentTab_ = Tab::Home;
        return;
    }
    // The panel is built on the first visit and kept. Later visits only show and hide it.
    if (!exchangePanel_) exchangePanel_ = addChild(PointToMoneyLayer::create());
    exchangePanel_->setVisible(true);
    // Only the way from the home tab has a web view to hide and a delayed pause to cancel. Tapping
    // the exchange tab again changes nothing here.
    if (currentTab_ == Tab::Home) {
        unschedule(kRepause);
        uncoverWebView();
    }
    currentTab_ = Tab::Exchange;
}

void PurchaseLayer::refreshMoney(bool animated) {
    const ProfileParam& profile = ownProfile();
    moneyLabel_->setToNumber(profile.getTMoney(), animated);
    const bool hasPoints = profile.getPoint() >= 1;
    pointLabel_->setVisible(hasPoints);
    pointIcon_->setVisible(hasPoints);
    // At zero points the label is hidden and keeps its old number, which is replaced once there
    // are points again.
    if (hasPoints) pointLabel_->setToNumber(profile.getPoint(), animated);
}

void PurchaseLayer::refreshTapMenu() {
    const ProfileParam& profile = ownProfile();
    const bool canExchange = profile.getPoint() != 0 && !profile.getIsBlackAccount();
    exchangeTab_->setVisible(canExchange);
    exchangeDivider_->setVisible(canExchange);
    homeTab_->setVisible(true);
    homeDivider_->setVisible(true);
    // Spending the last points removes the tab the player is on. With 9 points exchanged for
    // coins, the new status shows 0, the tab goes and the home tab's web view returns.
    if (!canExchange && exchangeShowing()) tapMenuClick(Tab::Home);
}

void PurchaseLayer::notifyRefreshStatus() {
    refreshMoney(true);
    // This may switch to the home tab, so it has to run before currentTab_ is tested below.
    refreshTapMenu();
    // A page over this one owns the engine's rest, and the exchange tab keeps it running.
    if (!appeared_) return;
    // The engine has to run for the new amounts to be drawn. The web view stays visible meanwhile.
    stopAllActions();
    CodeUtility::removePauseActionByNode(this);
    if (currentTab_ != Tab::Home) return;
    // The engine runs a moment so that the new figures are drawn, then rests again under the web view.
    scheduleOnce(kRepause, kRedrawSeconds, [this](float) {
        // Checked again because the player may have changed the tab or left the page during the
        // delay.
        if (appeared_ && currentTab_ == Tab::Home) CodeUtility::addPauseActionByNode(this);
    });
}

void PurchaseLayer::notifyPurchaseSuccess() {
    analytics::logEvent("purchase_success");
    // The analytics event above is logged for every purchase, while the stored flag lets the
    // tracking report through only the first time.
    if (AppierAddPurchaseEvent2.get()) return;
    AppierAddPurchaseEvent2.set(true);
    NativeInterface::appierAddPurchase("1");
}

}  // namespace morvo
