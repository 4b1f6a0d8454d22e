#pragma once

#include <array>

#include "core/Prelude.h"

namespace morvo {

/// The bet display: ten lit digits in groups of three, leading zeros included.
class BlackJackLedLayer : public Layer {
public:
    static constexpr std::size_t kDigits = 10;

    static Ref<BlackJackLedLayer> createWithPoint(Point at);
    bool initWithPoint(Point at);

    void notifyBlackJackLed(const Text* amount);

    /// Index 0 is the units digit.
    Sprite* getDigit(std::size_t index) const { return digits_[index]; }

private:
    Ref<SpriteBatchNode> batch_;
    std::array<Ref<Sprite>, kDigits> digits_;
};

}  // namespace morvo
