#include "lobby/pages/PageCoins.h"

#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/widgets/BvNumberLabel.h"

namespace morvo {
namespace {

constexpr float kChipSlideSeconds = 0.5f;
constexpr float kRightInset = 6, kChipGap = 2;

}  // namespace

void showPageCoins(BvNumberLabel& label, Sprite& chipIcon, bool animated) {
    const Money coins = GameGlobal::dataModal ? GameGlobal::dataModal->profileData->profileParam->getTMoney() : 0;
    label.setToNumber(coins, animated);

    std::string text = CodeUtility::getCurrencyString(coins);
    if (label.getAddMoneySymbol()) text.insert(0, "$");
    const float textWidth = label.measure(text, label.getFontSize()).width;
    const Point target{visibleSize().width - kRightInset - textWidth - chipIcon.getContentSize().width / 2 - kChipGap,
                       chipIcon.getPosition().y};
    chipIcon.stopAllActions();
    if (animated) {
        chipIcon.runAction(act::moveTo(kChipSlideSeconds, target));
    } else {
        chipIcon.setPosition(target);
    }
}

}  // namespace morvo
