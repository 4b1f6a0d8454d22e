/*
 * Shows the dealers one page at a time and sends the player's choice. The scroll view holds an
 * empty strip that only takes touches; the dealer sprites are children of page_ and are placed to
 * match the strip's offset. A drag moves the strip and then calls updateDealerStateInMove, its end
 * snaps the strip and calls updateDealerStateInTheEnd, and an arrow sends strip and sprites off
 * together. selected_ is the dealer in front, while the hired one is read from the dealer list
 * whenever it is needed.
 */
#include "lobby/settings/SettingEnvironmentLayer.h"

#include <cmath>

#include "core/bridge/DataProcess.h"
#include "core/data/DataModal.h"
#include "core/data/session/SettingData.h"
#include "core/data/table/GameData.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/Buttons.h"
#include "lobby/LobbyDialogLayer.h"

namespace morvo {
namespace {

/// The dialog is laid out in the base frame; the panel's lower left stands here in it.
constexpr Size kPanelSize{332, 230};
// The base frame's centre is 216, 144, so this corner comes to 50, 29, and onPanel turns the
// view's centre 216, 132 into 166, 103.
constexpr Point kPanelOrigin{216 - 332 / 2.0f, 144 - 230 / 2.0f};
constexpr Point kViewCentre{216, 132};
constexpr float kCornerRadius = 5.5f;
constexpr int kCornerSteps = 6;

constexpr Size kTabSize{60, 22};
constexpr float kTabTitleSize = 12;
constexpr Color kTabIdle{120, 120, 120};
constexpr float kCloseInset = 4;

constexpr Color kBackdropTint{0, 90, 160};
constexpr Size kGlow{314, 50};
constexpr Point kGlowAt{59, 178};
// Our table picture is taller than the strip of rail that the dialog wants in sight, so it stands lower.
constexpr Point kTableAt{216, 40};
constexpr float kTableScale = 1.2f;
constexpr Point kLeftArrowAt{164, 186};
constexpr Point kRightArrowAt{269, 186};

constexpr Point kHireAt{300, 70};
constexpr Size kHireSize{100, 30};
constexpr float kHireTitleSize = 14;
constexpr Color kHirePressedTitle{166, 166, 166};

constexpr Point kNameAt{80, 100};
constexpr float kNameSize = 14;
constexpr float kFeeSize = 11;
constexpr Opacity kFeeOpacity = 128;
constexpr Point kDescriptionAt{82, 68};
constexpr Size kDescriptionBox{160, 40};
constexpr float kDescriptionSize = 11;

// The dealers stand behind the table's rail, the chosen one before the others; the texts lie on the felt.
constexpr int kBackZ = INT_MIN;
// The numbers from here to kTextZ order the children of page_. The arrows, the hire button and the
// clipping node below are children of the panel, so the two groups do not compete.
constexpr int kWaitingZ = INT_MAX - 3;
constexpr int kChosenZ = INT_MAX - 2;
constexpr int kTableZ = INT_MAX - 1;
constexpr int kTextZ = INT_MAX;
constexpr int kArrowsZ = INT_MAX - 1;
constexpr int kHireZ = INT_MAX;
constexpr int kClipZ = 1;

constexpr std::string_view kVipPicture = "common/dealer/dealer_vip.png";

Point onPanel(Point design) {
    return design - kPanelOrigin;
}

DealerParam& dealerList() {
    return *GameGlobal::dataModal->settingData->getDealerParam();
}

// Measures the picture of slot 0 alone, and all pages take its size. The layer and the strip must
// both get their page width from here, or one offset would mean different pages to them. The width
// has to be above 0, because nearestPage divides by it.
Size pageSize() {
    const Size picture = Sprite::create(SettingEnvironmentLayer::dealerPicture(0))->getContentSize();
    // Without its dealer pictures a damaged package still gets pages to turn, each as wide as the view.
    if (picture.width <= 0 || picture.height <= 0)
        return {SettingEnvironmentLayer::kViewWidth, SettingEnvironmentLayer::kViewHeight};
    return picture * DealerScrollView::kPageScale;
}

/// The view's outline with its bottom corners rounded: full-width bands, each bottom one a little narrower.
Ref<Node> roundedStencil() {
    Ref<Node> stencil = Node::create();
    const float step = kCornerRadius / kCornerSteps;
    stencil->addChild(Sprite::createSolid(
                          {SettingEnvironmentLayer::kViewWidth, SettingEnvironmentLayer::kViewHeight - kCornerRadius}),
                      Point{0, kCornerRadius}, anchor::BottomLeft);
    // Each band takes its inset from the circle at the band's middle height. Band 0 has a rise of
    // 5.04 and an inset of 3.30, band 5 a rise of 0.46 and an inset of 0.02, so the corner runs
    // out into the straight side. The rise stays below the radius, which keeps the root's argument
    // positive.
    for (int band = 0; band < kCornerSteps; ++band) {
        const float rise = kCornerRadius - step * (static_cast<float>(band) + 0.5f);
        const float inset = kCornerRadius - std::sqrt(kCornerRadius * kCornerRadius - rise * rise);
        stencil->addChild(Sprite::createSolid({SettingEnvironmentLayer::kViewWidth - 2 * inset, step}),
                          Point{inset, step * static_cast<float>(band)}, anchor::BottomLeft);
    }
    return stencil;
}

Ref<NineSlice> tabFace(std::string_view frame, Color titleColor) {
    Ref<NineSlice> face = NineSlice::create(frame, kTabSize);
    face->setCascadeOpacity(true);
    face->addChild(Label::create(localized("荷官", Table::Settings), {.size = kTabTitleSize, .color = titleColor}),
                   face->getContentSize().center());
    return face;
}

Ref<MenuButton> arrow(bool left, MenuHandler handler) {
    Ref<MenuButton> button = Buttons::tinted("pic_arrow.png", std::move(handler));
    if (left) button->setScaleX(-1);
    return button;
}

}  // namespace

// The strip

Ref<DealerScrollView> DealerScrollView::create() {
    Ref<DealerScrollView> view = make<DealerScrollView>();
    return view->init() ? view : nullptr;
}

bool DealerScrollView::init() {
    pageSize_ = pageSize();
    const Size viewSize{kViewWidth, pageSize_.height};
    setContentSize(viewSize);
    Ref<Layer> strip = Layer::create();
    // The strip exceeds the view by one page for each dealer after the first, so the last dealer's
    // page lies exactly at the end of the scrolling range.
    strip->setContentSize({kViewWidth + (DealerParam::kSlotCount - 1) * pageSize_.width, pageSize_.height});
    view_ = ScrollView::create(viewSize, strip);
    view_->setDirection(ScrollDirection::Horizontal);
    view_->setContainerSize(strip->getContentSize());
    addChild(view_);
    // The strip opens on the hired dealer without animation. The layer sets selected_ from the
    // same serial, so strip and sprites agree from the start.
    const int hired = DealerParam::getArrayIndexBySerial(dealerList().getDefaultDealerSerial());
    view_->setContentOffset({-pageSize_.width * static_cast<float>(hired), 0});
    return true;
}

// With pages 100 wide, an offset of -260 is 2.6 pages and gives 3, while -250 gives 2, as an exact
// half does not count up. Pulled past the start, an offset of 30 gives 0 but 120 gives -1, so
// callers have to check or clamp the result.
int DealerScrollView::nearestPage(float offset, float pageWidth) {
    const float travelled = -offset / pageWidth;
    const float whole = std::trunc(travelled);
    return static_cast<int>(whole) + ((travelled - whole) * pageWidth > pageWidth / 2 ? 1 : 0);
}

void DealerScrollView::snapTo(int page) {
    // Any scrolling left over from the release is stopped first, or it would pull against the
    // snap.
    view_->stopScrolling();
    view_->setContentOffsetInDuration({-pageSize_.width * static_cast<float>(page), 0}, kSnapSeconds);
}

void DealerScrollView::settle() {
    const int page = nearestPage(view_->getContentOffset().x, pageSize_.width);
    // Beyond the first or last dealer no snap is made, and view_ stays as its own touch handling
    // left it.
    if (page >= 0 && page < DealerParam::kSlotCount) snapTo(page);
}

void DealerScrollView::setFollowers(std::function<void()> moved, std::function<void()> ended) {
    moved_ = std::move(moved);
    ended_ = std::move(ended);
}

bool DealerScrollView::onTouchBegan(const Touch& touch) {
    return taking_ && isVisibleInTree() && view_->onTouchBegan(touch);
}

void DealerScrollView::onTouchMoved(const Touch& touch) {
    // The view moves first, because the follower reads the new offset.
    view_->onTouchMoved(touch);
    if (moved_) moved_();
}

void DealerScrollView::onTouchEnded(const Touch& touch) {
    view_->onTouchEnded(touch);
    settle();
    if (ended_) ended_();
}

void DealerScrollView::onTouchCancelled(const Touch& touch) {
    view_->onTouchCancelled(touch);
    settle();
    if (ended_) ended_();
}

// The dialog

bool SettingEnvironmentLayer::isVipMode() {
    const GameData& table = *GameGlobal::dataModal->gameData;
    return table.getGameType() == GameData::kVipTable && table.getIsInGameScene();
}

std::string SettingEnvironmentLayer::dealerPicture(int slot) {
    // The data model is tested before isVipMode, which reads it unchecked. Outside that case slot
    // 3 gives dealer_basic_03.png.
    if (slot == 0 && GameGlobal::dataModal && isVipMode()) return std::string(kVipPicture);
    return fmt::format("common/dealer/dealer_basic_{:02d}.png", slot);
}

int SettingEnvironmentLayer::hiredSlot() const {
    return DealerParam::getArrayIndexBySerial(dealerList().getDefaultDealerSerial());
}

bool SettingEnvironmentLayer::init(int) {
    if (!GameGlobal::dataModal || !ModalDialog::init(kPanelSize)) return false;
    Node& panel = *getPanel();
    panel.addChild(NineSlice::create("bg_slim.png", kPanelSize), kPanelSize.center(), kBackZ);

    page_ = Node::create();
    page_->setCascadeOpacity(true);
    Ref<ClippingNode> clip = ClippingNode::createWithStencil(roundedStencil());
    clip->setContentSize({kViewWidth, kViewHeight});
    // This shift makes the coordinates of page_ equal to the panel's: a child at
    // onPanel(kViewCentre) lands in the middle of the clipping node. That is why onPanel serves
    // for children of either.
    clip->addChild(page_, Point{kViewWidth, kViewHeight} / 2 - onPanel(kViewCentre));
    panel.addChild(clip, onPanel(kViewCentre), anchor::Center, kClipZ);

    tab_ = MenuButton::create({.normal = tabFace("shop_btn_off.png", kTabIdle),
                               .pressed = tabFace("shop_btn_on.png", kBlack),
                               .disabled = tabFace("shop_btn_on.png", kBlack)},
                              [this](MenuItem&) { tabItemOnClick(); });
    tab_->setAnchorPoint(anchor::BottomLeft);
    addButton(tab_, onPanel({kCentreX - kViewWidth / 2, kViewCentre.y + kViewHeight / 2}));
    Ref<MenuButton> close = Buttons::tinted(
        "btn_close_on.png", [this](MenuItem&) { closeItemOnClick(); }, "btn_close_down.png");
    close->setAnchorPoint(anchor::TopRight);
    addButton(close, Point{kPanelSize.width - kCloseInset, kPanelSize.height - kCloseInset});

    initialDealerPage();
    tabItemOnClick();
    // The observers come last, because their handlers use the hire button, the arrows and the
    // strip that initialDealerPage makes.
    observe(DisableHireDealerButton, [this] { notifyDisableHireDealerButton(); });
    observe(CloseGameDialog, [this] { closeItemOnClick(); });
    return true;
}

// The order of steps matters: addDealers places the sprites by selected_ and pageWidth_, and
// updateDealerDescription at the end writes to the labels and the hire button.
void SettingEnvironmentLayer::initialDealerPage() {
    Ref<Sprite> backdrop = Sprite::create("background/game_bg.jpg");
    backdrop->setColor(kBackdropTint);
    page_->addChild(backdrop, onPanel({kCentreX, 144}), kBackZ);
    page_->addChild(GradientLayer::create({kWhite, kOpaque}, {kWhite, 0}, kGlow), onPanel(kGlowAt), kBackZ + 1);
    Ref<Sprite> table = Sprite::create("background/table_basic.png");
    table->setScale(kTableScale);
    page_->addChild(table, onPanel(kTableAt), kTableZ);

    arrowMenu_ = Menu::create();
    arrowMenu_->setPosition({});
    leftArrow_ = arrow(true, [this](MenuItem&) { switchToOtherDealer(-1); });
    rightArrow_ = arrow(false, [this](MenuItem&) { switchToOtherDealer(1); });
    arrowMenu_->addChild(leftArrow_, onPanel(kLeftArrowAt));
    arrowMenu_->addChild(rightArrow_, onPanel(kRightArrowAt));
    getPanel()->addChild(arrowMenu_, kArrowsZ);
    forwardTouchesTo(*arrowMenu_);

    addHireButton();
    selected_ = hiredSlot();
    pageWidth_ = pageSize().width;
    addTexts();
    addDealers();

    scrollView_ = DealerScrollView::create();
    const Size surface = scrollView_->getContentSize();
    getPanel()->addChild(scrollView_, onPanel({kCentreX - kViewWidth / 2, 144 - surface.height / 2 + 41}));
    scrollView_->setFollowers([this] { updateDealerStateInMove(); }, [this] { updateDealerStateInTheEnd(); });
    forwardTouchesTo(*scrollView_);
    forwardTouchesTo(*hireButton_);
    showArrows(selected_);
    updateDealerDescription(selected_);
}

void SettingEnvironmentLayer::addHireButton() {
    const std::string_view hire = localized("雇用荷官", Table::Settings);
    hireButton_ = ControlButton::create(NineSlice::create("btn_style_02_on.png", kHireSize),
                                        Label::create(hire, {.size = kHireTitleSize}));
    hireButton_->setBackground(ControlState::Highlighted, NineSlice::create("btn_style_02_down.png", kHireSize));
    hireButton_->setBackground(ControlState::Disabled, NineSlice::create("btn_style_01_null.png", kHireSize));
    hireButton_->setTitle(ControlState::Highlighted, hire);
    hireButton_->setTitle(ControlState::Disabled, localized("已雇用", Table::Settings));
    hireButton_->setTitleColor(ControlState::Normal, kWhite);
    hireButton_->setTitleColor(ControlState::Highlighted, kHirePressedTitle);
    hireButton_->setTitleColor(ControlState::Disabled, kBlack);
    hireButton_->setPreferredSize(kHireSize);
    hireButton_->setZoomOnTouchDown(false);
    hireButton_->setHandler([this](ControlButton&) { hireDealerOnClick(); });
    // Stays disabled, with the title for an already hired dealer, until updateDealerDescription
    // compares the dealer shown with the hired one.
    hireButton_->setEnabled(false);
    getPanel()->addChild(hireButton_, onPanel(kHireAt), kHireZ);
}

void SettingEnvironmentLayer::addTexts() {
    nameLabel_ = Label::create("", {.size = kNameSize});
    page_->addChild(nameLabel_, onPanel(kNameAt), anchor::Left, kTextZ);
    feeLabel_ = Label::create("", {.size = kFeeSize});
    feeLabel_->setOpacity(kFeeOpacity);
    // Starts on the same point as the name; updateDealerDescription moves it to the name's right
    // end each time the name changes.
    page_->addChild(feeLabel_, onPanel(kNameAt), anchor::Left, kTextZ);
    descriptionLabel_ = Label::create(
        "", {.size = kDescriptionSize, .box = kDescriptionBox, .align = HAlign::Left, .verticalAlign = VAlign::Center});
    page_->addChild(descriptionLabel_, onPanel(kDescriptionAt), anchor::Left, kTextZ);
}

void SettingEnvironmentLayer::addDealers() {
    for (int slot = 0; slot < DealerParam::kSlotCount; ++slot) {
        Ref<Sprite> dealer = Sprite::create(dealerPicture(slot));
        dealer->setOpacity(kWaitingOpacity);
        page_->addChild(dealer, standing(slot, selected_), anchor::Bottom, kWaitingZ);
        dealers_[static_cast<std::size_t>(slot)] = dealer;
    }
    Sprite& chosen = *dealers_[static_cast<std::size_t>(selected_)];
    chosen.setScale(kChosenScale);
    chosen.setOpacity(kOpaque);
    chosen.setPosition(onPanel({kCentreX, kChosenY}));
    chosen.setZOrder(kChosenZ);
}

// Slot 3 stands two pages to the right of the centre while slot 1 is selected, and slot 0 one page
// to the left.
Point SettingEnvironmentLayer::standing(int slot, int selected) const {
    return onPanel({kCentreX + static_cast<float>(slot - selected) * pageWidth_, kStandingY});
}

// Leaves the scale alone, because the callers set it: an arrow animates it and a drag works it out
// from the distance.
void SettingEnvironmentLayer::choose(Sprite& dealer) {
    dealer.setZOrder(kChosenZ);
    dealer.setOpacity(kOpaque);
}

void SettingEnvironmentLayer::wait(Sprite& dealer) {
    dealer.setZOrder(kWaitingZ);
    dealer.setOpacity(kWaitingOpacity);
    dealer.setScale(1);
}

// The right arrow goes by selected_ and not by the argument, so selected_ must be up to date
// before the call.
void SettingEnvironmentLayer::showArrows(int leftFrom) {
    leftArrow_->setVisible(leftFrom > 0);
    rightArrow_->setVisible(selected_ < DealerParam::kSlotCount - 1);
}

void SettingEnvironmentLayer::tabItemOnClick() {
    // The disabled face looks the same as the pressed one, so disabling the tab shows it as the
    // chosen one.
    tab_->setEnabled(false);
    page_->setVisible(true);
}

void SettingEnvironmentLayer::switchToOtherDealer(int step) {
    // Only the sign of step counts, and 0 goes right. At either end the clamp keeps the same
    // dealer, and the moves below just lead to the same places.
    selected_ = std::clamp(selected_ + (step < 0 ? -1 : 1), 0, DealerParam::kSlotCount - 1);
    for (int slot = 0; slot < DealerParam::kSlotCount; ++slot) {
        Sprite& dealer = *dealers_[static_cast<std::size_t>(slot)];
        dealer.stopAllActions();
        if (slot == selected_) {
            choose(dealer);
            dealer.runAction(act::spawn(
                {act::moveTo(kMoveSeconds, onPanel({kCentreX, kChosenY})), act::scaleTo(kMoveSeconds, kChosenScale)}));
        } else {
            wait(dealer);
            dealer.runAction(act::moveTo(kMoveSeconds, standing(slot, selected_)));
        }
    }
    updateDealerDescription(selected_);
    scrollView_->stopAllActions();
    // The strip goes to the same page in the same time as the sprites, so a drag begun afterwards
    // finds them in agreement. This does not call the followers, which run on touches only.
    scrollView_->getScrollView()->setContentOffsetInDuration({-pageWidth_ * static_cast<float>(selected_), 0},
                                                             kMoveSeconds);
    showArrows(selected_);
}

void SettingEnvironmentLayer::updateDealerStateInMove() {
    const float offset = scrollView_->getScrollView()->getContentOffset().x;
    const int nearest = DealerScrollView::nearestPage(offset, pageWidth_);
    // nearest can lie outside the slots when the strip is pulled beyond an end; shown is the real
    // dealer closest to it and may index dealers_.
    const int shown = std::clamp(nearest, 0, DealerParam::kSlotCount - 1);
    const bool outOfRange = -offset < 0 || -offset > (DealerParam::kSlotCount - 1) * pageWidth_;
    for (int slot = 0; slot < DealerParam::kSlotCount; ++slot) {
        Sprite& dealer = *dealers_[static_cast<std::size_t>(slot)];
        dealer.stopAllActions();
        const float x = kCentreX + static_cast<float>(slot) * pageWidth_ + offset;
        if (slot != shown) {
            dealer.setPosition(onPanel({x, kStandingY}));
        } else if (outOfRange) {
            dealer.setPosition(onPanel({x, kChosenY}));
        } else {
            // The front dealer is at most half a page from the centre here. With pages 100 wide it
            // has kChosenScale and stands 6 below kStandingY at distance 0; at 25 it is 0.15
            // smaller and 3 below, and at 50 it is 0.3 smaller and at kStandingY itself.
            const float away = std::trunc(std::abs(kCentreX - x));
            dealer.setScale(kChosenScale - away / pageWidth_ * 0.6f);
            dealer.setPosition(onPanel({x, kStandingY + (away * 12 / pageWidth_ - 6)}));
        }
    }
    // Runs only when another dealer comes to the front, so the texts are not set again at each
    // movement. It must precede showArrows, which reads selected_.
    if (shown != selected_) {
        wait(*dealers_[static_cast<std::size_t>(selected_)]);
        choose(*dealers_[static_cast<std::size_t>(shown)]);
        updateDealerDescription(shown);
        selected_ = shown;
    }
    showArrows(nearest);
}

// Takes selected_ as the last movement left it and does not read the offset, so the sprites glide
// to their final places while the strip is still snapping.
void SettingEnvironmentLayer::updateDealerStateInTheEnd() {
    for (int slot = 0; slot < DealerParam::kSlotCount; ++slot) {
        Sprite& dealer = *dealers_[static_cast<std::size_t>(slot)];
        dealer.stopAllActions();
        if (slot == selected_) {
            dealer.runAction(act::spawn(
                {act::moveTo(kMoveSeconds, onPanel({kCentreX, kChosenY})), act::scaleTo(kMoveSeconds, kChosenScale)}));
        } else {
            dealer.setScale(1);
            dealer.runAction(act::moveTo(kMoveSeconds, standing(slot, selected_)));
        }
    }
}

void SettingEnvironmentLayer::updateDealerDescription(int slot) {
    const DealerParam& list = dealerList();
    // The VIP entries stand in for slot 0 in VIP mode only. Otherwise the lists are indexed by
    // slot and need an entry for each one.
    const bool vip = slot == 0 && isVipMode();
    const auto index = static_cast<std::size_t>(slot);
    nameLabel_->setString(vip ? list.getVIPName() : list.getName()[index]);
    feeLabel_->setString(fmt::format(" - {}{} of big blind as dealer's fee per game",
                                     vip ? list.getVIPFee() : list.getFee()[index], "%"));
    feeLabel_->setPosition(nameLabel_->getPosition() + Point{nameLabel_->getContentSize().width, 0});
    descriptionLabel_->setString(vip ? list.getVIPLongDescription() : list.getLongDescription()[index]);
    hireButton_->setEnabled(slot != hiredSlot());
}

// For serial 7 the command is setGameRoomItems [{"serial":"7","type":"dealer"}]; the doubled
// braces are how fmt writes single ones. The button is not changed here but when
// DisableHireDealerButton arrives.
void SettingEnvironmentLayer::hireDealerOnClick() const {
    DataProcess::sendString(fmt::format(R"(setGameRoomItems [{{"serial":"{}","type":"dealer"}}])",
                                        DealerParam::getSerialByArrayIndex(selected_)));
}

void SettingEnvironmentLayer::notifyDisableHireDealerButton() {
    // Compares again instead of simply disabling, so the button stays usable if the player has
    // turned to another dealer in the meantime.
    hireButton_->setEnabled(selected_ != hiredSlot());
}

void SettingEnvironmentLayer::closeItemOnClick() {
    // The close button and CloseGameDialog can both arrive, and the second finds the dialog
    // closing. Arrows and strip are stopped so that the dealers cannot be turned while it goes.
    if (isClosing()) return;
    arrowMenu_->setEnabled(false);
    scrollView_->stopTakingTouches();
    close();
}

}  // namespace morvo
