/*
 * Draws a ten-digit amount as lit-digit sprites and redraws it at each BlackJackLed notification.
 * Initialisation builds the sprites once, from the units digit leftwards, and later updates only
 * swap their pictures.
 */
#include "casino/blackjack/BlackJackLedLayer.h"

#include "casino/blackjack/BlackJackMessages.h"
#include "casino/blackjack/BlackJackNotifications.h"

namespace morvo {
namespace {

// From the point that the page gives.
constexpr Point kBackground{-119.5f, -14};
constexpr Size kBackgroundSize{130, 26};
constexpr float kGroupMarkX = -29, kGroupMarkY = -8;
constexpr float kGroupStep = 36.5f, kDigitStep = 10.5f;
constexpr float kTopDigitX = -109.5f;
constexpr int kBackgroundZ = 0, kBatchZ = 1;

// Takes the character, not its value: '7' gives "bj_led7.png".
std::string digitFrame(char digit) {
    return fmt::format("bj_led{}.png", digit);
}

}  // namespace

Ref<BlackJackLedLayer> BlackJackLedLayer::createWithPoint(Point at) {
    Ref<BlackJackLedLayer> layer = make<BlackJackLedLayer>();
    return layer->initWithPoint(at) ? layer : nullptr;
}

bool BlackJackLedLayer::initWithPoint(Point at) {
    setCascadeOpacity(true);
    batch_ = SpriteBatchNode::create("blackJack/blackJack.png");
    addChild(batch_, kBatchZ);
    addChild(NineSlice::create("bj_bgMoney.png", kBackgroundSize), at + kBackground, anchor::BottomLeft, kBackgroundZ);
    for (int group = 0; group < 3; ++group) {
        // The marks stand at x -29, -65.5 and -102, in the gaps to the left of each group of three
        // digits.
        batch_->addChild(Sprite::create("bj_led10.png"), at + Point{kGroupMarkX - kGroupStep * group, kGroupMarkY});
    }
    std::size_t index = 0;
    for (int group = 0; group < 3; ++group) {
        for (int place = 0; place < 3; ++place) {
            digits_[index++] = batch_->addChild(Sprite::create(digitFrame('0')),
                                                at + Point{-kGroupStep * group - kDigitStep * place, 0});
        }
    }
    // The loops have left index at 9, so this is the highest digit. It stands alone to the left of
    // the third mark.
    digits_[index] = batch_->addChild(Sprite::create(digitFrame('0')), at + Point{kTopDigitX, 0});
    observe(BlackJackLed, [this](Text* amount) { notifyBlackJackLed(amount); });
    return true;
}

void BlackJackLedLayer::notifyBlackJackLed(const Text* amount) {
    // A null payload counts as an empty text and shows ten zeros.
    const std::string shown = blackjack::ledDigits(amount ? amount->value : std::string());
    // The text runs from the highest digit and digits_ from the units, so the index is reversed.
    // For "20000" the text is "0000020000", and digit 4 takes character 5, the '2'.
    for (std::size_t i = 0; i < kDigits; ++i) digits_[i]->setPicture(digitFrame(shown[kDigits - 1 - i]));
}

}  // namespace morvo
