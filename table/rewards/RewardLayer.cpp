/*
 * Builds the reward pop-up and carries it from opening to removal. init lays a dim over the screen
 * and hangs the glow, title, number, message and stars on one container, so a single scale action
 * opens or shuts them together. A touch, the CloseRewardLayer notification and the life timer end
 * in notifyCloseRewardLayer, where closing_ lets the closing run once. Numbers are laid out by
 * hand from fixed widths per character, and the same widths centre the number and find the place
 * of the unit.
 */
#include "table/rewards/RewardLayer.h"

#include <array>
#include <climits>

#include "core/toolbox/Screen.h"

namespace morvo {
namespace {

constexpr Opacity kDimOpacity = 150;
constexpr Opacity kDimTarget = 180;
constexpr float kGlowTurnSeconds = 3.5f;
constexpr float kTwinkleSeconds = 0.2f;
constexpr float kMessageSize = 12;
constexpr float kLabelSize = 14;
constexpr Color kMessageColor{255, 0, 0};
/// The base sprite's origin, on which a number is centred.
constexpr float kNumberOrigin = 19;
constexpr float kUnitGap = 4;
constexpr float kUnitY = 16;
/// The number stands above everything else of the pop-up.
constexpr int kNumberZ = 1;

struct Star {
    // Measured from the container's origin, which init puts at the screen's centre.
    Point offset;
    float scale = 1;
    // One cycle lasts before + 0.2 + 0.2 + after seconds: the first star repeats every 0.9 s, the
    // second every 1.7 s, so the two drift apart instead of blinking in step.
    float before = 0;
    float after = 0;
};

constexpr std::array<Star, 18> kStars{{
    {{-7.5f, -96}, 1.0f, 0.2f, 0.3f},
    {{-110.5f, 66.5f}, 1.0f, 1.0f, 0.3f},
    {{148, 98}, 0.6f, 1.3f, 0.3f},
    {{-149.5f, 9.5f}, 0.7f, 1.2f, 0.2f},
    {{-176, -100.5f}, 0.7f, 0.3f, 0.2f},
    {{-56.5f, 138}, 0.7f, 1.2f, 0.2f},
    {{-90, -5.5f}, 0.8f, 0.6f, 0.4f},
    {{-63, -86}, 0.7f, 0.5f, 0.3f},
    {{39, 116.5f}, 0.7f, 0.4f, 0.4f},
    {{110, 59}, 0.8f, 1.1f, 0.2f},
    {{103, 9}, 0.7f, 0.8f, 0.4f},
    {{85, -20}, 0.7f, 0.2f, 0.2f},
    {{168.5f, 84.5f}, 0.7f, 0.6f, 0.6f},
    {{188, 54}, 0.6f, 1.2f, 0.2f},
    {{146.5f, -64.5f}, 0.6f, 0.3f, 0.3f},
    {{171, -96}, 0.8f, 1.2f, 0.2f},
    {{-119.5f, -44.5f}, 1.0f, 0.6f, 0.6f},
    {{40.5f, -48}, 0.8f, 0.7f, 0.5f},
}};

/// The widths of a digit and of a comma in the two kinds of number.
struct DigitWidths {
    float digit;
    float comma;
    /// How far right of its slot a comma sits.
    float commaShift;
};
constexpr DigitWidths kMoneyDigits{28, 16, 4};
constexpr DigitWidths kLevelDigits{26, 14, 0};
constexpr float kLevelWordWidth = 76;
// Less than kLevelWordWidth, so the first digit starts 10 units inside the slot counted for the
// word.
constexpr float kLevelDigitsStart = 66;

float numberWidth(std::string_view text, const DigitWidths& widths) {
    float total = 0;
    // As money, "1,000" is 4 * 28 + 16 = 128 wide. commaShift is not counted, since it moves the
    // comma's picture and nothing after it.
    for (char c : text) total += c == ',' ? widths.comma : widths.digit;
    return total;
}

Ref<Sprite> emptyBase() {
    Ref<Sprite> base = Sprite::create("congratulation_alert_empty_01.png");
    base->setCascadeOpacity(true);
    return base;
}

/// Lays the digits of the text out from x on the base.
void addDigits(Sprite& base, std::string_view text, float x, const DigitWidths& widths) {
    // The character itself completes the picture's name, so the text may hold only characters that
    // have a picture. "1,000" as money from x = -45 puts its pictures at -45, -13, -1, 27 and 55;
    // the comma's slot begins at -17 and the shift adds 4.
    for (char c : text) {
        const bool comma = c == ',';
        base.addChild(Sprite::create(fmt::format("congratulation_alert_number_{}.png", c)),
                      {x + (comma ? widths.commaShift : 0), 0}, anchor::BottomLeft);
        x += comma ? widths.comma : widths.digit;
    }
}

}  // namespace

Ref<RewardLayer> RewardLayer::createWithParam(const RewardLayerParam* reward) {
    if (!reward) return nullptr;
    return create(*reward);
}

Ref<Sprite> RewardLayer::createMoneySprite(std::string_view text) {
    Ref<Sprite> base = emptyBase();
    addDigits(*base, text, kNumberOrigin - numberWidth(text, kMoneyDigits) / 2, kMoneyDigits);
    return base;
}

Ref<Sprite> RewardLayer::createLvSprite(std::string_view text) {
    Ref<Sprite> base = emptyBase();
    // "12" needs 52 + 76 = 128, so the word starts at 19 - 64 = -45 and the digits stand at 21 and
    // 47.
    const float start = kNumberOrigin - (numberWidth(text, kLevelDigits) + kLevelWordWidth) / 2;
    base->addChild(Sprite::create("congratulation_alert_word_lv.png"), {start, 0}, anchor::BottomLeft);
    addDigits(*base, text, start + kLevelDigitsStart, kLevelDigits);
    return base;
}

bool RewardLayer::init(const RewardLayerParam& reward) {
    const Point centre = screenCenter();
    dim_ = addChild(ColorLayer::create(kBlack, kDimOpacity, visibleSize()));
    // The fade must begin fully clear, whatever opacity the layer was created with.
    dim_->setOpacity(0);
    dim_->runAction(act::fadeTo(kScaleSeconds, kDimTarget));
    container_ = addChild(Node::create(), centre);
    container_->setCascadeOpacity(true);
    // The pieces stand about the container's origin, the screen's centre, so that the pop-up grows from there.
    Ref<Sprite> glow = Sprite::create("background/congratulation_alert_bg.png");
    glow->runAction(act::rotateBy(kGlowTurnSeconds, 360));
    container_->addChild(glow);
    Ref<SpriteBatchNode> batch = SpriteBatchNode::create("common/congratulation.png");
    batch->setCascadeOpacity(true);
    container_->addChild(batch);
    buildNumber(reward, *batch);
    buildMessage(reward.message, *batch);
    buildStars(*batch);
    container_->setScale(0);
    container_->runAction(act::easeBackOut(act::scaleTo(kScaleSeconds, 1)));
    observe(CloseRewardLayer, [this] { notifyCloseRewardLayer(); });
    scheduleOnce("close", kLifeSeconds, [this](float) { notifyCloseRewardLayer(); });
    enableTouches(kTouchPriority);
    return true;
}

void RewardLayer::buildNumber(const RewardLayerParam& reward, Node& batch) {
    // Any other type gets neither title nor number, while the glow, the stars and a message still
    // appear. This test also leaves NamedCoins as the one value that reaches the default branch.
    if (reward.showType < Coins || reward.showType > NamedCoins) return;
    batch.addChild(Sprite::create("congratulation_msg.png"), Point{0, 80});
    Ref<Sprite> number;
    Point place;
    switch (reward.showType) {
    case Coins:
        number = createMoneySprite(reward.value);
        place = {0, -20};
        break;
    case Level:
        number = createLvSprite(reward.value);
        place = {0, -10};
        break;
    default: {
        number = createMoneySprite(reward.value);
        place = {0, -24};
        const Size size = number->getContentSize();
        const TextStyle style{.size = kLabelSize, .color = kBlack};
        number->addChild(Label::create(reward.name, style), {size.width / 2, size.height / 2 + 66});
        // The unit follows the digits, however many there are.
        const float digitsEnd = kNumberOrigin + numberWidth(reward.value, kMoneyDigits) / 2;
        // For "1,000" the digits end at 19 + 64 = 83, which puts the unit's left edge at 87.
        number->addChild(Label::create(reward.unit, style), {digitsEnd + kUnitGap, kUnitY}, anchor::Left);
    }
    }
    container_->addChild(number, place, kNumberZ);
}

void RewardLayer::buildMessage(std::string_view message, Node& batch) {
    if (message.empty()) return;
    Ref<Sprite> field = Sprite::create("congratulation_alert_msg.png");
    batch.addChild(field, Point{0, -50});
    const Size size = field->getContentSize();
    field->addChild(Label::create(message, {.size = kMessageSize, .color = kMessageColor}),
                    {size.width / 2, size.height / 2});
}

void RewardLayer::buildStars(Node& batch) {
    for (const Star& star : kStars) {
        Ref<Sprite> sprite = Sprite::create("congratulation_alert_star.png");
        sprite->setScale(star.scale);
        // Without this a star would shine through its first delay.
        sprite->setOpacity(0);
        sprite->runAction(act::forever(act::sequence({act::delay(star.before), act::fadeTo(kTwinkleSeconds, kOpaque),
                                                      act::fadeTo(kTwinkleSeconds, 0), act::delay(star.after)})));
        batch.addChild(sprite, star.offset);
    }
}

void RewardLayer::notifyCloseRewardLayer() {
    // A second tap while the pop-up shrinks must not start the closing actions again.
    if (closing_) return;
    closing_ = true;
    // The life timer and the observer have nothing left to do once closing has begun, whichever of
    // them or a touch came first.
    unscheduleAll();
    stopObservingAll();
    container_->runAction(act::easeBackIn(act::scaleTo(kScaleSeconds, 0)));
    dim_->runAction(act::fadeTo(kScaleSeconds, 0));
    // Removal waits as long as the shrink and the fade take, so both are seen to their end.
    runAction(act::after(kScaleSeconds, act::removeSelf()));
}

bool RewardLayer::onTouchBegan(const Touch&) {
    // A touch must be claimed here for onTouchEnded to follow. The layer goes on claiming touches
    // while it closes; when hidden it lets them pass.
    return isVisibleInTree();
}

void RewardLayer::onTouchEnded(const Touch&) {
    notifyCloseRewardLayer();
}

}  // namespace morvo
