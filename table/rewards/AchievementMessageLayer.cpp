/*
 * Turns queued achievement entries into toasts that pop up one after another at the top of the
 * screen. Notifications lead to startAnimation, which takes the first entry that buildToast can
 * draw, removes it from the queue in the shared game data and runs the pop, stay and shrink
 * sequence. That sequence ends in animationDone, which empties the container and looks for the
 * next entry. The busy flag keeps two toasts from sharing the container.
 */
#include "table/rewards/AchievementMessageLayer.h"

#include <algorithm>
#include <vector>

#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/table/GameAchieveParam.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataNotifications.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/SafeName.h"
#include "core/toolbox/text/StringTables.h"
#include "table/seats/Player.h"
#include "table/seats/PlayersLayer.h"
#include "table/seats/SeatNotifications.h"

namespace morvo {
namespace {

constexpr float kTopDrop = 12;
constexpr float kFieldScale = 2;
constexpr float kTextSize = 14;
constexpr Color kYellow{255, 255, 0};
constexpr float kIconSize = 24;
constexpr float kIconGap = 4;
constexpr float kFieldPadding = 10;
/// The display places of the two top seats, and how far the toast keeps off their frames.
constexpr int kTopLeftSeat = 4, kTopRightSeat = 5;
constexpr float kSeatClearance = 3;

Ref<Label> toastLabel(std::string_view text) {
    return Label::create(text, {.size = kTextSize, .color = kYellow});
}

/// The picture of an entry that has one on disk, or null.
Ref<Sprite> iconOf(const GameAchieveParam& entry) {
    if (!entry.getHavePic() || !isSafePathName(entry.getIcon())) return nullptr;
    return Sprite::createFromFile(shopPicturePath(entry.getIcon()));
}

}  // namespace

bool AchievementMessageLayer::init() {
    container_ = addChild(Node::create(), fromScreen(anchor::Top, {0, -kTopDrop}));
    container_->setCascadeOpacity(true);
    // A finished picture download can make a skipped entry showable, so it triggers a new search
    // too. While a toast is up nothing is lost, because animationDone searches the queue again.
    const auto whenFree = [this] {
        if (!busy_) startAnimation();
    };
    observe(GameAchieveDone, whenFree);
    observe(GameAchievePicDownloadDone, whenFree);
    // busy_ starts out true, so until this arrives the two observers above do nothing and entries
    // wait in the queue.
    observe(GameAchieveON, [this] {
        busy_ = false;
        startAnimation();
    });
    return true;
}

void AchievementMessageLayer::startAnimation() {
    if (busy_) return;
    for (std::size_t index = 0; GameAchieveParam* entry = gameData().getAchieveMsgByIndex(index); ++index) {
        // An entry whose picture can't be loaded stays queued and the search moves on, so it
        // doesn't hold up later ones.
        if (!buildToast(*entry)) continue;
        gameData().removeAchieveMsgByIndex(index);
        busy_ = true;
        container_->setScale(0);
        // buildToast has to run first, since toastScale_ is read here. One toast takes 0.3 + 3 +
        // 0.3 = 3.6 seconds.
        container_->runAction(
            act::sequence({act::easeBackOut(act::scaleTo(kPopSeconds, toastScale_)), act::delay(kStaySeconds),
                           act::easeBackIn(act::scaleTo(kPopSeconds, 0)), act::call([this] { animationDone(); })}));
        return;
    }
}

bool AchievementMessageLayer::buildToast(const GameAchieveParam& entry) {
    // Left to right: the lead and the picture for an achievement that has one, then its name.
    std::vector<Ref<Node>> pieces;
    if (!entry.getIcon().empty()) {
        Ref<Sprite> icon = iconOf(entry);
        // Leaves before anything is added to the container, so a refused entry leaves no pieces
        // behind.
        if (!icon) return false;
        const Size picture = icon->getContentSize();
        if (picture.width > 0 && picture.height > 0)
            icon->setScale(kIconSize / picture.width, kIconSize / picture.height);
        pieces = {toastLabel(localized("成就達成：", Table::Game)), icon};
    }
    pieces.emplace_back(toastLabel(entry.getName()));

    float width = 0;
    for (const Ref<Node>& piece : pieces) width += piece->getBoundingBox().size.width;
    // The name is always among the pieces, so the unsigned subtraction can't wrap. Three pieces
    // have two gaps, 8 in all.
    width += kIconGap * static_cast<float>(pieces.size() - 1);
    Ref<Sprite> field = Sprite::create("prompt_bg.png");
    const Size fieldSize = field->getContentSize();
    const float fieldWidth = std::max(fieldSize.width, width + 2 * kFieldPadding);
    if (fieldSize.width > 0) field->setScale(fieldWidth / fieldSize.width, kFieldScale);
    container_->addChild(field);
    // x is the left edge of the next piece. Widths 40, 24 and 60 with two gaps make 132, so x
    // starts at -66 and the centres fall at -46, -10 and 36.
    float x = -width / 2;
    for (const Ref<Node>& piece : pieces) {
        const float pieceWidth = piece->getBoundingBox().size.width;
        container_->addChild(piece, {x + pieceWidth / 2, 0});
        x += pieceWidth + kIconGap;
    }
    // The toast stands between the two top seats, whose names it would hide; it shrinks where the gap is narrow.
    const float gap = PlayersLayer::getPlayerPosByNum(kTopRightSeat).x -
                      PlayersLayer::getPlayerPosByNum(kTopLeftSeat).x - 2 * (Player::kFrameHalfWidth + kSeatClearance);
    // A gap of 90 for a field of 120 gives 0.75, while a gap of 200 is capped at 1.
    toastScale_ = std::min(1.0f, gap / fieldWidth);
    return true;
}

void AchievementMessageLayer::animationDone() {
    // buildToast only adds children, so the old toast must go before the next search, and busy_
    // must be cleared or startAnimation would return at once.
    container_->removeAllChildren();
    busy_ = false;
    startAnimation();
}

}  // namespace morvo
