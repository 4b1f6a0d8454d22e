/*
 * Turns the figures of a betting turn into a raise amount and sends it. Setters fill the figures,
 * notifyMoneyChange passes them through chooseTurn and stores the adjusted range, and the slider,
 * step and all-in handlers then move amount_ within that range. The slider follows amount_ when a
 * button changes it, and amount_ follows the slider when a finger does. Closing the panel also
 * goes back to the control bar, whose raise toggle has to come up with it.
 */
#include "table/controls/RaiseLayer.h"

#include <cstdlib>
#include <utility>

#include <fmt/format.h>

#include "core/bridge/DataProcess.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/Buttons.h"
#include "lobby/LobbyDialogLayer.h"
#include "table/controls/ControlLinks.h"
#include "table/controls/ControlNotifications.h"
#include "table/controls/UILayer.h"
#include "table/seats/SeatNotifications.h"

namespace morvo {
namespace {

constexpr float kOkTextSize = 14;
constexpr float kOkRightMargin = 1, kOkY = 13;

constexpr float kPopScale = 1.4f, kPopSeconds = 0.1f;

TextStyle panelText(float size, Color colour = kWhite) {
    return {.size = size, .font = CodeUtility::getDefaultFontname(true), .color = colour};
}

}  // namespace

bool RaiseLayer::init() {
    panels_ = addRaisePanels(
        *this, {.topText = std::string(localized("All in", Table::Game)),
                .top = [this](MenuItem&) { raiseBtnDownAllin(); },
                .steps = {[this](MenuItem&) { raiseBtnDownP1(); }, [this](MenuItem&) { raiseBtnDownP2(); },
                          [this](MenuItem&) { raiseBtnDownP3(); }},
                .sliderMoved = [this](Slider&) { raiseSliderValueChanged(); }});
    buildOkButton();
    setPnNumber(0);
    panels_.menu->setEnabled(false);
    enableTouches(kTouchPriority, true);
    observe(CloseGameDialog, [this] { closeRaiseLayer(); });
    observe(MoneyChange, [this](Text* money) { notifyMoneyChange(money); });
    observe(UnListenMoneyChange, [this] { notifyUnListenMoneyChange(); });
    return true;
}

void RaiseLayer::buildOkButton() {
    const float width = barButtonWidth();
    okButton_ = Buttons::labelled("btn_square_down.png", {width, kBarButtonHeight}, "OK", panelText(kOkTextSize),
                                  [this](MenuItem&) { raiseOkTouched(); });
    panels_.menu->addChild(okButton_, Point{visibleSize().width - kOkRightMargin - width / 2, kOkY});
}

// The figures of the turn

void RaiseLayer::notifyMoneyChange(const Text* money) {
    if (!isListenMoneyChange_) return;
    // atoll gives 0 for text that does not start with a number.
    if (money) myMoney_ = std::atoll(money->value.c_str());
    const TurnChoice choice = chooseTurn(
        {.myMoney = myMoney_, .minRaise = minRaise_, .followMoney = followMoney_, .tableMoney = tableMoney_});
    // The range is stored back adjusted: with 500 behind, 100 in front, a bet to call and a
    // minimum of 200, myMoney_ becomes 600, since a raise total includes the chips in front. A
    // caller without a text must therefore set the stack afresh first, as setRaiseInfo does.
    myMoney_ = choice.myMoney;
    minRaise_ = choice.minRaise;
    UILayer* bar = UILayer::uiLayer();
    if (!bar) return;
    bar->menuSetting(choice.state);
    // Comes after menuSetting, which leaves the label alone in the two call states and hides it in
    // the others; setCallMoney shows it.
    if (choice.callMoney) bar->setCallMoney(*choice.callMoney);
}

void RaiseLayer::notifyUnListenMoneyChange() {
    isListenMoneyChange_ = false;
}

// Opening and closing

void RaiseLayer::openRaiseLayer() {
    resetRaiseLayer();
    setPnNumber(myMoney_);
    panels_.menu->setEnabled(true);
    setVisible(true);
}

// NOLINTNEXTLINE(readability-make-member-function-const): the slider's change event sets the amount.
void RaiseLayer::resetRaiseLayer() {
    panels_.slider->setValue(0);
}

void RaiseLayer::closeRaiseLayer() {
    if (UILayer* bar = UILayer::uiLayer()) bar->releaseRaiseToggle();
    panels_.menu->setEnabled(false);
    setVisible(false);
}

void RaiseLayer::setPnNumber(Money money) {
    steps_ = raiseSteps(money);
    const Money sizes[] = {steps_.step1, steps_.step2, steps_.step3};
    for (int i = 0; i < 3; ++i) panels_.stepButtons[i].setString("+" + CodeUtility::getSimpleMoneyString(sizes[i]));
}

// Choosing the amount

void RaiseLayer::raiseBtnDownP1() {
    step(steps_.step1);
}

void RaiseLayer::raiseBtnDownP2() {
    step(steps_.step2);
}

void RaiseLayer::raiseBtnDownP3() {
    step(steps_.step3);
}

void RaiseLayer::step(Money size) {
    sliderRounding_ = false;
    // On overflow amount_ holds a wrapped sum, which this branch replaces. With 400 chosen, a step
    // of 1000 and a stack of 1200, the sum of 1400 becomes 1200 and the slider goes to the top.
    if (__builtin_add_overflow(amount_, size, &amount_) || amount_ > myMoney_) {
        amount_ = myMoney_;
        panels_.slider->setValueSilently(1);
        refreshMoneyLabel();
        return;
    }
    // Placed silently because amount_ is already exact and could lose precision if computed back
    // from a float.
    panels_.slider->setValueSilently(sliderValue(amount_, minRaise_, myMoney_));
    refreshMoneyLabel();
    popMoneyLabel(true);
}

void RaiseLayer::raiseBtnDownAllin() {
    sliderRounding_ = false;
    panels_.slider->setValueSilently(1);
    // Compared before the assignment, which makes the two equal.
    const bool grew = myMoney_ > amount_;
    amount_ = myMoney_;
    refreshMoneyLabel();
    popMoneyLabel(grew);
}

void RaiseLayer::popMoneyLabel(bool grew) const {
    panels_.amount->stopAllActions();
    if (grew) panels_.amount->setScale(kPopScale);
    // Runs without growth too, so that a pop cut short by stopAllActions still returns to full
    // size.
    panels_.amount->runAction(act::scaleTo(kPopSeconds, 1));
}

void RaiseLayer::raiseSliderValueChanged() {
    amount_ = sliderAmount(panels_.slider->getValue(), minRaise_, myMoney_, sliderRounding_);
    refreshMoneyLabel();
}

void RaiseLayer::refreshMoneyLabel() const {
    const ControlLinks* table = ControlLinks::current();
    if (!table || !table->hasChipsLayer()) return;
    Money toAdd = 0;
    // A total of 600 with 100 already in front shows 500, while raiseOkTouched sends the total of
    // 600.
    if (__builtin_sub_overflow(amount_, table->readPlusMoneyArray(0), &toAdd)) toAdd = amount_;
    panels_.amount->setString(CodeUtility::getSimpleMoneyString(toAdd));
}

void RaiseLayer::raiseOkTouched() {
    if (amount_ < myMoney_) {
        DataProcess::sendString(fmt::format("raise {}", amount_));
    } else {
        // Reached too when the stack is no larger than the minimum raise, because sliderAmount
        // then returns the stack.
        DataProcess::sendString("allin");
        UILayer* bar = UILayer::uiLayer();
        if (bar && bar->getMenuC() != MenuTags::ChooseSeat) bar->menuSetting(MenuTags::Idle);
    }
    closeRaiseLayer();
}

// Touches

bool RaiseLayer::onTouchBegan(const Touch& touch) {
    if (!isVisibleInTree()) return false;
    // One finger at a time; another one is swallowed.
    if (touches_.isTracking()) return true;
    inSliderPanel_ = panels_.sliderPanel->containsWorldPoint(touch.location);
    inStepPanel_ = panels_.stepPanel->containsWorldPoint(touch.location);
    onOk_ = okButton_->containsWorldPoint(touch.location);
    if (!inSliderPanel_ && !inStepPanel_ && !onOk_) {
        // A touch elsewhere closes the panel and reaches the table.
        closeRaiseLayer();
        return false;
    }
    if (touches_.begin(touch, {panels_.menu.get()})) return true;
    // A dragged amount is rounded, from the first touch of the track on.
    const bool rounding = std::exchange(sliderRounding_, true);
    // The flag goes up before the slider sees the touch, as a change event from that first touch
    // reads it, and goes back if the slider declines.
    if (!touches_.begin(touch, {panels_.slider.get()})) sliderRounding_ = rounding;
    return true;
}

void RaiseLayer::onTouchMoved(const Touch& touch) {
    touches_.moved(touch);
}

void RaiseLayer::onTouchEnded(const Touch& touch) {
    bool hadTarget = false;
    // What is left to close here is a touch that began on OK but that the menu did not take.
    if (touches_.ended(touch, hadTarget) && !hadTarget && !inSliderPanel_ && !inStepPanel_) closeRaiseLayer();
}

void RaiseLayer::onTouchCancelled(const Touch& touch) {
    touches_.cancelled(touch);
}

}  // namespace morvo
