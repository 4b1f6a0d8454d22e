#include "casino/common/LedLayer.h"

#include <charconv>

#include "core/bridge/DataProcess.h"
#include "core/data/table/GameDataNotifications.h"

namespace morvo {
namespace {

constexpr int kGroupCount = 4;
constexpr int kGroupDigits = 3;
constexpr Opacity kBackdropOpacity = 60;
constexpr char kAllSegments = '8';
constexpr std::string_view kPollTimer = "sendGetPool";
constexpr std::string_view kCountTimer = "increasePool";

/// The two looks of the board: the slot machines' and the hub's larger one.
struct Look {
    std::string_view picture;
    std::string_view prefix;
    float groupSpacing;
    float digitSpacing;
    /// From the anchor to the first separator, and below it.
    Point separator;
};
constexpr Look kSlotLook{"slot/slot.png", "slot_led", 33, 10, {-26.5f, -6}};
constexpr Look kHubLook{"vegasLobby/vegasLobby.png", "vegasLobby_led", 44.5f, 14, {-36, -7.5f}};

/// The number at the start of a text, or 0.
Money leadingNumber(std::string_view text) {
    Money value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

Ref<LedLayer> LedLayer::createWithPoint(Point anchor, bool hubMode) {
    Ref<LedLayer> layer = make<LedLayer>();
    return layer->initWithPoint(anchor, hubMode) ? layer : nullptr;
}

bool LedLayer::initWithPoint(Point anchor, bool hubMode) {
    hubMode_ = hubMode;
    setCascadeOpacity(true);
    const Look& look = hubMode ? kHubLook : kSlotLook;
    // The backdrops, the separators and then the digits over them, all in one batch.
    Ref<SpriteBatchNode> batch = SpriteBatchNode::create(look.picture);
    addChild(batch);
    const auto placeOf = [&](int index) {
        // Digits count from the right, in groups of three.
        const int group = index / kGroupDigits;
        const int inGroup = index % kGroupDigits;
        return Point{
            anchor.x - look.groupSpacing * static_cast<float>(group) - look.digitSpacing * static_cast<float>(inGroup),
            anchor.y};
    };
    for (int index = 0; index < kDigitCount; ++index) {
        Ref<Sprite> backdrop = Sprite::create(digitFrame(kAllSegments));
        backdrop->setOpacity(kBackdropOpacity);
        batch->addChild(backdrop, placeOf(index));
    }
    for (int group = 0; group + 1 < kGroupCount; ++group) {
        batch->addChild(Sprite::create(fmt::format("{}10.png", look.prefix)),
                        anchor + look.separator - Point{look.groupSpacing * static_cast<float>(group), 0});
    }
    for (int index = 0; index < kDigitCount; ++index) {
        digits_[static_cast<std::size_t>(index)] = batch->addChild(Sprite::create(digitFrame('0')), placeOf(index));
    }
    observe(JackpotPool, [this](Text* pool) {
        if (pool) notifyJackpotPool(pool->value);
    });
    sendGetPool();
    schedule(kPollTimer, kPollSeconds, [this] { sendGetPool(); });
    return true;
}

std::string LedLayer::digitFrame(char digit) const {
    return fmt::format("{}{}.png", hubMode_ ? kHubLook.prefix : kSlotLook.prefix, digit);
}

Sprite* LedLayer::getDigit(int index) const {
    if (index < 0 || index >= kDigitCount) return nullptr;
    return digits_[static_cast<std::size_t>(index)];
}

bool LedLayer::isCounting() const {
    return isScheduled(kCountTimer);
}

void LedLayer::sendGetPool() {
    DataProcess::sendString("slot9_jackpot");
}

void LedLayer::setLedByInt(Money value) {
    if (value < 0) return;
    shown_ = value;
    // A value of more than twelve digits shows its first twelve.
    const std::string text = fmt::format("{:0>{}}", value, kDigitCount);
    for (int index = 0; index < kDigitCount; ++index) {
        const char digit = text[static_cast<std::size_t>(kDigitCount - 1 - index)];
        digits_[static_cast<std::size_t>(index)]->setPicture(digitFrame(digit));
    }
}

void LedLayer::notifyJackpotPool(std::string_view text) {
    const Money pool = leadingNumber(text);
    if (shown_ == 0) return setLedByInt(pool);
    target_ = pool;
    step_ = static_cast<Money>(static_cast<double>(pool - shown_) * kStepShare);
    if (step_ == 0) {
        if (pool != shown_) setLedByInt(pool);
        return;
    }
    schedule(kCountTimer, kTickSeconds, [this] { increasePool(); });
}

void LedLayer::increasePool() {
    // A fall passes its target on the first tick.
    const Money next = shown_ + step_;
    if (next < target_) return setLedByInt(next);
    unschedule(kCountTimer);
    setLedByInt(target_);
}

}  // namespace morvo
