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

// The step panel, left of the slider panel and partly under it; x from the screen's extra width.
constexpr Point kStepPanelAt{304, 95};
constexpr Size kStepPanel{65, 116.25f};
constexpr float kStepLightWide = 2, kStepLightHigh = 2.6f;
constexpr float kStepSeparatorLength = 1.5f;
constexpr float kStepSeparatorYs[] = {26.5f, 0, -26.5f};
constexpr Point kAllInFromStepPanel{-4, 40};
constexpr Point kStepsFromStepPanel[] = {{-4, 14}, {-4, -13}, {-4, -39}};
constexpr Size kStepButton{40, 25};
constexpr float kStepTextSize = 10;

// The slider panel, with the amount over the slider.
constexpr Point kSliderPanelAt{362, 140};
constexpr Size kSliderPanel{88, 240};
constexpr float kSliderLightWide = 2.6f, kSliderLightHigh = 6;
constexpr float kSliderSeparatorY = 90, kSliderSeparatorLength = 2.2f;
constexpr Point kAmountFromSliderPanel{0, 103};
constexpr Point kSliderFromSliderPanel{0, -10};
constexpr float kAmountSize = 14;
constexpr Color kAmountColour{255, 200, 45};
/// The track runs a little past the values that a finger can reach, so the thumb stops clear of its ends.
constexpr float kTrackBottom = -0.1f, kTrackTop = 1.1f;

constexpr float kOkTextSize = 14;
constexpr float kOkRightMargin = 1, kOkY = 13;

constexpr float kPopScale = 1.4f, kPopSeconds = 0.1f;

constexpr int kSliderZ = 3, kMenuZ = 4;

TextStyle panelText(float size, Color colour = kWhite) {
    return {.size = size, .font = CodeUtility::getDefaultFontname(true), .color = colour};
}

}  // namespace

bool RaiseLayer::init() {
    buildStepPanel();
    buildSliderPanel();
    buildOkButton();
    setPnNumber(0);
    menu_->setEnabled(false);
    enableTouches(kTouchPriority, true);
    observe(CloseGameDialog, [this] { closeRaiseLayer(); });
    observe(MoneyChange, [this](Text* money) { notifyMoneyChange(money); });
    observe(UnListenMoneyChange, [this] { notifyUnListenMoneyChange(); });
    return true;
}

void RaiseLayer::buildStepPanel() {
    const Point centre = kStepPanelAt + Point{CodeUtility::nScreen_Bonus_Width, 0};
    stepPanel_ = createLitPanel(kStepPanel, kStepLightWide, kStepLightHigh);
    for (float y : kStepSeparatorYs) addPanelSeparator(*stepPanel_, y, kStepSeparatorLength);
    addChild(stepPanel_, centre);

    menu_ = Menu::create();
    menu_->setPosition({});
    addChild(menu_, kMenuZ);
    menu_->addChild(createMainItemSprite(kStepButton, localized("All in", Table::Game), kStepTextSize,
                                         [this](MenuItem&) { raiseBtnDownAllin(); }),
                    centre + kAllInFromStepPanel);
    void (RaiseLayer::*const handlers[])() = {&RaiseLayer::raiseBtnDownP1, &RaiseLayer::raiseBtnDownP2,
                                              &RaiseLayer::raiseBtnDownP3};
    for (int i = 0; i < 3; ++i) {
        stepButtons_[i] = createPnItemSprite(kStepButton, {}, kStepTextSize,
                                             [this, handler = handlers[i]](MenuItem&) { (this->*handler)(); });
        menu_->addChild(stepButtons_[i].button, centre + kStepsFromStepPanel[i]);
    }
}

void RaiseLayer::buildSliderPanel() {
    const Point centre = kSliderPanelAt + Point{CodeUtility::nScreen_Bonus_Width, 0};
    sliderPanel_ = createLitPanel(kSliderPanel, kSliderLightWide, kSliderLightHigh);
    addPanelSeparator(*sliderPanel_, kSliderSeparatorY, kSliderSeparatorLength);
    addChild(sliderPanel_, centre);

    slider_ = Slider::create(Sprite::create("up_bar_bg_02.png"), Sprite::create("up_bar.png"),
                             Sprite::create("common/sliderimage.png"), Slider::Direction::Vertical);
    slider_->setRange(kTrackBottom, kTrackTop);
    slider_->setAllowedRange(0, 1);
    slider_->setHandler([this](Slider&) { raiseSliderValueChanged(); });
    addChild(slider_, centre + kSliderFromSliderPanel, kSliderZ);

    moneyLabel_ = Label::create({}, panelText(kAmountSize, kAmountColour));
    addChild(moneyLabel_, centre + kAmountFromSliderPanel, kMenuZ);
}

