#include "casino/bonus/BonusRaiseLayer.h"

#include "core/toolbox/Screen.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/StringTables.h"
#include "table/controls/RaiseRules.h"

namespace morvo {
namespace {

// The step panel, left of the slider panel and partly under it; x from the screen's extra width.
constexpr Point kStepPanelAt{304, 95};
constexpr Size kStepPanel{65, 116.25f};
constexpr float kStepLightWide = 2, kStepLightHigh = 2.6f;
constexpr float kStepSeparatorLength = 1.5f;
constexpr float kStepSeparatorYs[] = {26.5f, 0, -26.5f};
constexpr Point kMaximumFromStepPanel{-4, 40};
constexpr Point kStepsFromStepPanel[] = {{-4, 14}, {-4, -13}, {-4, -39}};
constexpr Size kStepButton{40, 25};
constexpr float kStepTextSize = 10;
/// The steps are these multiples of the minimum.
constexpr Money kStepFactors[] = {10, 5, 1};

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

constexpr float kPopScale = 1.15f, kPopSeconds = 0.1f;
constexpr int kSliderZ = 3, kMenuZ = 4;

Point fromMargin(Point design) {
    return design + Point{CodeUtility::nScreen_Bonus_Width, 0};
}

}  // namespace

bool BonusRaiseLayer::init() {
    setCascadeOpacity(true);
    buildStepPanel();
    buildSliderPanel();
    enableTouches(kTouchPriority, true);
    return true;
}

void BonusRaiseLayer::buildStepPanel() {
    const Point centre = fromMargin(kStepPanelAt);
    stepPanel_ = createLitPanel(kStepPanel, kStepLightWide, kStepLightHigh);
    for (float y : kStepSeparatorYs) addPanelSeparator(*stepPanel_, y, kStepSeparatorLength);
    addChild(stepPanel_, centre);

    menu_ = Menu::create();
    menu_->setPosition({});
    addChild(menu_, kMenuZ);
    menu_->addChild(createMainItemSprite(kStepButton, localized("最大", Table::Bonus), kStepTextSize,
                                         [this](MenuItem&) { raiseBtnDownAllin(); }),
                    centre + kMaximumFromStepPanel);
    void (BonusRaiseLayer::*const handlers[])() = {&BonusRaiseLayer::raiseBtnDownP1, &BonusRaiseLayer::raiseBtnDownP2,
                                                   &BonusRaiseLayer::raiseBtnDownP3};
    for (std::size_t i = 0; i < stepButtons_.size(); ++i) {
        stepButtons_[i] = createPnItemSprite(kStepButton, {}, kStepTextSize,
                                             [this, handler = handlers[i]](MenuItem&) { (this->*handler)(); });
        menu_->addChild(stepButtons_[i].button, centre + kStepsFromStepPanel[i]);
    }
}

void BonusRaiseLayer::buildSliderPanel() {
    const Point centre = fromMargin(kSliderPanelAt);
    sliderPanel_ = createLitPanel(kSliderPanel, kSliderLightWide, kSliderLightHigh);
    addPanelSeparator(*sliderPanel_, kSliderSeparatorY, kSliderSeparatorLength);
    addChild(sliderPanel_, centre);

    slider_ = Slider::create(Sprite::create("up_bar_bg_02.png"), Sprite::create("up_bar.png"),
                             Sprite::create("common/sliderimage.png"), Slider::Direction::Vertical);
    slider_->setRange(kTrackBottom, kTrackTop);
    slider_->setAllowedRange(0, 1);
    slider_->setHandler([this](Slider&) { raiseSliderValueChanged(); });
    addChild(slider_, centre + kSliderFromSliderPanel, kSliderZ);

    moneyLabel_ =
        Label::create({}, {.size = kAmountSize, .font = CodeUtility::getDefaultFontname(true), .color = kAmountColour});
    addChild(moneyLabel_, centre + kAmountFromSliderPanel, kMenuZ);
}

// The range

void BonusRaiseLayer::setPnNumber(Money maximum, Money minimum) {
    maximum_ = maximum;
    minimum_ = minimum;
    amount_ = minimum;
    refreshMoneyLabel();
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        steps_[i] = kStepFactors[i] * minimum;
        stepButtons_[i].setString("+" + CodeUtility::getSimpleMoneyString(steps_[i]));
    }
}

void BonusRaiseLayer::openRaiseLayer() {
    resetRaiseLayer();
    setPnNumber(maximum_, minimum_);
    menu_->setEnabled(true);
    setVisible(true);
}

void BonusRaiseLayer::closeRaiseLayer() {
    menu_->setEnabled(false);
    setVisible(false);
}

void BonusRaiseLayer::resetRaiseLayer() {
    slider_->setValue(0);
}

void BonusRaiseLayer::refreshMoneyLabel() {
    moneyLabel_->setString(CodeUtility::getSimpleMoneyString(amount_));
}

// Choosing the amount

void BonusRaiseLayer::step(Money size) {
    dragging_ = false;
    if (__builtin_add_overflow(amount_, size, &amount_) || amount_ > maximum_) {
        amount_ = maximum_;
        slider_->setValueSilently(1);
        refreshMoneyLabel();
        return;
    }
    slider_->setValueSilently(sliderValue(amount_, minimum_, maximum_));
    refreshMoneyLabel();
    popMoneyLabel();
}

void BonusRaiseLayer::raiseBtnDownAllin() {
    dragging_ = false;
    slider_->setValueSilently(1);
    const bool grew = maximum_ > amount_;
    amount_ = maximum_;
    refreshMoneyLabel();
    if (grew) popMoneyLabel();
}

void BonusRaiseLayer::popMoneyLabel() {
    moneyLabel_->stopAllActions();
    moneyLabel_->setScale(kPopScale);
    moneyLabel_->runAction(act::scaleTo(kPopSeconds, 1));
}

void BonusRaiseLayer::raiseSliderValueChanged() {
    amount_ = sliderAmount(slider_->getValue(), minimum_, maximum_, dragging_);
    refreshMoneyLabel();
}

// Touches

bool BonusRaiseLayer::onTouchBegan(const Touch& touch) {
    if (!isVisibleInTree()) return false;
    // One finger at a time; another one is swallowed.
    if (touches_.isTracking()) return true;
    // Off the slider's panel the touch is left to the step buttons' menu.
    if (!sliderPanel_->containsWorldPoint(touch.location)) return false;
    if (touches_.begin(touch, {slider_.get()})) dragging_ = true;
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
