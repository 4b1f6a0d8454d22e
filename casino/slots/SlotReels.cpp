/*
 * Turns three reels of symbol pictures and brings them to rest on the stops asked for. A reel is a
 * loop of numbered slots; each picture moves one slot per step and begins the next step when that
 * one ends. A stop request only records a target slot: symbol 1 of the reel compares it at each
 * step and halts the whole reel when it is about to enter that slot. The strip arithmetic turns a
 * stop code into the slot, and pictures wear a blur shader only while their reel's blur is above
 * zero.
 */
#include "casino/slots/SlotReels.h"

#include <algorithm>

#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/table/GameData.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/Screen.h"

namespace morvo {
namespace {

// The reel window and the reels' columns, from the visible centre.
constexpr Rect kWindow{{-105, -59}, {210, 98}};
constexpr std::array<float, 3> kReelX{-71, 0, 72};

constexpr float kSpareOffset = 0;
constexpr float kMachineOffset = -21.25f;
constexpr int kSixSymbols = 6;
constexpr int kEightSymbols = 8;
constexpr VegasGameType kSecondMachine = 1;
constexpr float kSlowStepSeconds = 0.4f;

constexpr std::string_view kBlurShader = "Shaders/example_Blur.fsh";
constexpr std::string_view kStopSound = "slot_stop.mp3";

// The position in this list is the symbol's index, so the order must match the numbering of the
// item pictures: "J" is index 0 and picture 1.
constexpr std::array<std::string_view, kSixSymbols> kSpareCodes{"J", "Q", "K", "B7", "W7", "R7"};

/// The picture of symbol 1..N of a symbol set.
std::string symbolFrame(VegasGameType type, int symbol) {
    if (type == kSecondMachine) return fmt::format("slot2_item{}.png", symbol);
    if (type == 0) return fmt::format("slot1_item{}.png", symbol);
    return fmt::format("item{}.png", symbol);
}

}  // namespace

// The strip

ReelStrip ReelStrip::forType(VegasGameType type) {
    // Types 0 and 1 are the two machines; any other type falls back to the spare set of six, as it
    // does in symbolFrame().
    if (type == kSecondMachine) return {.symbols = kEightSymbols, .offset = kMachineOffset};
    if (type == 0) return {.symbols = kSixSymbols, .offset = kMachineOffset};
    return {.symbols = kSixSymbols, .offset = kSpareOffset, .spare = true};
}

int ReelStrip::initialSlot(int symbol) const {
    // Symbol 3 starts in slot 1, so the last symbol rests on the payline two slots below the top.
    return slotOf(symbol, symbols - 1);
}

// Symbols follow one another upwards through the slots and wrap after the last. With six symbols
// and symbol 1 in slot 5, symbol 3 is in (5 - 1 + 3 - 1) % 6 + 1 = 1.
int ReelStrip::slotOf(int symbol, int slotOfFirst) const {
    return (slotOfFirst - 1 + symbol - 1) % symbols + 1;
}

// Turns a stop code into an index from 0: "3" gives 2 on a machine. An unknown, empty or too high
// code gives 0, the same as the first symbol, so the reel still gets a slot to stop at.
int ReelStrip::indexByCode(std::string_view code) const {
    if (spare) {
        const auto* const found = std::find(kSpareCodes.begin(), kSpareCodes.end(), code);
        return found == kSpareCodes.end() ? 0 : static_cast<int>(found - kSpareCodes.begin());
    }
    if (code.size() != 1 || code[0] < '1' || code[0] > '0' + symbols) return 0;
    return code[0] - '1';
}

int ReelStrip::switchIndex(int index) const {
    if (index < 0 || index >= symbols) return 0;
    // Symbol 1 comes to rest one slot above the stop slot, and the coded symbol `index` slots above symbol 1 must
    // land on the payline.
    return (centreSlot() - index - 2 + 2 * symbols) % symbols + 1;
}

int ReelStrip::symbolOnPayline(int stopSlot) const {
    // Symbol 1 stays where the stopping step began: one slot above the stop slot, or above the strip for slot N.
    const int firstAt = stopSlot + 1;
    // Undoes switchIndex(): the stop slot of a valid index gives back symbol index + 1.
    return (centreSlot() - firstAt + symbols) % symbols + 1;
}

// The symbol picture

Ref<BlurSprite> BlurSprite::create(std::string_view file) {
    Ref<BlurSprite> sprite = make<BlurSprite>();
    sprite->setPicture(file);
    return sprite->initBlur() ? sprite : nullptr;
}

Ref<BlurSprite> BlurSprite::createWithSpriteFrameName(std::string_view frame) {
    return create(frame);
}

bool BlurSprite::initBlur() {
    observe(GraphicsRestored, [this] { listenBackToForeground(); });
    subtract_ = {};
    // No real blur size is -1, so the call below passes the equality check and sets up the resting
    // state.
    blurSize_ = -1;
    setBlurSize(0);
    return true;
}

void BlurSprite::initProgram() {
    const Texture* texture = getTexture();
    if (blurSize_ <= 0 || !texture || texture->getPixelWidth() <= 0 || texture->getPixelHeight() <= 0) {
        // A resting picture draws as any other sprite and joins its neighbours' run.
        program_ = nullptr;
        setShaderProgram(nullptr);
        return;
    }
    // Every picture of one sheet and one blur shares a program, so the moving reels still draw in few runs.
    const std::string key = fmt::format("SlotBlur:{}:{}", blurStep_[0], blurStep_[1]);
    program_ = shaders().load(key, kBlurShader);
    if (program_) {
        program_->setUniform("blurSize", {blurStep_[0], blurStep_[1]});
        program_->setUniform("substract", {subtract_[0], subtract_[1], subtract_[2], subtract_[3]});
    }
    setShaderProgram(program_);
}

// Lets go of the program held from before the graphics were restored, then loads it again for the
// current blur.
void BlurSprite::listenBackToForeground() {
    setShaderProgram(nullptr);
    initProgram();
}

void BlurSprite::setBlurSize(float size) {
    // spinAction() sets the blur at every step; this check keeps an unchanged value from loading
    // the program again.
    if (size == blurSize_) return;
    blurSize_ = size;
    const Texture* texture = getTexture();
    const float width = texture ? static_cast<float>(std::max(texture->getPixelWidth(), 1)) : 1;
    const float height = texture ? static_cast<float>(std::max(texture->getPixelHeight(), 1)) : 1;
    // The shader gets the blur as a fraction of the texture. A size of 2 on a 512 by 256 texture
    // gives steps of about 0.0039 and 0.0078.
    blurStep_ = {size / width, size / height};
    initProgram();
}

// The reels

Ref<WheelsLayer> WheelsLayer::createWithSlotType(VegasGameType type) {
    Ref<WheelsLayer> layer = make<WheelsLayer>();
    return layer->init(type) ? layer : nullptr;
}

bool WheelsLayer::init(VegasGameType type) {
    type_ = type;
    strip_ = ReelStrip::forType(type);
    setColor(kBlack);
    setOpacity(0);

    Ref<Sprite> stencil = Sprite::createSolid(kWindow.size);
    stencil->setAnchorPoint(anchor::BottomLeft);
    stencil->setPosition(screenCenter() + kWindow.origin);
    Ref<ClippingNode> clip = ClippingNode::createWithStencil(stencil);
    addChild(clip, std::numeric_limits<int>::min() / 2);

    for (int reel = 1; reel <= 3; ++reel) {
        Reel& strip = reels_[reel - 1];
        for (int symbol = 1; symbol <= strip_.symbols; ++symbol) {
            Ref<BlurSprite> picture = BlurSprite::createWithSpriteFrameName(symbolFrame(type, symbol));
            const int slot = strip_.initialSlot(symbol);
            picture->setWheelIndex(reel);
            picture->setSpinState(slot);
            picture->setIsStop(true);
            clip->addChild(picture, Point{reelX(reel), screenCenter().y + strip_.slotY(slot)});
            // Pushed in symbol order, so that symbols[symbol - 1] finds a picture and front() is
            // symbol 1, which speaks for the whole reel.
            strip.symbols.push_back(picture);
        }
    }
    return true;
}

float WheelsLayer::reelX(int reel) const {
    return screenCenter().x + kReelX[reel - 1];
}

// Call it only when all reels rest: running steps are not cancelled here, so a reel still turning
// would get a second chain of them. The stop flags must be cleared before the first spinAction(),
// which ends at once on a stopped picture.
void WheelsLayer::spinAll() {
    for (Reel& reel : reels_) {
        reel.stepSeconds = kStepSeconds;
        reel.blur = kMovingBlur;
        reel.stopAsked = false;
        for (const Ref<BlurSprite>& picture : reel.symbols) picture->setIsStop(false);
    }
    // Symbols form the outer loop so that symbol 1 of a reel steps before its other pictures.
    for (int symbol = 1; symbol <= strip_.symbols; ++symbol)
        for (int reel = 1; reel <= 3; ++reel) spinAction(reel, symbol);
}

void WheelsLayer::spinAction(int reel, int symbol) {
    Reel& strip = reels_[reel - 1];
    BlurSprite& picture = *strip.symbols[symbol - 1];
    const int from = picture.getSpinState();
    // A picture leaving slot 1 jumps to the entry point first, so it comes in from there instead
    // of sliding back across the window.
    if (from == 1) picture.setPositionY(screenCenter().y + strip_.entryY());
    const int next = strip_.nextSlot(from);
    picture.setBlurSize(strip.blur);
    // The state moves on before the stop check. A stopped picture therefore holds the slot it was
    // about to enter while it still stands where the step began.
    picture.setSpinState(next);

    if (symbol == 1 && strip.stopAsked && next == strip.stopSlot) {
        // Symbol 1 decides for the reel. The other pictures take their turn later in the same
        // frame, find the flag set and stay put as well; one that ran earlier would move a slot
        // too far.
        for (const Ref<BlurSprite>& each : strip.symbols) each->setIsStop(true);
        MusicUtility::playMusicEffect(kStopSound.data(), false);
        // The first reel stops with the sound alone; the second and third also announce their
        // number.
        if (reel >= 2) post(WheelStop, reel == 2 ? "2" : "3");
    }
    if (picture.getIsStop()) {
        picture.setBlurSize(0);
        return;
    }
    // The reel's pictures finish their steps in one frame, symbol 1 first, so a stop leaves them all in line.
    const Point target{picture.getPosition().x, screenCenter().y + strip_.slotY(next)};
    picture.runAction(act::sequence(
        {act::moveTo(strip.stepSeconds, target), act::call([this, reel, symbol] { spinAction(reel, symbol); })}));
}

// Only records the request, so the reel turns on until symbol 1 is next due to enter the slot, at
// most about one full turn. An empty code takes the stop stored in the game data.
void WheelsLayer::wheelStop(int reel, std::string_view code) {
    const GameData& data = gameData();
    const std::array<const std::string*, 3> stored{&data.getSlotStop1(), &data.getSlotStop2(), &data.getSlotStop3()};
    const std::string stop(code.empty() ? std::string_view(*stored[reel - 1]) : code);
    Reel& strip = reels_[reel - 1];
    strip.stopSlot = strip_.switchIndex(strip_.indexByCode(stop));
    strip.stopAsked = true;
}

void WheelsLayer::wheelStop1(std::string_view code) {
    wheelStop(1, code);
}

void WheelsLayer::wheelStop2(std::string_view code) {
    wheelStop(2, code);
}

void WheelsLayer::wheelStop3(std::string_view code) {
    wheelStop(3, code);
}

// Takes effect from the third reel's next step and lasts until spinAll() resets it. A full turn
// then takes 6 * 0.4 = 2.4 seconds with six symbols and 3.2 with eight.
void WheelsLayer::wheelSlow3() {
    reels_[2].stepSeconds = kSlowStepSeconds;
    reels_[2].blur = 0;
}

bool WheelsLayer::isTurning(int reel) const {
    const Reel& strip = reels_[reel - 1];
    return !strip.symbols.empty() && !strip.symbols.front()->getIsStop();
}

// Goes by position, not by spin state, since the two differ after a stop. It gives 0 when no
// picture stands within half a unit of the slot, as can happen in the middle of a step.
int WheelsLayer::symbolInSlot(int reel, int slot) const {
    const Reel& strip = reels_[reel - 1];
    const float y = screenCenter().y + strip_.slotY(slot);
    for (int symbol = 1; symbol <= strip_.symbols; ++symbol) {
        const BlurSprite& picture = *strip.symbols[symbol - 1];
        if (std::abs(picture.getPosition().y - y) < 0.5f) return symbol;
    }
    return 0;
}

// Both numbers count from 1 and are not checked, so they must lie within the three reels and the
// strip's symbols.
BlurSprite* WheelsLayer::getSymbol(int reel, int symbol) const {
    return reels_[reel - 1].symbols[symbol - 1];
}

Ref<WheelsLayer_B> WheelsLayer_B::createWithSlotType(VegasGameType type) {
    Ref<WheelsLayer_B> layer = make<WheelsLayer_B>();
    return layer->init(type) ? layer : nullptr;
}

// Any other type makes createWithSlotType() return null before a single picture is built.
bool WheelsLayer_B::init(VegasGameType type) {
    // Only the second machine's symbol set fits this layer.
    return type == kSecondMachine && WheelsLayer::init(type);
}

}  // namespace morvo
