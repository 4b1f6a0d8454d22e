/*
 * Draws one stack of chips with its amount beside it and moves it between bet spots.
 * setChipTypeAndPosition picks scale, label place and colour, and hides a bet's amount until
 * showMoney or showMoneyNoAni brings it up; setChips keeps picture, label and stored amount in
 * step. Flights run as actions on the stack itself and the amount's fades as actions on label and
 * box, so stopping one leaves the other running. Target points come from
 * ChipsLayer::getChipPosition.
 */
#include "table/chips/ChipSet.h"

#include "core/toolbox/Screen.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/widgets/AutoSizeLabel.h"
#include "table/chips/ChipsLayer.h"
#include "table/seats/SeatRing.h"

namespace morvo {
namespace {

constexpr Point kBoxAt{25, 0};
constexpr Point kLabelAt{28, 0}, kBetLabelAt{26, 0};
constexpr Size kLabelBox{45, 16};
constexpr float kLabelSize = 10;
constexpr float kBetScale = 0.9f;
constexpr float kShowMoneySeconds = 0.35f;
constexpr float kEaseRate = 2;
constexpr Color kPotYellow{255, 255, 0};

}  // namespace

const char* ChipSet::chipPicture(Money amount) {
    // Tested from the largest down, so the first match decides: 1000 is still green, 1001 black,
    // 10001 purple. Anything under 6, zero included, is white.
    if (amount > 10000) return "chips_purple.png";
    if (amount > 1000) return "chips_black.png";
    if (amount >= 101) return "chips_green.png";
    if (amount >= 51) return "chips_blue.png";
    if (amount >= 6) return "chips_red.png";
    return "chips_white.png";
}

bool ChipSet::init() {
    // Lets a fade of the whole stack reach chip, box and label together, as the pot and payout
    // fades need.
    setCascadeOpacity(true);
    batch_ = SpriteBatchNode::create("game/gameLayer.png");
    batch_->setCascadeOpacity(true);
    addChild(batch_, INT_MIN);
    chip_ = Sprite::create(chipPicture(0));
    batch_->addChild(chip_, Point{}, 1);
    box_ = Sprite::create("money_box.png");
    batch_->addChild(box_, kBoxAt, 0);
    label_ = AutoSizeLabel::create("", CodeUtility::getDefaultFontname(false), kLabelSize, kLabelBox, HAlign::Center,
                                   VAlign::Center);
    addChild(label_, kLabelAt);
    observe(UpdateChipPosition, [this](Object* anticlockwise) { notifyUpdateChipPosition(anticlockwise); });
    return true;
}

void ChipSet::setChipTypeAndPosition(Kind kind, int position) {
    kind_ = kind;
    position_ = position;
    const bool bet = kind == Kind::Bet;
    chip_->setScale(bet ? kBetScale : 1);
    box_->setScale(bet ? kBetScale : 1);
    label_->setPosition(bet ? kBetLabelAt : kLabelAt);
    if (bet) {
        box_->setOpacity(0);
        label_->setOpacity(0);
    }
    label_->setColor(position == kPot ? kPotYellow : kWhite);
}

void ChipSet::setChipColor(Money amount) {
    chip_->setPicture(chipPicture(amount));
}

void ChipSet::setChips(Money amount) {
    chips_ = amount;
    setChipColor(amount);
    label_->setString(CodeUtility::getSimpleMoneyString(amount));
}

void ChipSet::showMoney(bool show) {
    // A fade still running would go on writing its own opacity over the value set here.
    label_->stopAllActions();
    box_->stopAllActions();
    if (show) {
        label_->runAction(act::fadeTo(kShowMoneySeconds, kOpaque));
        box_->runAction(act::fadeTo(kShowMoneySeconds, kOpaque));
    } else {
        label_->setOpacity(0);
        box_->setOpacity(0);
    }
}

void ChipSet::showMoneyNoAni() {
    label_->stopAllActions();
    box_->stopAllActions();
    label_->setOpacity(kOpaque);
    box_->setOpacity(kOpaque);
}

void ChipSet::callSelfNoVisible() {
    setVisible(false);
}

void ChipSet::turnPos(float seconds, int display) {
    runAction(act::easeInOut(act::moveTo(seconds, ChipsLayer::getChipPosition(ChipsLayer::Place::BetSpot, display)),
                             kEaseRate));
}

void ChipSet::adjPos(int display) {
    // A flight still under way would carry the stack off the spot again.
    stopAllActions();
    setPosition(ChipsLayer::getChipPosition(ChipsLayer::Place::BetSpot, display));
}

void ChipSet::notifyUpdateChipPosition(Object* anticlockwise) {
    // The pot stays in the middle while the seats turn. For other stacks only the stored position
    // changes here, not the place on screen.
    if (getTag() == ChipsLayer::kPotTag) return;
    position_ = displayOf(position_ + (anticlockwise ? -1 : 1), 0);
}

}  // namespace morvo
