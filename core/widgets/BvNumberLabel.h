#pragma once

#include "core/widgets/AutoSizeLabel.h"

namespace morvo {

/// Coins, chips, pots and jackpots: a number that counts to a new value over half a second.
class BvNumberLabel : public AutoSizeLabel {
public:
    static constexpr float kCountSeconds = 0.5f;

    static Ref<BvNumberLabel> create(std::string_view text, std::string_view fontName, float fontSize, Size box,
                                     HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top);
    static Ref<BvNumberLabel> create(std::string_view text, std::string_view fontName, float fontSize);

    /// Shows the value at once, or counts to it from the figure shown now.
    void setToNumber(Money value, bool animate);

    /// The per-frame step of a running count.
    void scheduleUpdateLabel(float seconds);

    Money getShownNumber() const { return shownNumber_; }
    Money getTargetNumber() const { return targetNumber_; }

    bool getAddMoneySymbol() const { return addMoneySymbol_; }
    void setAddMoneySymbol(bool add) { addMoneySymbol_ = add; }

    /// Thousands separators instead of plain digits; owners set it right after `create`.
    bool useCurrencyString = false;

private:
    Money targetNumber_ = 0;
    Money shownNumber_ = 0;
    Money startNumber_ = 0;
    float elapsedTime_ = 0;
    float countDuration_ = kCountSeconds;
    bool addMoneySymbol_ = false;
};

}  // namespace morvo
