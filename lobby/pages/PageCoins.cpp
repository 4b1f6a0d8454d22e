/*
 * Builds the top of a lobby page and updates its coins bar. addPageTop adds the banner and back
 * button through addPageTitle, then puts the coins label and the chip icon on the same point. A
 * page therefore calls showPageCoins afterwards, which sets the number and moves the icon clear of
 * the text.
 */
#include "lobby/pages/PageCoins.h"

#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/widgets/BvNumberLabel.h"
#include "core/widgets/BvSpriteBatchNode.h"

namespace morvo {
namespace {

constexpr float kChipSlideSeconds = 0.5f;
constexpr float kRightInset = 6, kChipGap = 2;

constexpr int kTitleZ = 5, kBackZ = 10, kCoinsZ = 11;
constexpr Point kBackFromTopLeft{21, -13.5f};
constexpr Point kCoinsFromTopRight{-kRightInset, -16};
constexpr float kCoinsTextSize = 14;
constexpr Opacity kBackPressedOpacity = 150;

}  // namespace

void addPageTitle(Layer& page, std::string_view title, MenuHandler back) {
    page.addChild(TitleBackgroundNode::create(title), kTitleZ);

    Ref<Sprite> pressed = Sprite::create("BT_back.png");
    pressed->setOpacity(kBackPressedOpacity);
    Ref<Menu> backMenu = Menu::create();
    backMenu->addChild(
        MenuButton::create({.normal = Sprite::create("BT_back.png"), .pressed = pressed}, std::move(back)),
        fromScreen(anchor::TopLeft, kBackFromTopLeft));
    page.addChild(backMenu, Point{}, kBackZ);
}

PageCoins addPageTop(Layer& page, std::string_view title, MenuHandler back) {
    addPageTitle(page, title, std::move(back));
    PageCoins coins{.label = BvNumberLabel::create({}, CodeUtility::getDefaultFontname(true), kCoinsTextSize),
                    .chipIcon = Sprite::create("chip_pic.png")};
    coins.label->useCurrencyString = true;
    const Point at = fromScreen(anchor::TopRight, kCoinsFromTopRight);
    page.addChild(coins.label, at, anchor::Right, kCoinsZ);
    page.addChild(coins.chipIcon, at, kCoinsZ);
    return coins;
}

void showPageCoins(BvNumberLabel& label, Sprite& chipIcon, bool animated) {
    // Without a data modal the profile is not read and the bar shows 0.
    const Money coins = GameGlobal::dataModal ? ownProfile().getTMoney() : 0;
    label.setToNumber(coins, animated);

    // The final text is measured, not the one on the label, which may still be counting; the
    // dollar sign is added when the label draws one.
    std::string text = CodeUtility::getCurrencyString(coins);
    if (label.getAddMoneySymbol()) text.insert(0, "$");
    const float textWidth = label.measure(text, label.getFontSize()).width;
    // On a screen 480 wide, a text of 60 and an icon of 20 give 480 - 6 - 60 - 10 - 2 = 402 for
    // the icon's centre.
    const Point target{visibleSize().width - kRightInset - textWidth - chipIcon.getContentSize().width / 2 - kChipGap,
                       chipIcon.getPosition().y};
    // An earlier slide still running would pull the icon towards its old target.
    chipIcon.stopAllActions();
    if (animated) {
        chipIcon.runAction(act::moveTo(kChipSlideSeconds, target));
    } else {
        chipIcon.setPosition(target);
    }
}

}  // namespace morvo
