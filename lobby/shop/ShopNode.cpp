/*
 * Draws the two cards of a shop item, small for grids and large for buying, and holds the helpers
 * they share for text and pictures. Both inits keep the item, build the labels, then draw the
 * picture through replacePicture and shopPicture. When the picture file is missing, shopPicture
 * asks for a download and the card stays without one; ShopPicDownloadDone then carries a serial,
 * and a card whose item has that serial draws its picture again. Only the small card can have a
 * ribbon, which takes a separate addSticker call.
 */
#include "lobby/shop/ShopNode.h"

#include <array>

#include "core/data/shop/ShopPicDownloadManage.h"
#include "core/data/shop/ShopPicDownloadParam.h"
#include "core/data/shop/ShopPictureRecord.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/SafeName.h"
#include "core/toolbox/text/StringTables.h"
#include "core/toolbox/text/TextCoding.h"
#include "core/widgets/AutoSizeLabel.h"

namespace morvo {
namespace {

constexpr int kForever = -1;
constexpr int kDay = 86'400, kHour = 3'600, kMinute = 60;

// The small card, around its centre.
constexpr Point kSmallPictureAt{0, 16};
constexpr Point kNameAt{0, -14};
constexpr Point kValueAt{0, -28};
constexpr Size kCardLine{70, 14};
constexpr float kNameSize = 8, kValueSize = 10;
// Below kStickerZ, so a picture that arrives late still lies under the ribbon.
constexpr int kPictureZ = 1;
constexpr Color kLastDayRed{255, 0, 0};

// The promotion ribbon on the card's upper right.
constexpr Point kStickerAt{20, 40};
constexpr int kStickerZ = 2;
constexpr float kStickerTilt = -10;

// A ribbon's look, found by the item's promotion code. The text is a key for Table::Common,
// labelAt is a place on the ribbon's own picture, and the defaults are the look of a ribbon that
// gives only its code and text.
struct Sticker {
    std::string_view code;
    std::string_view text;
    std::string_view frame = "sticker_0.png";
    Point labelAt{22, 10};
    float size = 8;
    Color colour = kWhite;
};

constexpr std::string_view kTimedFrame = "sticker_T.png";
constexpr Point kTimedLabelAt{22, 17};
constexpr float kTimedSize = 7;
constexpr Color kTimedRed{170, 0, 25};

constexpr std::array<Sticker, 12> kStickers{{
    {.code = "N1", .text = "新品到"},
    {.code = "N2", .text = "新話題"},
    {.code = "N3", .text = "新上架"},
    {.code = "D1", .text = "優惠中"},
    {.code = "D2", .text = "特價中"},
    {.code = "D3", .text = "破盤價"},
    {.code = "Q1", .text = "限量版"},
    {.code = "T2", .text = "期間限定"},
    {.code = "T1",
     .text = "限時優惠",
     .frame = kTimedFrame,
     .labelAt = kTimedLabelAt,
     .size = kTimedSize,
     .colour = kTimedRed},
    {.code = "T3",
     .text = "限時銷售",
     .frame = kTimedFrame,
     .labelAt = kTimedLabelAt,
     .size = kTimedSize,
     .colour = kTimedRed},
    {.code = "H1", .text = "熱賣中", .colour = {255, 241, 80}},
    {.code = "H2", .text = "熱門商品", .colour = {255, 241, 80}},
}};

// The large card, around its centre.
constexpr Point kBigPictureAt{-50, 10};
constexpr Point kBigNameAt{46, 36};
constexpr Size kBigNameBox{90, 20};
constexpr float kBigNameSize = 12;
constexpr Point kDescriptionAt{46, 26};
constexpr Size kDescriptionBox{120, 70};
constexpr float kDescriptionSize = 9;
constexpr Point kPriceAt{-50, -32};
constexpr float kPriceSize = 10;
constexpr Point kKeepAt{36, -36};
constexpr Size kForeverKeepBox{100, 14};
constexpr float kKeepSize = 10;
constexpr Color kKeepGrey{150, 150, 150};

std::string_view boldFont() {
    return CodeUtility::getDefaultFontname(true);
}

std::string common(std::string_view key) {
    return std::string(localized(key, Table::Common));
}

std::string priceText(const ShopParam& item) {
    return "$" + CodeUtility::getCurrencyString(item.getTMoney());
}

Ref<AutoSizeLabel> line(std::string_view text, float size, Size box, HAlign align = HAlign::Center) {
    Ref<AutoSizeLabel> label = AutoSizeLabel::create(text, boldFont(), size, box, align, VAlign::Center);
    label->setColor(kBlack);
    return label;
}

/// Swaps the card's picture for the one on disk now, if any.
void replacePicture(Node& card, Ref<Sprite>& picture, std::string_view serial, Point at, int z) {
    // The old sprite leaves first, so repeated refreshes do not pile up. shopPicture may give
    // null, and then there is nothing to remove next time. Both cards use ShopNode's picture size.
    if (picture) picture->removeFromParent();
    picture = shopPicture(serial, ShopNode::kPictureSize);
    card.addChild(picture, at, z);
}

// A notification without a name matches no card.
bool names(const Text* arrived, const ShopParam& item) {
    return arrived && arrived->value == item.getSerial();
}

}  // namespace

ShopExpiry shopExpiryText(int secondsLeft) {
    if (secondsLeft == kForever) return {common("永久"), false};
    const int days = secondsLeft / kDay;
    // Each unit is cut from the remainder of the larger one: 93,780 seconds leave 7,380 after one
    // day, which gives 1, 2 and 3 for days, hours and minutes. Under 86,400 seconds days is 0 and
    // lastDay is set.
    return {fmt::format("{}{}{}{}{}{}", days, common("天"), secondsLeft % kDay / kHour, common("時"),
                        secondsLeft % kHour / kMinute, common("分")),
            days == 0};
}

Ref<Sprite> shopPicture(std::string_view serial, Size size) {
    // The serial comes from the server and names a file: one that could lead out of the picture folder is no picture.
    if (!isSafePathName(serial)) return nullptr;
    Ref<Sprite> picture = Sprite::createFromFile(shopPicturePath(serial));
    if (!picture) {
        // The caller gets null now and draws again when ShopPicDownloadDone names this serial.
        if (ShopPicDownloadManage* downloads = ShopPicDownloadManage::getInstance()) downloads->goGetShopPic(serial);
        return nullptr;
    }
    const Size natural = picture->getContentSize();
    if (natural.width > 0 && natural.height > 0) {
        // Width and height scale apart, so an 88 x 44 picture asked for at 44 x 44 gets 0.5 and 1
        // and is squeezed into the square. The check above keeps an empty picture from dividing by
        // zero.
        picture->setScale(size.width / natural.width, size.height / natural.height);
    }
    return picture;
}

bool ShopNode::init(Ref<ShopParam> item) {
    if (!item) return false;
    // Everything below reads item_, and so do refreshImage and the notification handler, so it is
    // set before them.
    item_ = std::move(item);
    setCascadeOpacity(true);
    const ShopType type = item_->getType();
    if (type != ShopType::PictureOnly) {
        // On sale, the card tells the price; in the backpack, the time left.
        const bool forSale = type == ShopType::Store || type == ShopType::Extend;
        // The default ShopExpiry has lastDay false, so a card on sale keeps its black labels.
        const ShopExpiry left = forSale ? ShopExpiry{} : shopExpiryText(item_->getExpire());
        name_ = addChild(line(item_->getName(), kNameSize, kCardLine), kNameAt);
        value_ = addChild(line(forSale ? priceText(*item_) : left.text, kValueSize, kCardLine), kValueAt);
        if (left.lastDay) {
            name_->setColor(kLastDayRed);
            value_->setColor(kLastDayRed);
        }
    }
    refreshImage();
    observe(ShopPicDownloadDone, [this](Text* name) { notifyShopPicDownloadDone(name); });
    return true;
}

void ShopNode::refreshImage() {
    replacePicture(*this, picture_, item_->getSerial(), kSmallPictureAt, kPictureZ);
}

void ShopNode::notifyShopPicDownloadDone(const Text* name) {
    if (names(name, *item_)) refreshImage();
}

void ShopNode::addSticker() {
    const std::string& code = item_->getPromoteType();
    if (code.size() < 2) return;
    const auto* const found = std::ranges::find(kStickers, std::string_view(code), &Sticker::code);
    // A code that the table lacks still gets its ribbon, without words.
    const Sticker sticker = found != kStickers.end() ? *found : Sticker{.code = code};
    // A repeated call replaces the ribbon instead of laying a second one over it.
    if (sticker_) sticker_->removeFromParent();
    sticker_ = addChild(Sprite::create(sticker.frame), kStickerAt, kStickerZ);
    if (sticker.text.empty()) return;
    Ref<Label> words = Label::create(common(sticker.text), {.size = sticker.size, .font = boldFont()});
    words->setColor(sticker.colour);
    words->setRotation(kStickerTilt);
    // The label is a child of the ribbon, so it goes with it when the ribbon is replaced.
    sticker_->addChild(words, sticker.labelAt);
}

bool ShopBigNode::init(Ref<ShopParam> item) {
    if (!item) return false;
    item_ = std::move(item);
    setCascadeOpacity(true);
    addChild(line(item_->getName(), kBigNameSize, kBigNameBox, HAlign::Left), kBigNameAt);
    description_ = Label::create(
        CodeUtility::getURLDecodedString(item_->getDiscStr()),
        {.size = kDescriptionSize, .font = boldFont(), .color = kBlack, .box = kDescriptionBox, .align = HAlign::Left});
    // The top anchor pins the box's upper edge at y 26, so the description runs down from under
    // the name.
    addChild(description_, kDescriptionAt, anchor::Top);
    addChild(line(priceText(*item_), kPriceSize, kCardLine), kPriceAt);

    const int liveTime = item_->getLiveTime();
    // The line is left out below one day, which leaves keep_ null: 3,600 seconds show nothing,
    // 172,800 show 2 days, and 100,000 show 1 because the division drops the rest.
    if (liveTime == kForever || liveTime >= kDay) {
        const std::string keep = liveTime == kForever
                                     ? common("保存期限：") + common("永久")
                                     : fmt::format("{}{}{}", common("保存期限："), liveTime / kDay, common("天"));
        Ref<AutoSizeLabel> keepLine =
            line(keep, kKeepSize, liveTime == kForever ? kForeverKeepBox : kCardLine, HAlign::Left);
        keepLine->setColor(kKeepGrey);
        keep_ = addChild(keepLine, kKeepAt);
    }
    refreshImage();
    observe(ShopPicDownloadDone, [this](Text* name) { notifyShopPicDownloadDone(name); });
    return true;
}

void ShopBigNode::refreshImage() {
    replacePicture(*this, picture_, item_->getSerial(), kBigPictureAt, 0);
}

void ShopBigNode::notifyShopPicDownloadDone(const Text* name) {
    if (names(name, *item_)) refreshImage();
}

}  // namespace morvo
