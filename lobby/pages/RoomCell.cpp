/*
 * Builds one row of the room list and refills it whenever the list asks. init lays the parts into
 * one container at positions taken from the shared roomColumns, so the columns must be measured
 * before a row is created. refreshCell looks its room up by index in the list that sortedRooms
 * returns for the current sort, then fills, shows or hides the parts. The row keeps no pointer to
 * the room, so a new sort or profile appears after the next refreshCell.
 */
#include "lobby/pages/RoomCell.h"

#include "core/toolbox/Screen.h"
#include "core/toolbox/text/MoneyText.h"
#include "lobby/pages/RoomRooms.h"
#include "lobby/pages/RoomSort.h"

namespace morvo {
namespace {

constexpr float kMiddle = RoomCell::kHeight / 2;
constexpr Color kStripeColor{240, 240, 240};
constexpr Color kTextColor{100, 100, 100};
constexpr float kTextSize = 14;
constexpr float kTextInset = 6;
constexpr Opacity kHighlightOpacity = 150;
/// A refusal that names the levels still missing; the row then shows the server's text for it.
constexpr int kLevelTooLow = 3;
/// Below this percentage the room counts as quiet and shows no bar.
constexpr float kHotBarMinimum = 2;
constexpr float kFullHot = 100;
constexpr float kHotBarHeight = 6;
constexpr float kHotBarBackgroundHeight = 8;

std::string blindPair(Money first, Money second) {
    return fmt::format("{}/{}", CodeUtility::getSimpleBlindString(first), CodeUtility::getSimpleBlindString(second));
}

}  // namespace

Ref<RoomCell> RoomCell::create() {
    Ref<RoomCell> cell = make<RoomCell>();
    return cell->init() ? cell : nullptr;
}

bool RoomCell::init() {
    const float width = visibleSize().width;
    setContentSize({width, kHeight});
    container_ = Node::create();
    // Cascading lets setIsHighted fade the whole row by setting the opacity of the container
    // alone.
    container_->setCascadeOpacity(true);
    container_->setCascadeColor(true);
    addChild(container_);

    stripe_ = ColorLayer::create(kStripeColor, kOpaque, {width, kHeight});
    container_->addChild(stripe_);

    vipBackground_ = Sprite::create("holdem_vip.png");
    // A picture without width keeps its scale, which avoids a division by zero.
    if (const float pictureWidth = vipBackground_->getContentSize().width; pictureWidth > 0) {
        vipBackground_->setScaleX(width / pictureWidth);
    }
    container_->addChild(vipBackground_, Point{width / 2, kMiddle});

    const TextStyle style{.size = kTextSize, .font = CodeUtility::getDefaultFontname(false), .color = kTextColor};
    // The labels fill columns 0 to 2; column 3 holds the hot bar instead of text.
    for (std::size_t column = 0; column < labels_.size(); ++column) {
        labels_[column] = Label::create({}, style);
        container_->addChild(labels_[column], Point{roomColumns.start(static_cast<int>(column)) + kTextInset, kMiddle},
                             anchor::Left);
    }

    lock_ = Sprite::create("room_lock.png");
    lock_->setVisible(false);
    container_->addChild(lock_, Point{roomColumns.width(0) - lock_->getContentSize().width / 2, kMiddle});
    vipWord_ = Sprite::create("room_vip_word.png");
    container_->addChild(vipWord_, Point{roomColumns.width(0) - vipWord_->getContentSize().width / 2 + 4, kMiddle + 3});

    // The background is 2 wider and 2 higher than the full bar, which starts 1 further right, so a
    // margin of 1 shows all round.
    hotBarBackground_ = NineSlice::create("room_bar_bg.png", {roomColumns.width(3) - 22, kHotBarBackgroundHeight});
    container_->addChild(hotBarBackground_, Point{roomColumns.start(3) + kTextInset, kMiddle}, anchor::Left);
    hotBar_ = NineSlice::create("room_bar.png", {roomColumns.width(3) - 24, kHotBarHeight});
    container_->addChild(hotBar_, Point{roomColumns.start(3) + kTextInset + 1, kMiddle}, anchor::Left, 1);
    return true;
}

void RoomCell::refreshCell(std::uint8_t index) {
    index_ = index;
    stripe_->setVisible(index % 2 == 1);
    // isQuickCell_ picks the list, so it must be set before the first refresh.
    const std::vector<const RegionParam*> rooms = sortedRooms(isQuickCell_);
    if (index >= rooms.size()) return;
    const RegionParam& room = *rooms[index];

    labels_[0]->setString(room.name);
    labels_[1]->setString(blindPair(room.smallBlind, room.bigBlind));
    labels_[2]->setString(room.cannotSitRes == kLevelTooLow ? room.cannotSitMsg
                                                            : blindPair(room.minBringIn, room.maxBringIn));

    const bool vip = room.gameType == 1;
    vipBackground_->setVisible(vip);
    vipWord_->setVisible(vip);
    // The lock and the VIP word share the right end of the name column, so a VIP room shows its
    // word even when the player is refused.
    lock_->setVisible(!vip && room.cannotSitRes != 0);

    const bool hot = room.hotRating >= kHotBarMinimum;
    hotBar_->setVisible(hot);
    // With a column 102 wide the full bar is 78, so a rating of 50 gives 39. Ratings above 100 are
    // cut to 100, which keeps the bar inside its background.
    if (hot)
        hotBar_->setContentSize(
            {(roomColumns.width(3) - 24) * std::min(room.hotRating, kFullHot) / kFullHot, kHotBarHeight});
}

void RoomCell::setIsHighted(bool highlighted) {
    container_->setOpacity(highlighted ? kHighlightOpacity : kOpaque);
}

}  // namespace morvo
