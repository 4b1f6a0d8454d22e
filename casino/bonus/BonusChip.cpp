/*
 * Builds a chip from a face picture and an amount in a small box below it, and lets both be
 * changed later.
 */
#include "casino/bonus/BonusChip.h"

#include "core/toolbox/Screen.h"
#include "core/widgets/BvNumberLabel.h"

namespace morvo {
namespace {

constexpr const char* kFace = "money_white.png";
constexpr const char* kBonusFace = "bet_bonus_chips.png";
constexpr const char* kLabelBox = "money_box_bg.png";
constexpr float kFontSize = 7;
constexpr float kMinFontSize = 5;
/// Narrower than the 29 points between the street spots, so that neighbouring amounts never overlap.
constexpr Size kBox{27, 13};
constexpr Point kLabelPlace{0, -11};
// The label shares the face's level, above the box, so the amount is drawn over its background.
enum Z : int { kBoxZ = 1, kFaceZ = 2 };

}  // namespace

bool BonusChip::init() {
    setContentSize({});
    face_ = addChild(Sprite::create(kFace), Point{}, kFaceZ);
    addChild(NineSlice::create(kLabelBox, kBox), kLabelPlace, anchor::Center, kBoxZ);
    label_ = BvNumberLabel::create("", CodeUtility::getDefaultFontname(false), kFontSize, kBox, HAlign::Center,
                                   VAlign::Center);
    label_->useCurrencyString = true;
    // A long amount may shrink from 7 to 5 points to stay within the box, which is 27 wide.
    label_->autoSizeToFit(kMinFontSize);
    label_->setColor(kWhite);
    addChild(label_, kLabelPlace, anchor::Center, kFaceZ);
    return true;
}

void BonusChip::setChipValue(Money value) {
    value_ = value;
    label_->setToNumber(value, false);
}

void BonusChip::changeToBonus() {
    face_->setPicture(kBonusFace);
}

}  // namespace morvo
