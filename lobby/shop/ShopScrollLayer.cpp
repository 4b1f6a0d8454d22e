/*
 * Shows one shop tab as pages of cards and answers taps on them. init asks the server for the
 * tab's list, and the ShopDataDone notification, or a list already kept, leads to refreshAllPage,
 * which throws the old scroll view away and builds a new one with its first two pages.
 * scrollViewScrollEnd fills further pages as the player moves on. A tap is turned into an index in
 * shownItems, the list that also placed the cards, and then posts ShopBuy or changes the worn
 * item. Until the first refreshAllPage there is no scroll view, page control or selection frame.
 */
#include "lobby/shop/ShopScrollLayer.h"

#include <array>

#include "core/bridge/DataProcess.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/shop/ShopData.h"
#include "core/data/shop/ShopPicDownloadParam.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "lobby/shop/ShopLayer.h"
#include "lobby/shop/ShopNode.h"

namespace morvo {
namespace {

// Places in the 432 x 288 frame.
constexpr Size kPageSize{308, 204};
constexpr Point kViewAt{62, 37};
constexpr Point kEmptyMessageAt{216, 154};
constexpr float kEmptyMessageSize = 14;
constexpr float kDotsCentreX = 216;
/// The store's whole layer stands lower, so its dots sit higher in it.
constexpr float kStoreDotsY = 34, kOtherDotsY = 19;

// The cards of a page, two rows of four, from the upper left.
constexpr float kFirstCardX = 40, kCardStepX = 76;
constexpr float kStoreTopRowY = 146, kStoreRowStep = 93;
constexpr float kTopRowY = 151, kRowStep = 98;

constexpr std::string_view kStoreRequest = R"(store ["A","B","C","M","N","U","W"])";
/// The category that the store shows when neither the shop nor the server names one.
constexpr std::string_view kFallbackCategory = "M";

struct TabRequest {
    std::string_view command;
    std::string_view emptyMessage;
};

// Indexed by the value of ShopType, so the order here must follow that enum.
constexpr std::array<TabRequest, ShopLayer::kTabCount> kTabs{{
    {kStoreRequest, "目前商城沒此類商品"},
    {"extend_livetime_backpack", "您沒有可延長時效的物品喔!"},
    {"backpack a,b,g", "您沒有任何物品,請至商城購買"},
    {"backpack h", "您沒有任何勳章,請透過活動取得"},
    {"backpack l", "目前沒有任何物品"},
}};

std::vector<Ref<ShopParam>>& listOf(ShopType type) {
    return GameGlobal::dataModal->shopData->getShopItemArrayByType(type);
}

bool isTab(ShopType type) {
    return static_cast<int>(type) >= 0 && static_cast<int>(type) < ShopLayer::kTabCount;
}

const TabRequest* requestOf(ShopType type) {
    return isTab(type) ? &kTabs[static_cast<std::size_t>(type)] : nullptr;
}

std::string defaultCategory() {
    const std::string& server = GameGlobal::dataModal->shopData->getShopOpenTag();
    return server.empty() ? std::string(kFallbackCategory) : server;
}

}  // namespace

bool ShopScrollLayer::init(ShopType type) {
    type_ = type;
    setCascadeOpacity(true);
    sendSocketCommand();
    observe(ShopDataDone, [this](ShopNotifyParam* changed) { notifyShopDataDone(changed); });
    return true;
}

// Works only from the page's size, with y growing upwards. On the 308 x 204 page a slot is 77 x
// 102: the point (160, 150) is in column 2 of the upper row, slot 2, and (160, 50) below it is
// slot 6.
int ShopScrollLayer::slotAt(Point inPage, Size pageSize) {
    if (pageSize.width <= 0 || pageSize.height <= 0) return -1;
    // Uses floor, because a plain cast would turn -0.5 into 0 and take a point left of the page
    // for column 0.
    const int column = static_cast<int>(std::floor(inPage.x / (pageSize.width / kColumns)));
    if (column < 0 || column >= kColumns || inPage.y < 0 || inPage.y >= pageSize.height) return -1;
    const int rowOffset = inPage.y / (pageSize.height / 2) < 1 ? kColumns : 0;
    return rowOffset + column;
}

void ShopScrollLayer::sendSocketCommand() {
    const TabRequest* request = requestOf(type_);
    if (!request) return;
    if (type_ == ShopType::Store) {
        // The store is asked for once; then it is kept until the shop data is reset.
        if (GameGlobal::dataModal->shopData->getGetShopItemDone()) return refreshAllPage();
        return DataProcess::sendString(request->command);
    }
    // A kept list is drawn at once and asked for all the same, so the reply can bring it up to
    // date.
    if (!listOf(type_).empty()) refreshAllPage();
    DataProcess::sendString(request->command);
}

void ShopScrollLayer::setShopItemFilter(const Text* code) {
    filter_ = code ? code->value : defaultCategory();
    refreshAllPage();
}

// The pointers are borrowed from the shop data's list and last only as long as something holds the
// items. While the filter is empty, the items with an empty store type are the ones that match.
std::vector<ShopParam*> ShopScrollLayer::shownItems() const {
    std::vector<ShopParam*> shown;
    if (!GameGlobal::dataModal) return shown;
    for (const Ref<ShopParam>& item : listOf(type_)) {
        if (item->getStoreType() == filter_) shown.push_back(item);
    }
    return shown;
}

void ShopScrollLayer::refreshAllPage() {
    // The cards, the selection frame and the empty message lie inside this view and go with it, so
    // they are made anew below.
    if (scrollView_) scrollView_->removeFromParent();
    if (type_ == ShopType::Store && filter_.empty()) filter_ = defaultCategory();
    const int count = static_cast<int>(shownItems().size());
    const int pages = pageCountFor(count);
    scrollView_ = PagedScrollView::createWithContainer(this, pages, kPageSize);
    scrollView_->setViewSize(kPageSize);
    scrollView_->setContentOffset({});
    addChild(scrollView_, kViewAt);
    selectionFrame_ = Sprite::create("shop_choose.png");
    selectionFrame_->setVisible(false);
    scrollView_->getContainer()->addChild(selectionFrame_);
    lastFilledPage_ = 0;
    // Reset before selectWornItem, since updateClickSpirte takes an index equal to selected_ as a
    // request to remove the frame.
    selected_ = kNoSelection;
    if (count == 0) addEmptyMessage();
    placePageControl(pages);
    refreshContainerByPage(0);
    refreshContainerByPage(1);
    if (isBackpack()) selectWornItem();
}

void ShopScrollLayer::addEmptyMessage() {
    const TabRequest* request = requestOf(type_);
    const std::string_view text = request ? request->emptyMessage : kTabs.back().emptyMessage;
    Ref<Label> message =
        Label::create(localized(text, Table::Common),
                      {.size = kEmptyMessageSize, .font = CodeUtility::getDefaultFontname(true), .color = kBlack});
    // The container's origin is the view's corner, so (216, 154) becomes (154, 117), halfway
    // across the page.
    scrollView_->getContainer()->addChild(message, kEmptyMessageAt - kViewAt);
}

void ShopScrollLayer::placePageControl(int pages) {
    if (!pageControl_) pageControl_ = addChild(PageControl::create());
    pageControl_->setNumberOfPages(pages);
    const float width = pageControl_->sizeForNumberOfPages(pages).width;
    pageControl_->setPosition({kDotsCentreX - width / 2, type_ == ShopType::Store ? kStoreDotsY : kOtherDotsY});
    pageControl_->setCurrentPage(0);
}

void ShopScrollLayer::selectWornItem() {
    const ProfileParam& profile = ownProfile();
    const std::string& worn = type_ == ShopType::Items ? profile.getItemAccessory() : profile.getItemMedal();
    if (worn.empty()) return;
    const std::vector<ShopParam*> shown = shownItems();
    // If several items share the serial, the first one gets the frame; a worn item that is not in
    // the list leaves the grid without one.
    const auto found = std::ranges::find(shown, worn, &ShopParam::getSerial);
    if (found != shown.end()) updateClickSpirte(static_cast<int>(found - shown.begin()));
}

// Gives a card's centre on its own page. The columns stand at 40, 116, 192 and 268, each inside
// its 77-wide column of slotAt; a change of the spacing must keep that, or taps pick the
// neighbour.
Point ShopScrollLayer::cardPosition(int slot) const {
    const bool store = type_ == ShopType::Store;
    const float top = store ? kStoreTopRowY : kTopRowY, step = store ? kStoreRowStep : kRowStep;
    const int row = slot / kColumns;
    return {kFirstCardX + kCardStepX * static_cast<float>(slot % kColumns), top - step * static_cast<float>(row)};
}

void ShopScrollLayer::refreshContainerByPage(int page) {
    Node* pageNode = scrollView_ ? scrollView_->getPage(page) : nullptr;
    if (!pageNode) return;
    const std::vector<ShopParam*> shown = shownItems();
    for (int slot = 0; slot < kPerPage; ++slot) {
        const int position = page * kPerPage + slot;
        const auto index = static_cast<std::size_t>(position);
        if (index >= shown.size()) break;
        // The card takes its own reference, so its item lives on when the list is refilled.
        Ref<ShopNode> card = ShopNode::create(Ref<ShopParam>(shown[index]));
        card->addSticker();
        pageNode->addChild(card, cardPosition(slot));
    }
    lastFilledPage_ = page;
}

void ShopScrollLayer::scrollViewScrollEnd(Node*, int page) {
    // A quick swipe may pass pages without stopping: every page up to the next one is filled.
    while (lastFilledPage_ < page + 1 && scrollView_ && scrollView_->getPage(lastFilledPage_ + 1)) {
        // Each fill moves lastFilledPage_ up by one, which ends the loop: stopping at page 4 with
        // page 1 filled last adds pages 2 to 5. Going on from the last filled page also avoids a
        // second set of cards on an earlier one.
        refreshContainerByPage(lastFilledPage_ + 1);
    }
    showPagesAround(page);
    pageControl_->setCurrentPage(page);
}

void ShopScrollLayer::showPagesAround(int page) {
    // Counted from the whole list, not the filtered one, so it covers every page of the view; the
    // null check skips the numbers past its end.
    const int pages = pageCountFor(static_cast<int>(listOf(type_).size()));
    for (int index = 0; index < pages; ++index) {
        if (Node* node = scrollView_->getPage(index)) node->setVisible(page - 1 <= index && index <= page + 1);
    }
}

void ShopScrollLayer::scrollViewClick(Point, Point location, Node*, int page) {
    const int slot = slotAt(scrollView_->convertToNodeSpace(location), scrollView_->getViewSize());
    if (slot < 0) return;
    const std::vector<ShopParam*> shown = shownItems();
    const int index = slot + page * kPerPage;
    if (index >= static_cast<int>(shown.size())) return;
    switch (type_) {
    case ShopType::Store:
    case ShopType::Extend: return post(ShopBuy, shown[static_cast<std::size_t>(index)]);
    case ShopType::Items:
    case ShopType::Medals: return wear(index);
    default: return;
    }
}

void ShopScrollLayer::wear(int index) {
    const ShopParam& item = *shownItems()[static_cast<std::size_t>(index)];
    ProfileParam& profile = ownProfile();
    const bool items = type_ == ShopType::Items;
    if (index == selected_) {
        DataProcess::sendString(items ? "reset_item_socket accessory" : "reset_item_socket medal");
        items ? profile.setItemAccessory({}) : profile.setItemMedal({});
    } else {
        DataProcess::sendString(fmt::format("use_item_socket {}", item.getWid()));
        items ? profile.setItemAccessory(item.getSerial()) : profile.setItemMedal(item.getSerial());
    }
    post(ShopPicDownloadDone);
    // Comes last, because the test above needs the old selected_; the same comparison in there
    // takes the frame off or moves it.
    updateClickSpirte(index);
}

void ShopScrollLayer::updateClickSpirte(int index) {
    if (!selectionFrame_) return;
    if (index < 0 || index == selected_) {
        selectionFrame_->setVisible(false);
        selected_ = kNoSelection;
        return;
    }
    const Point inPage = cardPosition(index % kPerPage);
    const int page = index / kPerPage;
    // The frame lies in the container, not in a page, so it is moved by whole pages: index 11 is
    // slot 3 of page 1, at x 268 + 308 = 576.
    selectionFrame_->setPosition(inPage + Point{static_cast<float>(page) * kPageSize.width, 0});
    selectionFrame_->setVisible(true);
    selected_ = index;
}

void ShopScrollLayer::notifyShopDataDone(const ShopNotifyParam* changed) {
    if (!changed) return;
    const ShopType type = changed->getType();
    // An empty backpack reply cannot say which backpack it is, and comes as the first kind.
    const bool emptyReply =
        type == ShopType::Items && listOf(type_).empty() && (type_ == ShopType::Medals || type_ == ShopType::Others);
    if (type == type_ || emptyReply) refreshAllPage();
}

bool ShopScrollLayer::onTouchBegan(const Touch& touch) {
    return scrollView_ && scrollView_->onTouchBegan(touch);
}

void ShopScrollLayer::onTouchMoved(const Touch& touch) {
    if (scrollView_) scrollView_->onTouchMoved(touch);
}

void ShopScrollLayer::onTouchEnded(const Touch& touch) {
    if (scrollView_) scrollView_->onTouchEnded(touch);
}

void ShopScrollLayer::onTouchCancelled(const Touch& touch) {
    if (scrollView_) scrollView_->onTouchCancelled(touch);
}

}  // namespace morvo
