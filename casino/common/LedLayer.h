#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace morvo {

/// The twelve-digit LED board of the slot jackpot pool. It asks the server for the pool when it is made and every
/// 10 s while it lives, and counts up to each new pool in 2 s. The slot machines show it with their own pictures,
/// the casino hub with its larger ones.
class LedLayer : public Layer {
public:
    static constexpr int kDigitCount = 12;
    static constexpr float kPollSeconds = 10;
    static constexpr float kTickSeconds = 0.05f;
    /// The share of the distance that each tick covers: a count takes 40 ticks.
    static constexpr double kStepShare = 0.025;

    /// The board's digits end at `anchor`, the rightmost digit's place; `hubMode` chooses the hub's pictures.
    static Ref<LedLayer> createWithPoint(Point anchor, bool hubMode);
    bool initWithPoint(Point anchor, bool hubMode);

    /// Shows a value at once; a negative one is ignored.
    void setLedByInt(Money value);

    /// A new pool, as decimal text: the first shows at once, a later one is counted to.
    void notifyJackpotPool(std::string_view text);
    void sendGetPool();

    Money getShownValue() const { return shown_; }
    Money getTarget() const { return target_; }
    Money getStep() const { return step_; }
    bool isCounting() const;
    bool isHubMode() const { return hubMode_; }
    /// Index 0 is the rightmost digit.
    Sprite* getDigit(int index) const;

private:
    void increasePool();
    std::string digitFrame(char digit) const;

    bool hubMode_ = false;
    Money shown_ = 0;
    Money target_ = 0;
    Money step_ = 0;
    std::array<Ref<Sprite>, kDigitCount> digits_;
};

}  // namespace morvo