void RaiseLayer::buildOkButton() {
    const float width = barButtonWidth();
    okButton_ = Buttons::labelled("btn_square_down.png", {width, kBarButtonHeight}, "OK", panelText(kOkTextSize),
                                  [this](MenuItem&) { raiseOkTouched(); });
    menu_->addChild(okButton_, Point{visibleSize().width - kOkRightMargin - width / 2, kOkY});
}

// The figures of the turn

void RaiseLayer::notifyMoneyChange(const Text* money) {
    if (!isListenMoneyChange_) return;
    if (money) myMoney_ = std::atoll(money->value.c_str());
    const TurnChoice choice = chooseTurn(
        {.myMoney = myMoney_, .minRaise = minRaise_, .followMoney = followMoney_, .tableMoney = tableMoney_});
    myMoney_ = choice.myMoney;
    minRaise_ = choice.minRaise;
    UILayer* bar = UILayer::uiLayer();
    if (!bar) return;
    bar->menuSetting(choice.state);
    if (choice.callMoney) bar->setCallMoney(*choice.callMoney);
}

void RaiseLayer::notifyUnListenMoneyChange() {
    isListenMoneyChange_ = false;
}

// Opening and closing

void RaiseLayer::openRaiseLayer() {
    resetRaiseLayer();
    setPnNumber(myMoney_);
    menu_->setEnabled(true);
    setVisible(true);
}

void RaiseLayer::resetRaiseLayer() {
    slider_->setValue(0);
}

void RaiseLayer::closeRaiseLayer() {
    if (UILayer* bar = UILayer::uiLayer()) bar->releaseRaiseToggle();
    menu_->setEnabled(false);
    setVisible(false);
}

void RaiseLayer::setPnNumber(Money money) {
    steps_ = raiseSteps(money);
    const Money sizes[] = {steps_.step1, steps_.step2, steps_.step3};
    for (int i = 0; i < 3; ++i) stepButtons_[i].setString("+" + CodeUtility::getSimpleMoneyString(sizes[i]));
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
    if (__builtin_add_overflow(amount_, size, &amount_) || amount_ > myMoney_) {
        amount_ = myMoney_;
        slider_->setValueSilently(1);
        refreshMoneyLabel();
        return;
    }
    slider_->setValueSilently(sliderValue(amount_, minRaise_, myMoney_));
    refreshMoneyLabel();
    popMoneyLabel(true);
}

void RaiseLayer::raiseBtnDownAllin() {
    sliderRounding_ = false;
    slider_->setValueSilently(1);
    const bool grew = myMoney_ > amount_;
    amount_ = myMoney_;
    refreshMoneyLabel();
    popMoneyLabel(grew);
}

void RaiseLayer::popMoneyLabel(bool grew) {
    moneyLabel_->stopAllActions();
    if (grew) moneyLabel_->setScale(kPopScale);
    moneyLabel_->runAction(act::scaleTo(kPopSeconds, 1));
}

void RaiseLayer::raiseSliderValueChanged() {
    amount_ = sliderAmount(slider_->getValue(), minRaise_, myMoney_, sliderRounding_);
    refreshMoneyLabel();
}

void RaiseLayer::refreshMoneyLabel() {
    const ControlLinks* table = ControlLinks::current();
    if (!table || !table->hasChipsLayer()) return;
    Money toAdd = 0;
    if (__builtin_sub_overflow(amount_, table->readPlusMoneyArray(0), &toAdd)) toAdd = amount_;
    moneyLabel_->setString(CodeUtility::getSimpleMoneyString(toAdd));
}

void RaiseLayer::raiseOkTouched() {
    if (amount_ < myMoney_) {
        DataProcess::sendString(fmt::format("raise {}", amount_));
    } else {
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
    inSliderPanel_ = sliderPanel_->containsWorldPoint(touch.location);
    inStepPanel_ = stepPanel_->containsWorldPoint(touch.location);
    onOk_ = okButton_->containsWorldPoint(touch.location);
    if (!inSliderPanel_ && !inStepPanel_ && !onOk_) {
        // A touch elsewhere closes the panel and reaches the table.
        closeRaiseLayer();
        return false;
    }
    if (touches_.begin(touch, {menu_.get()})) return true;
    // A dragged amount is rounded, from the first touch of the track on.
    const bool rounding = std::exchange(sliderRounding_, true);
    if (!touches_.begin(touch, {slider_.get()})) sliderRounding_ = rounding;
    return true;
}

void RaiseLayer::onTouchMoved(const Touch& touch) {
    touches_.moved(touch);
}

void RaiseLayer::onTouchEnded(const Touch& touch) {
    bool hadTarget = false;
    if (touches_.ended(touch, hadTarget) && !hadTarget && !inSliderPanel_ && !inStepPanel_) closeRaiseLayer();
}

void RaiseLayer::onTouchCancelled(const Touch& touch) {
    touches_.cancelled(touch);
}

}  // namespace morvo
