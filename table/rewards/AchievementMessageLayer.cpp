#include "table/rewards/AchievementMessageLayer.h"

#include "core/data/DataModal.h"
#include "core/data/table/GameAchieveParam.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataNotifications.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/SafeName.h"
#include "core/toolbox/text/StringTables.h"
#include "table/TableModel.h"
#include "table/seats/SeatNotifications.h"

namespace morvo {
namespace {

constexpr float kTopDrop = 12;
constexpr float kFieldScale = 2;
constexpr float kTextSize = 14;
constexpr Color kYellow{255, 255, 0};
constexpr float kIconSize = 24;
constexpr float kIconGap = 4;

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
    const auto whenFree = [this] {
        if (!busy_) startAnimation();
    };
    observe(GameAchieveDone, whenFree);
    observe(GameAchievePicDownloadDone, whenFree);
    observe(GameAchieveON, [this] {
        busy_ = false;
        startAnimation();
    });
    return true;
}

void AchievementMessageLayer::startAnimation() {
    if (busy_) return;
    for (std::size_t index = 0; GameAchieveParam* entry = gameData().getAchieveMsgByIndex(index); ++index) {
        if (!buildToast(*entry)) continue;
        gameData().removeAchieveMsgByIndex(index);
        busy_ = true;
        container_->setScale(0);
        container_->runAction(
            act::sequence({act::easeBackOut(act::scaleTo(kPopSeconds, 1)), act::delay(kStaySeconds),
                           act::easeBackIn(act::scaleTo(kPopSeconds, 0)), act::call([this] { animationDone(); })}));
        return;
    }
}

bool AchievementMessageLayer::buildToast(const GameAchieveParam& entry) {
    if (entry.getIcon().empty()) {
        Ref<Sprite> field = Sprite::create("prompt_bg.png");
        field->setScale(kFieldScale);
        container_->addChild(field);
        Ref<Label> name = toastLabel(entry.getName());
        container_->addChild(name, {kIconGap - name->getContentSize().width / 2, 0}, anchor::Left);
        return true;
    }
    Ref<Sprite> icon = iconOf(entry);
    if (!icon) return false;
    Ref<Sprite> field = Sprite::create("prompt_bg.png");
    field->setScale(kFieldScale);
    container_->addChild(field);
    Ref<Label> lead = toastLabel(localized("成就達成：", Table::Game));
    Ref<Label> name = toastLabel(entry.getName());
    const float leadWidth = lead->getContentSize().width;
    const float start = -(leadWidth + name->getContentSize().width + kIconSize + kIconGap) / 2;
    container_->addChild(lead, {start, 0}, anchor::Left);
    const Size picture = icon->getContentSize();
    if (picture.width > 0 && picture.height > 0) icon->setScale(kIconSize / picture.width, kIconSize / picture.height);
    container_->addChild(icon, {start + leadWidth + kIconSize / 2, 0});
    container_->addChild(name, {start + leadWidth + kIconSize + kIconGap, 0}, anchor::Left);
    return true;
}

void AchievementMessageLayer::animationDone() {
    container_->removeAllChildren();
    busy_ = false;
    startAnimation();
}

}  // namespace morvo
