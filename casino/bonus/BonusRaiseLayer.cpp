/*
 * Holds one amount that the slider, the three step buttons and the maximum button all write, each
 * then refreshing the label. The range comes in through setPnNumber, and openRaiseLayer starts
 * every opening at the minimum again. The buttons set the slider silently, so that its change
 * event does not work out the amount a second time. Touches reach the slider through touches_,
 * while the buttons answer through their menu.
 */
#include "casino/bonus/BonusRaiseLayer.h"

#include "core/toolbox/Screen.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/StringTables.h"
#include "table/controls/RaiseRules.h"

namespace morvo {
namespace {

/// The steps are these multiples of the minimum.
constexpr Money kStepFactors[] = {10, 5, 1};

constexpr float kPopScale = 1.15f, kPopSeconds = 0.1f;

}  // namespace

bool BonusRaiseLayer::init() {
    setCascadeOpacity(true);
    panels_ = addRaisePanels(
        *this, {.topText = std::string(localized("最大", Table::Bonus)),
                .top = [this](MenuItem&) { raiseBtnDownAllin(); },
                .steps = {[this](MenuItem&) { raiseBtnDownP1(); }, [this](MenuItem&) { raiseBtnDownP2(); },
                          [this](MenuItem&) { raiseBtnDownP3(); }},
                .sliderMoved = [this](Slider&) { raiseSliderValueChanged(); }});
    enableTouches(kTouchPriority, true);
    return true;
}

// The range

void BonusRaiseLayer::setPnNumber(Money maximum, Money minimum) {
    maximum_ = maximum;
    minimum_ = minimum;
    amount_ = minimum;
    refreshMoneyLabel();
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        // With a minimum of 1,000 the steps are 10,000, 5,000 and 1,000. The labels are written
        // here too, so init must have built the panels first.
        steps_[i] = kStepFactors[i] * minimum;
        panels_.stepButtons[i].setString("+" + CodeUtility::getSimpleMoneyString(steps_[i]));
    }
}

void BonusRaiseLayer::openRaiseLayer() {
    // The slider goes back first; setPnNumber then sets the amount to the minimum whether or not
    // the slider reported a change.
    resetRaiseLayer();
    setPnNumber(maximum_, minimum_);
    panels_.menu->setEnabled(true);
    setVisible(true);
}

void BonusRaiseLayer::closeRaiseLayer() {
    panels_.menu->setEnabled(false);
    setVisible(false);
}

// NOLINTNEXTLINE(readability-make-member-function-const): the slider's change event sets the amount.
void BonusRaiseLayer::resetRaiseLayer() {
    panels_.slider->setValue(0);
}

void BonusRaiseLayer::refreshMoneyLabel() const {
    panels_.amount->setString(CodeUtility::getSimpleMoneyString(amount_));
}

// Choosing the amount

void BonusRaiseLayer::step(Money size) {
    dragging_ = false;
    // A sum that overflows is treated like one above the maximum. With 45,000 chosen and a maximum
    // of 50,000, a step of 10,000 ends at 50,000 with the slider full and no pop.
    if (__builtin_add_overflow(amount_, size, &amount_) || amount_ > maximum_) {
        amount_ = maximum_;
        panels_.slider->setValueSilently(1);
        refreshMoneyLabel();
        return;
    }
    panels_.slider->setValueSilently(sliderValue(amount_, minimum_, maximum_));
    refreshMoneyLabel();
    popMoneyLabel();
}

void BonusRaiseLayer::raiseBtnDownAllin() {
    dragging_ = false;
    panels_.slider->setValueSilently(1);
    // Compared before amount_ is overwritten, so a tap at the maximum does not pop the label.
    const bool grew = maximum_ > amount_;
    amount_ = maximum_;
    refreshMoneyLabel();
    if (grew) popMoneyLabel();
}

void BonusRaiseLayer::popMoneyLabel() const {
    // Ends a shrink still running, so quick taps each start from the full pop.
    panels_.amount->stopAllActions();
    panels_.amount->setScale(kPopScale);
    panels_.amount->runAction(act::scaleTo(kPopSeconds, 1));
}

void BonusRaiseLayer::raiseSliderValueChanged() {
    amount_ = sliderAmount(panels_.slider->getValue(), minimum_, maximum_, dragging_);
    refreshMoneyLabel();
}

// Touches

bool BonusRaiseLayer::onTouchBegan(const Touch& touch) {
    if (!isVisibleInTree()) return false;
    // One finger at a time; another one is swallowed.
    if (touches_.isTracking()) return true;
    // Off the slider's panel the touch is left to the step buttons' menu.
    if (!panels_.sliderPanel->containsWorldPoint(touch.location)) return false;
    // Stays set until a button is pressed, and raiseSliderValueChanged hands it to sliderAmount.
    if (touches_.begin(touch, {panels_.slider.get()})) dragging_ = true;
    return true;
}

void BonusRaiseLayer::onTouchMoved(const Touch& touch) {
    touches_.moved(touch);
}

void BonusRaiseLayer::onTouchEnded(const Touch& touch) {
    bool hadTarget = false;
    touches_.ended(touch, hadTarget);
}

void BonusRaiseLayer::onTouchCancelled(const Touch& touch) {
    touches_.cancelled(touch);
}

}  // namespace morvo
