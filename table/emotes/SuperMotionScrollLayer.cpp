/*
 * Shows the owned motion items as pages of buttons, and a line to the shop when there are none.
 * The item list lives in the game data and is read afresh on every use; a button keeps only its
 * index in that list, as its tag. Pages are filled through scrollViewInitPage, both as the view's
 * delegate and when a new list arrives. An item whose files are not yet here gets a spinner, which
 * the download notification later replaces with its button. A tap closes the picker and opens the
 * aiming layer with the item's serial.
 */
#include "table/emotes/SuperMotionScrollLayer.h"

#include <climits>

#include <fmt/format.h>

#include "core/data/DataModal.h"
#include "core/data/shop/ShopType.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataNotifications.h"
#include "core/data/table/MotionData.h"
#include "core/data/table/MotionZipDownloadParam.h"
#include "core/data/table/SuperMotionParam.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/TmAdLoadingLayer.h"
#include "core/widgets/TmControlButton.h"
#include "table/emotes/EmoticonsLayer.h"
#include "table/emotes/PickerParts.h"
#include "table/items/AimLayer.h"
#include "table/scene/GameLayer.h"
#include "table/scene/GameScene.h"

namespace morvo {
namespace {

// A spinner in place of an item whose files are still on their way.
constexpr Color kSpinnerTint{166, 166, 166};
constexpr float kSpinnerScale = 0.36f;
constexpr Opacity kSpinnerOpacity = 100;

constexpr float kCountDrop = 33.5f;
constexpr float kTextSize = 12;
constexpr float kFadeIn = 0.2f;

// The empty list's line, from the base's left edge, with the shop button beside it.
constexpr Point kEmptyLineAt{115, 135};

/// The list holds at most this many items that the pages can show.
constexpr std::size_t kPageSlots = SuperMotionScrollLayer::kSlotsPerPage;
constexpr std::size_t kShownItems = kPageSlots * SuperMotionScrollLayer::kMaxPages;

// Gives a reference to the live list, or to a static empty one when there is no game data, so
// callers need no null check. An index into it holds only until the list changes.
const std::vector<Ref<SuperMotionParam>>& ownedItems() {
    static const std::vector<Ref<SuperMotionParam>> none;
    return GameGlobal::dataModal ? GameGlobal::dataModal->gameData->ownedMotions : none;
}

// Rounds up, so one item more than a full page opens another page. An empty list gives 0 pages,
// and items past the last allowed page are not shown.
int pagesFor(std::size_t count) {
    const int pages =
        static_cast<int>((count + SuperMotionScrollLayer::kSlotsPerPage - 1) / SuperMotionScrollLayer::kSlotsPerPage);
    return std::min(pages, SuperMotionScrollLayer::kMaxPages);
}

}  // namespace

bool SuperMotionScrollLayer::checkSuperMotionDataExist(std::string_view serial) {
    return GameGlobal::dataModal && GameGlobal::dataModal->motionData->checkSuperMotionDataExist(serial);
}

Point SuperMotionScrollLayer::getMotionButtonPositionByIndex(int slot) {
    return picker::gridSlot(slot, picker::kTopRowUnderShopLine);
}

bool SuperMotionScrollLayer::init() {
    setCascadeOpacity(true);
    background_ = NineSlice::create("face_bg_2.png", picker::kPanel);
    addChild(background_, {visibleSize().width / 2, CodeUtility::nScreen_Bonus_Height / 2 + picker::kPanelY});
    buildEmptyPanel();
    buildScrollView(pagesFor(ownedItems().size()));
    // Only to hand the start of a touch to the pages, behind the picker's own controls.
    enableTouches(kTouchPriority, false);
    observe(MotionZipDowoloadDone, [this](Text* serial) { notifyZipHaveDownloaded(serial); });
    observe(GetMotionList, [this] { notifyGetMotionList(); });
    return true;
}

void SuperMotionScrollLayer::buildEmptyPanel() {
    emptyPanel_ = Node::create();
    emptyPanel_->setTag(kEmptyPanelTag);
    const Point at{CodeUtility::nScreen_Bonus_Width / 2 + kEmptyLineAt.x, kEmptyLineAt.y};
    picker::addShopLine(*emptyPanel_, at, localized("您目前沒有互動道具", Table::Game), kTextSize, kTextSize,
                        [this] { goStoreButtonClick(); });
    emptyPanel_->setVisible(ownedItems().empty());
    addChild(emptyPanel_);
}

void SuperMotionScrollLayer::buildScrollView(int pages) {
    if (scrollView_) scrollView_->removeFromParent();
    if (pageControl_) pageControl_->removeFromParent();
    // The view takes its size and place from the background, which must therefore exist first.
    // View and dots are replaced together so that both have the same number of pages.
    scrollView_ = picker::pagedView(this, pages, background_->getBoundingBox());
    addChild(scrollView_);
    pageControl_ = picker::pageDots(pages);
    addChild(pageControl_);
}

void SuperMotionScrollLayer::scrollViewInitPage(Node& page, int index) {
    const auto& items = ownedItems();
    if (index < 0 || index >= kMaxPages || items.empty()) return;
    std::size_t at = static_cast<std::size_t>(index) * kPageSlots;
    for (int slot = 0; slot < kSlotsPerPage; ++slot, ++at) {
        if (at >= items.size()) break;
        SuperMotionParam& item = *items[at];
        // A skipped item still uses up its slot. The position on the page thus keeps matching the
        // index in the list, on which the tags and the download handler rely.
        if (item.getSerial().empty()) continue;
        // There are three outcomes: a spinner while the files are missing, a button for a usable
        // item, and an empty slot for an item that has its files but cannot be used.
        if (!checkSuperMotionDataExist(item.getSerial())) {
            Ref<TmLoadingSprite> spinner = TmLoadingSprite::create();
            spinner->setColor(kSpinnerTint);
            spinner->setScale(kSpinnerScale);
            spinner->setOpacity(kSpinnerOpacity);
            spinner->setTag(kSpinnerTag);
            page.addChild(spinner, getMotionButtonPositionByIndex(slot));
            spinner->start();
        } else if (item.getCanUse()) {
            addSpuerMotionButton(page, item, index, slot);
        }
    }
    picker::addShopLine(page, picker::kShopLineAt, localized("想擁有更多?", Table::Game), kTextSize,
                        picker::kShopTitleSize, [this] { goStoreButtonClick(); });
}

TmControlButton* SuperMotionScrollLayer::addSpuerMotionButton(Node& page, SuperMotionParam& item, int pageIndex,
                                                              int slot) {
    // The icon is one of the item's own files, so callers check that these exist before coming
    // here. A serial "m1" gives "m1/m1_icon.png".
    const std::string icon = fmt::format("{0}/{0}_icon.png", item.getSerial());
    Ref<TmControlButton> button =
        picker::slotButton(NineSlice::create(icon), [this](TmControlButton& tapped) { controlButtonClick(tapped); });
    // The tag is the item's index in the whole list. Dividing it by kSlotsPerPage gives the page
    // again, and the remainder the slot.
    button->setTag(pageIndex * kSlotsPerPage + slot);
    const Point at = getMotionButtonPositionByIndex(slot);
    TmControlButton* placed = page.addChild(button, at);
    const int count = item.getRemainCount();
    Ref<Label> label = Label::create("x" + CodeUtility::getCurrencyString(count),
                                     {.size = kTextSize, .color = count == 1 ? picker::kWarning : kBlack});
    // The count is a child of the page, not of the button, so fading the button leaves it as it
    // is. Under a top row at 140 it stands at 106.5.
    page.addChild(label, at - Point{0, kCountDrop});
    return placed;
}

void SuperMotionScrollLayer::scrollViewScrollEnd(Node*, int index) {
    pageControl_->setCurrentPage(index);
}

void SuperMotionScrollLayer::controlButtonClick(TmControlButton& button) {
    const int tag = button.getTag();
    const auto& items = ownedItems();
    // Only a button of the page now in front may act, so a tap that lands on a neighbouring page's
    // button is dropped.
    if (!scrollView_ || scrollView_->getCurPage() != tag / kSlotsPerPage) return;
    // The list may have become shorter since the button was made, so its index is checked again.
    if (tag < 0 || static_cast<std::size_t>(tag) >= items.size()) return;
    const SuperMotionParam& item = *items[static_cast<std::size_t>(tag)];
    if (item.getCanUse()) {
        post(CloseEmoticonsLayer);
        post(OpenAimLayer, Text::create(item.getSerial()));
    } else {
        goStoreButtonClick();
    }
}

void SuperMotionScrollLayer::goStoreButtonClick() {
    post(ShowShopByFilter, Text::create(ShopItemFilter::GiftPack));
}

void SuperMotionScrollLayer::clearPage(Node& page) {
    page.removeAllChildren();
}

void SuperMotionScrollLayer::notifyGetMotionList() {
    const auto& items = ownedItems();
    // The first page stands for the whole view here: it is hidden while the empty line shows, and
    // if it is missing the view is built anew.
    Node* firstPage = scrollView_ ? scrollView_->getPage(0) : nullptr;
    emptyPanel_->setVisible(items.empty());
    if (firstPage) firstPage->setVisible(!items.empty());
    const int pages = pagesFor(items.size());
    if (pages == 0) return;
    // The number of pages is fixed when the view is built, so a view of another count is built again.
    if (!firstPage || scrollView_->getPageCount() != pages) return buildScrollView(pages);
    for (int page = 0; page < pages; ++page) {
        Node* node = scrollView_->getPage(page);
        // scrollViewInitPage only adds nodes, so without clearing first the new buttons would pile
        // up on the old ones.
        clearPage(*node);
        scrollViewInitPage(*node, page);
    }
}

void SuperMotionScrollLayer::notifyZipHaveDownloaded(const Text* serial) {
    // The notification alone is not enough: the files must also be found, because the button loads
    // its icon from them.
    if (!serial || !checkSuperMotionDataExist(serial->value)) return;
    const auto& items = ownedItems();
    const auto found = std::ranges::find(items, serial->value, &SuperMotionParam::getSerial);
    if (found == items.end()) return;
    const std::size_t index = static_cast<std::size_t>(found - items.begin());
    // An item beyond the last allowed page has no slot to update.
    if (index >= kShownItems) return;
    const int page = static_cast<int>(index) / kSlotsPerPage;
    Node* node = scrollView_ ? scrollView_->getPage(page) : nullptr;
    if (!node) return;
    if (auto* spinner = node->getChildByTag<TmLoadingSprite>(kSpinnerTag)) {
        spinner->stop();
        spinner->removeFromParent();
    }
    // The item may have its files and still not be usable; it then gets no button, just as when a
    // page is filled.
    if (!(*found)->getCanUse()) return;
    TmControlButton* button = addSpuerMotionButton(*node, **found, page, static_cast<int>(index) % kSlotsPerPage);
    button->setOpacity(0);
    button->runAction(act::fadeIn(kFadeIn));
}

bool SuperMotionScrollLayer::onTouchBegan(const Touch& touch) {
    // The visibility check keeps a hidden tab from scrolling. The view's answer is ignored and the
    // touch is left unclaimed by this layer.
    if (scrollView_ && isVisibleInTree()) scrollView_->onTouchBegan(touch);
    return false;
}

}  // namespace morvo
