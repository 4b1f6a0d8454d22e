/*
 * Draws three connection bars near the right edge of the screen and colours them by the latest
 * ping time. While on stage the layer is registered as the target of the shared PingData. Network
 * and lag notices both pass through updateStatus, which recolours the bars and, for a red reading,
 * asks for a warning bubble. A timed lock spaces the bubbles out, and one of two position tables,
 * chosen at init, places both bars and bubble.
 */
#include "table/rewards/AntennaLayer.h"

#include "core/bridge/PingData.h"
#include "core/data/DataModal.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"

namespace morvo {
namespace {

constexpr Color kGreen{150, 255, 50};
constexpr Color kYellow{255, 210, 0};
constexpr Color kRed{235, 0, 0};
constexpr Color kGrey{150, 150, 150};
constexpr int kBatchCapacity = 6;
constexpr std::string_view kLockTimer = "openInfoLock";
constexpr float kFadeSeconds = 0.5f;
constexpr float kWarningSeconds = 5;
constexpr Size kWarningBox{64, 24};
constexpr float kWarningTextSize = 8;
constexpr float kWarningTextGap = 8;

/// Where the bars and the warning's pieces stand, measured from the right edge of the screen.
struct Places {
    std::array<Point, 3> bars;
    std::string_view pointer;
    Point pointerAt;
    Point boxAt;
    Point iconAt;
};

constexpr Places kUsual{
    {{{-13, 36.5f}, {-9.25f, 37.5f}, {-5.5f, 38.6f}}}, "bg_information9.png", {-17, 48.5f}, {-64.5f, 52}, {-55, 65}};
constexpr Places kVegas{
    {{{-80, 6.5f}, {-76.25f, 7.5f}, {-72.5f, 8.6f}}}, "bg_information10.png", {-90.3f, 11}, {-158, 3}, {-148, 16}};

// On a screen 480 wide, an offset of -13 gives x = 467. The height is passed through unchanged.
Point fromRightEdge(Point offset) {
    return {visibleSize().width + offset.x, offset.y};
}

/// Null once the data model has gone, at the very end of a run.
PingData* ping() {
    return GameGlobal::dataModal ? GameGlobal::dataModal->pingData.get() : nullptr;
}

}  // namespace

Ref<AntennaLayer> AntennaLayer::createWithVegasNewPos() {
    return create(true);
}

bool AntennaLayer::init() {
    return init(false);
}

bool AntennaLayer::init(bool vegasPlace) {
    // Kept because buildWarning needs the same position table long after init.
    vegasPlace_ = vegasPlace;
    const Places& places = vegasPlace ? kVegas : kUsual;
    Ref<SpriteBatchNode> batch = SpriteBatchNode::create("common/common.png");
    addChild(batch);
    static_assert(kBatchCapacity >= 3);
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        // File names count from 1, so index 0 loads line_01.png. The bars stay green until the
        // first reading comes in.
        bars_[i] = batch->addChild(Sprite::create(fmt::format("line_0{}.png", i + 1)), fromRightEdge(places.bars[i]));
        bars_[i]->setColor(kGreen);
    }
    return true;
}

AntennaLayer::~AntennaLayer() {
    unscheduleAll();
}

void AntennaLayer::onEnter() {
    Layer::onEnter();
    if (PingData* data = ping()) data->target = this;
}

void AntennaLayer::onExit() {
    // Clears the target only if it is still this layer. If another one has entered in the
    // meantime, its registration must survive this exit.
    if (PingData* data = ping(); data && data->target == this) data->target = nullptr;
    Layer::onExit();
}

void AntennaLayer::notifyUpdateNetwork() {
    if (const PingData* data = ping()) updateStatus(data->getNetMS());
}

void AntennaLayer::notifyUpdateLag() {
    // A lag report counts as a bad connection.
    updateStatus(1000);
}

void AntennaLayer::updateStatus(int milliseconds) {
    std::array<Color, 3> colours{kGreen, kGreen, kGreen};
    // Red is tested first, so a reading that reaches both thresholds turns red. One coloured bar
    // is left for red, two for yellow and three for green.
    if (milliseconds >= kRedFromMs) {
        colours = {kRed, kGrey, kGrey};
    } else if (milliseconds >= kYellowFromMs) {
        colours = {kYellow, kYellow, kGrey};
    }
    for (std::size_t i = 0; i < bars_.size(); ++i) bars_[i]->setColor(colours[i]);
    if (milliseconds >= kRedFromMs) showWarningInfo();
}

void AntennaLayer::showWarningInfo() {
    if (warningLock_) return;
    // Until the timer reopens the lock, further red readings still recolour the bars but add no
    // second bubble.
    warningLock_ = true;
    scheduleOnce(kLockTimer, kWarningLockSeconds, [this](float) { openInfoLock(); });
    Ref<Layer> warning = buildWarning();
    // Starts invisible for the fade-in. The bubble lasts 0.5 + 5 + 0.5 = 6 seconds and then
    // removes itself, so no reference to it is kept.
    warning->setOpacity(0);
    warning->runAction(act::sequence({act::fadeTo(kFadeSeconds, kOpaque), act::delay(kWarningSeconds),
                                      act::fadeTo(kFadeSeconds, 0), act::removeSelf()}));
    addChild(warning, 1);
}

void AntennaLayer::openInfoLock() {
    warningLock_ = false;
}

Ref<Layer> AntennaLayer::buildWarning() const {
    const Places& places = vegasPlace_ ? kVegas : kUsual;
    Ref<Layer> bubble = Layer::create();
    // Without this the fades run on the bubble would not reach the box, pointer, icon and text
    // inside it.
    bubble->setCascadeOpacity(true);
    bubble->addChild(NineSlice::create("bg_information8.png", kWarningBox), fromRightEdge(places.boxAt),
                     anchor::BottomLeft);
    bubble->addChild(Sprite::create(places.pointer), fromRightEdge(places.pointerAt));
    const Point icon = fromRightEdge(places.iconAt);
    bubble->addChild(Sprite::create("line_warning.png"), icon);
    // The text starts 8 to the right of the icon's position and grows rightwards: in the usual
    // place the icon is at -55, so the text begins at -47.
    bubble->addChild(Label::create(localized("訊號不穩", Table::Common), {.size = kWarningTextSize, .color = kRed}),
                     icon + Point{kWarningTextGap, 0}, anchor::Left);
    return bubble;
}

}  // namespace morvo
