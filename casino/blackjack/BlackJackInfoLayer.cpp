/*
 * Shows a dimmed screen with a card of three blackjack rules and their payouts, and takes it away
 * again. The timer, the close button and the end of the tracked touch all lead to closeDialog,
 * which lets the first call through and fades the layer out. The layer takes the touches itself
 * and passes those that begin on the card to the close button's menu by hand.
 */
#include "casino/blackjack/BlackJackInfoLayer.h"

#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"

namespace morvo {
namespace {

constexpr Opacity kDim = 150;
// The card's lower left corner from the screen's centre: at 380 by 146, its middle lies 10 points
// left of the centre and 9 above.
constexpr Point kCardFromCentre{-200, -64};
constexpr Size kCard{380, 146};
constexpr Point kCloseInset{10, 5};
constexpr float kTextSize = 16, kTextX = 24, kPayoutFromClose = 55;
constexpr int kDimZ = 0, kCloseZ = 1, kTextZ = 2;
constexpr float kFadeOut = 0.5f;

struct RuleLine {
    // The height of the line's middle above the card's bottom edge, since the labels are anchored
    // at half their height.
    float y;
    std::string_view hand;
    std::string_view payout;
};
constexpr std::array<RuleLine, 3> kRules{{
    {110, "五　龍：持牌達五張", "→　1 賠 3"},
    {75, "７７７：持牌達三張７", "→　1 賠 10"},
    {40, "同花順：持牌同花６７８", "→　1 賠 15"},
}};

}  // namespace

bool BlackJackInfoLayer::init() {
    setCascadeOpacity(true);
    dim_ = addChild(ColorLayer::create(kBlack, kDim, visibleSize()), kDimZ);
    card_ = NineSlice::create("bj_rule_bg01.png", kCard);
    card_->setCascadeOpacity(true);
    addChild(card_, screenCenter() + kCardFromCentre, anchor::BottomLeft, kDimZ);

    Ref<MenuButton> close = MenuButton::create(
        {Sprite::create("btn_close_on.png"), Sprite::create("btn_close_down.png"), nullptr}, [this] { closeDialog(); });
    const Size button = close->getContentSize();
    closeMenu_ = Menu::create(kTouchPriority);
    // The menu takes no touches of its own, because this layer hands them on; otherwise both would
    // compete for them at the same priority.
    closeMenu_->setTouchEnabled(false);
    card_->addChild(closeMenu_, Point{0, 0}, kCloseZ);
    const Point closeAt{kCard.width - button.width / 2 - kCloseInset.x,
                        kCard.height - button.height / 2 - kCloseInset.y};
    closeMenu_->addChild(close, closeAt);

    const TextStyle style{.size = kTextSize, .font = CodeUtility::getDefaultFontname(true)};
    for (const RuleLine& rule : kRules) {
        card_->addChild(Label::create(localized(rule.hand, Table::Blackjack), style), Point{kTextX, rule.y},
                        Point{0, 0.5f}, kTextZ);
        card_->addChild(Label::create(localized(rule.payout, Table::Blackjack), style),
                        Point{closeAt.x - kPayoutFromClose, rule.y}, Point{0, 0.5f}, kTextZ);
    }
    // The timer has a name so that closeDialog can cancel it when a touch comes first.
    scheduleOnce("close", kShownSeconds, [this] { closeDialog(); });
    enableTouches(kTouchPriority);
    return true;
}

void BlackJackInfoLayer::closeDialog() {
    // A tap on the close button arrives here twice, from the button's handler and from
    // onTouchEnded, so the second call must not start another fade.
    if (closing_) return;
    closing_ = true;
    unschedule("close");
    runAction(act::sequence({act::fadeTo(kFadeOut, 0), act::removeSelf()}));
}

bool BlackJackInfoLayer::onTouchBegan(const Touch& touch) {
    if (!isVisibleInTree()) return false;
    // A second finger is swallowed but not tracked, so it can neither reach the page below nor
    // close the card.
    if (trackedTouch_) return true;
    trackedTouch_ = touch.id;
    inside_ = card_->containsWorldPoint(touch.location);
    touchHandler_ = nullptr;
    if (inside_ && closeMenu_->onTouchBegan(touch)) touchHandler_ = closeMenu_.get();
    return true;
}

void BlackJackInfoLayer::onTouchMoved(const Touch& touch) {
    if (trackedTouch_ != touch.id) return;
    if (Layer* handler = touchHandler_.get()) handler->onTouchMoved(touch);
}

void BlackJackInfoLayer::onTouchEnded(const Touch& touch) {
    if (trackedTouch_ != touch.id) return;
    trackedTouch_.reset();
    if (Layer* handler = touchHandler_.get()) handler->onTouchEnded(touch);
    touchHandler_ = nullptr;
    // The button need not be hit: the end of the tracked touch closes the card wherever the finger
    // is.
    closeDialog();
}

}  // namespace morvo
