/*
 * Builds the shop window with its tabs and the store's category buttons, and opens the buy dialog
 * for a chosen item. A tab tap disables that tab's button, hides the lists and shows the tab's
 * own, which is created on the first visit and kept. A category tap hands its code to the store's
 * list as a filter, so that list must exist before a category is selected. Purchases travel by
 * notification: ShopBuy brings the item and opens the dialog, and ShopBuyClose comes back when the
 * dialog has finished.
 */
#include "lobby/shop/ShopLayer.h"

#include "core/app/SceneTag.h"
#include "core/data/DataModal.h"
#include "core/data/shop/ShopData.h"
#include "core/data/shop/ShopParam.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "lobby/pages/BadgeNode.h"
#include "lobby/shop/ShopDialogLayer.h"
#include "lobby/shop/ShopScrollLayer.h"

namespace morvo {
namespace {

// Places in the 432 x 288 frame; the panel is the shop's background, centred in it.
constexpr Size kPanel{365, 275};
constexpr Point kFrameCentre{kBaseSize.width / 2, kBaseSize.height / 2};
// For the 365 x 275 panel this is (33.5, 6.5), so the close button's (380, 265) becomes (346.5,
// 258.5) on the panel.
constexpr Point kPanelOrigin = Point{kBaseSize.width - kPanel.width, kBaseSize.height - kPanel.height} * 0.5f;
constexpr Point kCloseAt{380, 265};
constexpr float kFirstTabX = 68.5f, kTabStep = 46.5f, kTabY = 257;
constexpr float kTabTextSize = 10;
constexpr Color kTabTextGrey{200, 200, 200};
// The step equals the button width of 52, so neighbours touch; the sixth button stands at 86 + 5 *
// 52 = 346.
constexpr float kFirstCategoryX = 86, kCategoryStep = 52, kCategoryY = 230;
constexpr Size kCategorySize{52, 22};
constexpr float kCategoryTextSize = 10;
constexpr Opacity kCategoryIdleOpacity = 170;
constexpr Point kBadgeOffset{18, 6};
constexpr Size kListFrame{340, 214};
constexpr Point kListFrameAt{216, 33};
/// The store's list stands lower, under the category buttons.
constexpr float kStoreListDrop = 15;

constexpr int kBackgroundZ = -1;
constexpr int kMenuZ = 100;
// One above the menu, so the category buttons and the badge are drawn over it.
constexpr int kCategoryLayerZ = 101;
constexpr int kCategoryButtonZ = 1, kSeparatorZ = 2, kBadgeZ = 3;

struct TabLabel {
    std::string_view key;
    Table table;
};
// The rows follow the numeric order of ShopType, because buildTabs turns a row's index straight
// into the tab.
constexpr std::array<TabLabel, ShopLayer::kTabCount> kTabLabels{{
    {"商城", Table::Common},
    {"延效", Table::Common},
    {"物品", Table::Achievements},
    {"勳章", Table::Achievements},
    {"其它", Table::Common},
}};
// Captions pair by index with kCategoryCodes, so the two lists must change together.
constexpr std::array<std::string_view, ShopLayer::kCategoryCount> kCategoryLabels{"富豪", "風水", "求愛",
                                                                                  "話題", "美食", "禮包"};

/// A point of the frame on the panel.
constexpr Point onPanel(Point design) {
    return design - kPanelOrigin;
}

std::size_t slot(ShopType tab) {
    return static_cast<std::size_t>(tab);
}

Ref<Sprite> tabFace(std::string_view frame, std::string_view caption, Color colour) {
    Ref<Sprite> face = Sprite::create(frame);
    face->setCascadeOpacity(true);
    Ref<Label> label =
        Label::create(caption, {.size = kTabTextSize, .font = CodeUtility::getDefaultFontname(true), .color = colour});
    face->addChild(label, Point{face->getContentSize().width / 2, face->getContentSize().height / 2});
    return face;
}

Ref<NineSlice> categoryFace(std::string_view frame, Opacity opacity) {
    Ref<NineSlice> face = NineSlice::create(frame, kCategorySize);
    face->setOpacity(opacity);
    return face;
}

// The first and last buttons have end frames of their own; those between share one.
std::string_view categoryFrame(int index) {
    if (index == 0) return "shop_bt_01.png";
    return index == ShopLayer::kCategoryCount - 1 ? "shop_bt_03.png" : "shop_bt_02.png";
}

}  // namespace

// A requested code wins over the server's default, and Rich stands in when the chosen one is
// empty. A code that is not in kCategoryCodes falls back to 0, so the result is always a valid
// index: "M" gives 2, an unknown "Z" gives 0.
int ShopLayer::categoryIndexFor(std::string_view filter, std::string_view serverDefault) {
    std::string_view code = filter != ShopItemFilter::None ? filter : serverDefault;
    if (code.empty()) code = ShopItemFilter::Rich;
    const auto* const found = std::ranges::find(kCategoryCodes, code);
    return found != kCategoryCodes.end() ? static_cast<int>(found - kCategoryCodes.begin()) : 0;
}

bool ShopLayer::init(ShopOpenType openType, std::string_view account, std::string_view filter) {
    if (!GameGlobal::dataModal || !ModalDialog::init(kPanel, CloseOn::TapOutside)) return false;
    // Stored before buildTabs, which decides by it which tabs to hide.
    openType_ = openType;
    account_ = account;
    buildFrame();
    buildTabs();
    buildCategories();
    observe(ShopBuy, [this](ShopParam* item) { notifyShopBuy(item); });
    observe(ShopBuyClose, [this] { notifyShopBuyClose(); });

    const int first = categoryIndexFor(filter, GameGlobal::dataModal->shopData->getShopOpenTag());
    // The order matters: this call creates the store's list, and itemTagClick then passes the
    // filter to it. Reversed, the category would look selected while the list received no code.
    tapMenuClick(ShopType::Store);
    itemTagClick(*categoryButtons_[static_cast<std::size_t>(first)]);
    Ref<BadgeNode> badge = BadgeNode::create();
    badge->setString("!");
    // The badge marks the category chosen at opening and stays there when another one is tapped.
    badge_ = categoryLayer_->addChild(
        badge, categoryButtons_[static_cast<std::size_t>(first)]->getPosition() + kBadgeOffset, kBadgeZ);
    return true;
}

ShopLayer::~ShopLayer() {
    // The observers capture this, so they are removed while the members they use still exist.
    stopObservingAll();
}

void ShopLayer::buildFrame() {
    Node& panel = *getPanel();
    panel.addChild(NineSlice::create("face_bg_1.png", kPanel), onPanel(kFrameCentre), kBackgroundZ);
    panel.addChild(NineSlice::create("shop_bg.png", kListFrame), onPanel(kListFrameAt), anchor::Bottom, kBackgroundZ);
    Ref<MenuButton> close = MenuButton::create(
        {.normal = Sprite::create("btn_close_on.png"), .pressed = Sprite::create("btn_close_down.png")},
        [this](MenuItem&) { closeDialog(); });
    addButton(close, onPanel(kCloseAt));
    getMenu()->setZOrder(kMenuZ);
}

void ShopLayer::buildTabs() {
    for (int index = 0; index < kTabCount; ++index) {
        const TabLabel& label = kTabLabels[static_cast<std::size_t>(index)];
        const std::string_view caption = localized(label.key, label.table);
        const ShopType tab{index};
        // The disabled face matches the pressed one because tapMenuClick disables the selected
        // tab, which then keeps its highlighted look.
        Ref<MenuButton> button = MenuButton::create({.normal = tabFace("shop_btn_off.png", caption, kTabTextGrey),
                                                     .pressed = tabFace("shop_btn_on.png", caption, kBlack),
                                                     .disabled = tabFace("shop_btn_on.png", caption, kBlack)},
                                                    [this, tab](MenuItem&) { tapMenuClick(tab); });
        // For another player the shop sells only: his backpack is not the player's to see.
        if (openType_ == ShopOpenType::TablePlayer && tab != ShopType::Store) button->setVisible(false);
        // Hidden tabs are stored as well, since tapMenuClick goes through the whole array without
        // checking for null.
        tabs_[slot(tab)] = addButton(button, onPanel({kFirstTabX + kTabStep * static_cast<float>(index), kTabY}));
    }
}

void ShopLayer::buildCategories() {
    categoryLayer_ = getPanel()->addChild(Node::create(), kCategoryLayerZ);
    categoryLayer_->setCascadeOpacity(true);
    for (int index = 0; index < kCategoryCount; ++index) {
        const std::string_view frame = categoryFrame(index);
        Ref<ControlButton> button =
            ControlButton::create(categoryFace(frame, kCategoryIdleOpacity),
                                  localized(kCategoryLabels[static_cast<std::size_t>(index)], Table::Common),
                                  {.size = kCategoryTextSize, .font = CodeUtility::getDefaultFontname(true)});
        button->setBackground(ControlState::Highlighted, categoryFace(frame, kOpaque));
        // The selected category is the disabled one, so it is drawn opaque like a touched one,
        // while the idle ones stay at 170.
        button->setBackground(ControlState::Disabled, categoryFace(frame, kOpaque));
        button->setPreferredSize(kCategorySize);
        button->setZoomOnTouchDown(false);
        // The tag carries the index back to itemTagClick: 1976 + 2 = 1978 stands for "M".
        button->setTag(kFirstCategoryTag + index);
        button->setHandler([this](ControlButton& tapped) { itemTagClick(tapped); });
        const float x = kFirstCategoryX + kCategoryStep * static_cast<float>(index);
        categoryLayer_->addChild(button, onPanel({x, kCategoryY}), kCategoryButtonZ);
        // The button sits in the category layer and not in the dialog's menu, so touches are
        // passed on to it explicitly.
        forwardTouchesTo(*button);
        categoryButtons_.push_back(button);
        // Separators stand on the border between neighbours, the first at 86 + 26 = 112; none
        // follows the last button.
        if (index + 1 < kCategoryCount) {
            categoryLayer_->addChild(Sprite::create("shop_bt_04.png"), onPanel({x + kCategoryStep / 2, kCategoryY}),
                                     kSeparatorZ);
        }
    }
}

MenuItem* ShopLayer::getTab(ShopType tab) const {
    // The range is checked before slot, whose cast would turn a negative value into a huge index.
    return static_cast<int>(tab) >= 0 && static_cast<int>(tab) < kTabCount ? tabs_[slot(tab)].get() : nullptr;
}

ShopScrollLayer* ShopLayer::getScrollLayer(ShopType tab) const {
    return static_cast<int>(tab) >= 0 && static_cast<int>(tab) < kTabCount ? scrollLayers_[slot(tab)].get() : nullptr;
}

ControlButton* ShopLayer::getCategoryButton(int index) const {
    return index >= 0 && index < kCategoryCount ? categoryButtons_[static_cast<std::size_t>(index)].get() : nullptr;
}

void ShopLayer::tapMenuClick(ShopType tab) {
    if (!getTab(tab)) return;
    // Disabling the selected tab also keeps a second tap on it from sending the backpack request
    // again.
    for (int index = 0; index < kTabCount; ++index)
        tabs_[static_cast<std::size_t>(index)]->setEnabled(index != static_cast<int>(tab));
    for (const Ref<ShopScrollLayer>& list : scrollLayers_) {
        if (list) list->setVisible(false);
    }
    categoryLayer_->setVisible(tab == ShopType::Store);
    // A reference into the array, so the list created below is kept for the next visit.
    Ref<ShopScrollLayer>& list = scrollLayers_[slot(tab)];
    if (list) {
        // The backpack may have changed since: it is asked for on every visit.
        if (tab != ShopType::Store) list->sendSocketCommand();
        list->setVisible(true);
        return;
    }
    list = ShopScrollLayer::create(tab);
    const float drop = tab == ShopType::Store ? kStoreListDrop : 0;
    // The frame's corner (0, 0) becomes (-33.5, -6.5) on the panel; the store's drop of 15 makes
    // it (-33.5, -21.5).
    getPanel()->addChild(list, onPanel({0, -drop}));
    forwardTouchesTo(*list);
}

void ShopLayer::itemTagClick(ControlButton& button) {
    // The tapped button is disabled to show the selection, and the one selected before can be
    // tapped again.
    for (const Ref<ControlButton>& category : categoryButtons_) category->setEnabled(category.get() != &button);
    const int index = button.getTag() - kFirstCategoryTag;
    if (index < 0 || index >= kCategoryCount) return;
    // Until the store's list exists, a tap changes the buttons and sets no filter.
    if (ShopScrollLayer* store = getScrollLayer(ShopType::Store)) {
        const Ref<Text> code = Text::create(kCategoryCodes[static_cast<std::size_t>(index)]);
        store->setShopItemFilter(code);
    }
}

void ShopLayer::notifyShopBuy(ShopParam* item) {
    // An item chosen while the shop is already closing opens no dialog.
    if (!item || isClosing()) return;
    Ref<ShopDialogParam> param = ShopDialogParam::create();
    param->setShopParam(item);
    // Bonus gives an extension the dialog with a single button wherever the shop was opened; other
    // items keep the shop's own mode.
    param->setShopOpenType(item->getType() == ShopType::Extend ? ShopOpenType::Bonus : openType_);
    // The dialog uses this account for the right button at a table. A purchase for the whole table
    // takes its recipients from the poker table, and one outside the table modes goes to the
    // player's own account.
    param->setSendID(account_);
    addChild(ShopDialogLayer::create(param), ShopDialogLayer::kZOrder);
}

void ShopLayer::notifyShopBuyClose() {
    // In the lobby the shop stays for the next purchase; at the poker table the game goes on.
    if (runningSceneTag() == SceneTag::Game) closeDialog();
}

}  // namespace morvo
