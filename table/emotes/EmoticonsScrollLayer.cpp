/*
 * Fills four pages with emoticon buttons and turns a tap into a command line, a way to the shop or
 * a text saying why the emoticon cannot be used. The basic and VIP pages have a fixed set of
 * pictures; the special and store pages follow lists in the own profile and are refilled when a
 * notification reports them. Buttons are remembered by page and slot, and the slot is also the
 * index into the profile's list. A button's opacity carries its usable state from the filling of
 * the page to the tap.
 */
#include "table/emotes/EmoticonsScrollLayer.h"

#include <array>
#include <climits>
#include <vector>

#include <fmt/format.h>

#include "core/bridge/DataProcess.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/ProfileParam.h"
#include "core/data/shop/ShopType.h"
#include "core/data/table/EmoticonParam.h"
#include "core/data/table/GameDataNotifications.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/SafeName.h"
#include "core/toolbox/text/StringTables.h"
#include "core/toolbox/text/TextCoding.h"
#include "core/widgets/TmControlButton.h"
#include "table/emotes/EmoticonsLayer.h"
#include "table/emotes/PickerParts.h"
#include "table/scene/GameLayer.h"
#include "table/scene/GameScene.h"

namespace morvo {
namespace {

// Indexed by page number. The special page completes the name with the emoticon's serial, the
// other pages with the two-digit slot.
constexpr std::array<std::string_view, EmoticonsScrollLayer::kPageCount> kPrefixes{"emoticons_n_", "emoticons_v_",
                                                                                   "emoticons_s_", "emoticons_h_"};

// The grid of a page, two rows of five; the store page stands lower to leave room for the expiry texts.

constexpr Opacity kUsable = 255, kUnusable = 100;
/// VIP emoticons need this verification level.
constexpr int kVipLevel = 2;

// The store page's expiry text under each emoticon, red in its last hour.
constexpr float kExpireDrop = 30;
constexpr float kExpireSize = 13;
constexpr long long kLastHour = 3600;

// Why an emoticon cannot be used, over the pages for a while.
constexpr float kCantY = 224;
constexpr float kCantSize = 12;
constexpr float kCantStay = 2, kCantFade = 0.5f;

// Null for the basic and VIP pages, which have no list, and while there is no own profile. The
// pointer refers to the profile's own list, so callers fetch it anew instead of keeping it.
std::vector<Ref<EmoticonParam>>* listOf(int page) {
    ProfileParam* profile = ownProfileIfAny();
    if (!profile) return nullptr;
    if (page == EmoticonsScrollLayer::Special) return &profile->getSPEmoticonArray();
    if (page == EmoticonsScrollLayer::Store) return &profile->getStoreEmoticonArray();
    return nullptr;
}

// A tap looks its entry up again here rather than holding on to it from the time the page was
// filled; the bounds check covers a list that has become shorter since.
EmoticonParam* emoticonAt(int page, int index) {
    std::vector<Ref<EmoticonParam>>* list = listOf(page);
    if (!list || index < 0 || static_cast<std::size_t>(index) >= list->size()) return nullptr;
    return (*list)[static_cast<std::size_t>(index)];
}

bool vipAllowed() {
    const ProfileParam* profile = ownProfileIfAny();
    return profile && profile->getVerifyFlag() >= kVipLevel;
}

/// The poker table's store page stands lower, to leave room for its line to the shop.
Point slotPosition(int page, int slot, bool shopLine) {
    return picker::gridSlot(
        slot, page == EmoticonsScrollLayer::Store && shopLine ? picker::kTopRowUnderShopLine : picker::kTopRowAlone);
}

}  // namespace

std::string EmoticonsScrollLayer::calculateExpireTime(long long seconds) {
    // From one hour up the text has days and hours, below that only minutes, all rounded down:
    // 183600 seconds give 2D3H, 3600 give 0D1H and 3599 give 59M.
    const long long days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60;
    if (seconds < kLastHour) return CodeUtility::getCurrencyString(minutes) + "M";
    return fmt::format("{}D{}H", CodeUtility::getCurrencyString(days), CodeUtility::getCurrencyString(hours));
}

bool EmoticonsScrollLayer::init() {
    return init(Venue::PokerTable);
}

bool EmoticonsScrollLayer::init(Venue venue) {
    venue_ = venue;
    setCascadeOpacity(true);
    const Point middle{visibleSize().width / 2, CodeUtility::nScreen_Bonus_Height / 2 + picker::kPanelY};
    Ref<NineSlice> background = NineSlice::create("face_bg_2.png", picker::kPanel);
    addChild(background, middle);
    scrollView_ = picker::pagedView(this, kPageCount, background->getBoundingBox());
    addChild(scrollView_);
    pageControl_ = picker::pageDots(kPageCount);
    addChild(pageControl_);
    observe(GetCampMoodList, [this] { notifyGetCampMoodList(); });
    observe(GetStoreMoodList, [this] { notifyGetStoreMoodList(); });
    return true;
}

void EmoticonsScrollLayer::scrollViewInitPage(Node& page, int index) {
    if (index < 0 || index >= kPageCount) return;
    const std::vector<Ref<EmoticonParam>>* list = listOf(index);
    const std::string_view prefix = kPrefixes[static_cast<std::size_t>(index)];
    // Entries of a list beyond the slots of one page are not shown.
    for (int slot = 0; slot < kSlotsPerPage; ++slot) {
        // Cleared first, so that a slot skipped below does not keep its button from an earlier
        // filling.
        buttons_[static_cast<std::size_t>(index)][static_cast<std::size_t>(slot)] = nullptr;
        const bool listed = index == Basic || index == Vip;
        if (!listed && (!list || static_cast<std::size_t>(slot) >= list->size())) continue;
        // Null exactly on the basic and VIP pages, so each later read of `emoticon` has to test
        // the page first.
        const EmoticonParam* emoticon = listed ? nullptr : (*list)[static_cast<std::size_t>(slot)].get();
        // The serial from the server names a picture: one that could name a path elsewhere shows nothing.
        if (index == Special && !isSafePathName(emoticon->getSerial())) continue;
        // On the store page the position in the list picks the picture, not the serial: slot 3
        // shows emoticons_h_03.png.
        const std::string frame = index == Special ? fmt::format("{}{}.png", prefix, emoticon->getSerial())
                                                   : fmt::format("{}{:02}.png", prefix, slot);
        Ref<TmControlButton> button =
            picker::slotButton(frame, [this](TmControlButton& tapped) { controlButtonClick(tapped); });
        const bool usable = index == Basic || (index == Vip ? vipAllowed() : emoticon->getCanUse());
        // `controlButtonClick` compares the opacity with `kUnusable` to decide what a tap does, so
        // changing it changes behaviour as well as looks.
        button->setOpacity(usable ? kUsable : kUnusable);
        const Point at = slotPosition(index, slot, atPokerTable());
        page.addChild(button, at);
        buttons_[static_cast<std::size_t>(index)][static_cast<std::size_t>(slot)] = button.get();
        if (index == Store && usable) {
            const long long left = emoticon->getExpireTime();
            Ref<Label> expiry =
                Label::create(calculateExpireTime(left),
                              {.size = kExpireSize, .color = left < kLastHour ? picker::kWarning : kBlack});
            page.addChild(expiry, at - Point{0, kExpireDrop});
        }
    }
    if (index == Store && atPokerTable()) {
        picker::addShopLine(page, picker::kShopLineAt, localized("想擁有更多愛心人表情符號?", Table::Game),
                            picker::kLineSize, picker::kShopTitleSize, [this] { goStoreButtonClick(); });
    }
}

void EmoticonsScrollLayer::scrollViewScrollEnd(Node*, int index) {
    pageControl_->setCurrentPage(index);
}

void EmoticonsScrollLayer::scrollViewDidScroll(ScrollView&) {
    // Only hidden here; the sequence started in `cantMessageAnimation` still removes it when it
    // ends.
    if (Label* message = cantMessage_.get()) message->setVisible(false);
}

TmControlButton* EmoticonsScrollLayer::getButton(int page, int slot) const {
    if (page < 0 || page >= kPageCount || slot < 0 || slot >= kSlotsPerPage) return nullptr;
    return buttons_[static_cast<std::size_t>(page)][static_cast<std::size_t>(slot)].get();
}

void EmoticonsScrollLayer::controlButtonClick(TmControlButton& button) {
    // The page in view decides the kind of command, and the button is then searched for among that
    // page's slots only.
    const int page = scrollView_ ? scrollView_->getCurPage() : 0;
    if (page < 0 || page >= kPageCount) return;
    const auto& slots = buttons_[static_cast<std::size_t>(page)];
    const auto* const found =
        std::ranges::find_if(slots, [&button](const Weak<TmControlButton>& slot) { return slot.get() == &button; });
    // A button of a page that is scrolling away is not one of this page's, and sends nothing.
    if (found == slots.end()) return;
    // The slot can serve as list index because filling leaves a gap for a skipped entry instead of
    // moving the later ones up.
    const int index = static_cast<int>(found - slots.begin());
    const bool dim = button.getOpacity() == kUnusable;
    switch (page) {
    // The number sent is the slot, counted from 0 and without padding: the fifth basic emoticon
    // sends "mood mood4", the fifth VIP one "vmood mood4".
    case Basic: return send(fmt::format("mood mood{}", index));
    case Vip:
        if (dim) return cantMessageAnimation(Vip, index);
        return send(fmt::format("vmood mood{}", index));
    case Special: {
        const EmoticonParam* emoticon = emoticonAt(Special, index);
        if (!emoticon) return;
        if (dim) return cantMessageAnimation(Special, index);
        return send(fmt::format("use_item_socket {}", emoticon->getWid()));
    }
    default: {
        const EmoticonParam* emoticon = emoticonAt(Store, index);
        if (!emoticon) return;
        // At the poker table a dimmed store emoticon leads to the shop; at the other venue the tap
        // shows how to get it instead.
        if (dim) return atPokerTable() ? goStoreButtonClick() : cantMessageAnimation(Store, index);
        return send(fmt::format("store_mood {}", emoticon->getSerial()));
    }
    }
}

void EmoticonsScrollLayer::cantMessageAnimation(int page, int index) {
    // One message at a time: a second tap replaces the text rather than laying another over it.
    if (Label* previous = cantMessage_.get()) previous->removeFromParent();
    std::string text;
    if (page == Vip) {
        // The VIP page has no list entry to take a text from, so its reason is fixed. The other
        // two pages take theirs from the entry, URL-encoded: how to get it for the store, the
        // description for the special page.
        text = localized("VIP限定表情,儲值後次月尊榮擁有!", Table::Game);
    } else if (const EmoticonParam* emoticon = emoticonAt(page, index)) {
        text = CodeUtility::getURLDecodedString(page == Store ? emoticon->getHowToGet() : emoticon->getDescription());
    } else {
        return;
    }
    Ref<Label> message = Label::create(text, {.size = kCantSize, .color = kBlack});
    message->setCascadeOpacity(true);
    // Gone 2.5 seconds after the tap: 2 in full, then half a second of fading.
    message->runAction(act::sequence({act::delay(kCantStay), act::fadeOut(kCantFade), act::removeSelf()}));
    cantMessage_ = addChild(message, {visibleSize().width / 2, CodeUtility::nScreen_Bonus_Height / 2 + kCantY}, 1);
}

void EmoticonsScrollLayer::send(std::string_view line) const {
    DataProcess::sendString(line);
    // Posted without waiting for an answer to the command. Each venue has its own close
    // notification, so only the dialog in use is addressed.
    post(atPokerTable() ? CloseEmoticonsLayer : CloseBonusEmoticonsLayer);
}

void EmoticonsScrollLayer::goStoreButtonClick() {
    post(ShowShopByFilter, Text::create(ShopItemFilter::GiftPack));
}

void EmoticonsScrollLayer::refillPage(int page) {
    Node* node = scrollView_ ? scrollView_->getPage(page) : nullptr;
    if (!node) return;
    // `scrollViewInitPage` only adds children, so without this the old buttons, expiry texts and
    // shop line would stay under the new ones.
    node->removeAllChildren();
    scrollViewInitPage(*node, page);
}

void EmoticonsScrollLayer::notifyGetCampMoodList() {
    refillPage(Special);
}

void EmoticonsScrollLayer::notifyGetStoreMoodList() {
    refillPage(Store);
}

}  // namespace morvo
