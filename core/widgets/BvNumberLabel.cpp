#include "core/widgets/BvNumberLabel.h"

#include <limits>

#include "core/toolbox/text/MoneyText.h"

namespace morvo {
namespace {

/// 2 to the 63rd: the first float beyond the range of an amount.
constexpr float kMoneyCeiling = 9223372036854775808.0f;

constexpr std::string_view kCountTimer = "number.count";
/// A step this long ends any count.
constexpr float kEndingStep = 999999;

}  // namespace

Ref<BvNumberLabel> BvNumberLabel::create(std::string_view text, std::string_view fontName, float fontSize, Size box,
                                         HAlign hAlign, VAlign vAlign) {
    return fitted<BvNumberLabel>(text, fontName, fontSize, box, hAlign, vAlign);
}

Ref<BvNumberLabel> BvNumberLabel::create(std::string_view text, std::string_view fontName, float fontSize) {
    return create(text, fontName, fontSize, {}, HAlign::Center, VAlign::Top);
}

void BvNumberLabel::setToNumber(Money value, bool animate) {
    targetNumber_ = value;
    startNumber_ = shownNumber_;
    if (!animate) return scheduleUpdateLabel(kEndingStep);
    elapsedTime_ = 0;
    if (value == shownNumber_) return;
    unschedule(kCountTimer);
    scheduleEveryFrame(kCountTimer, [this](float seconds) { scheduleUpdateLabel(seconds); });
}

void BvNumberLabel::scheduleUpdateLabel(float seconds) {
    elapsedTime_ += seconds;
    if (elapsedTime_ < countDuration_) {
        // Single precision on purpose: the figures in between only need to look like counting, and the last is exact.
        // The difference is taken in floating point too, so that counting between far-apart amounts cannot wrap.
        const float share = elapsedTime_ / countDuration_;
        const float between = static_cast<float>(startNumber_) +
                              (static_cast<float>(targetNumber_) - static_cast<float>(startNumber_)) * share;
        shownNumber_ = between >= kMoneyCeiling    ? std::numeric_limits<Money>::max()
                       : between <= -kMoneyCeiling ? std::numeric_limits<Money>::min()
                                                   : static_cast<Money>(between);
    } else {
        unschedule(kCountTimer);
        shownNumber_ = targetNumber_;
    }
    const std::string digits =
        useCurrencyString ? CodeUtility::getCurrencyString(shownNumber_) : fmt::format("{}", shownNumber_);
    setString(addMoneySymbol_ ? "$" + digits : digits);
}

}  // namespace morvo
