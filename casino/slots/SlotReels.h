#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace morvo {

/// The symbol set of a reel layer: 0 the first machine, 1 the second, any other value the spare card set.
using VegasGameType = int;

/// Where a reel's pictures stand and where it stops: the plain arithmetic of one strip, without a scene.
struct ReelStrip {
    /// Symbols on the strip: six or eight.
    int symbols = 6;
    /// Vertical offset of every slot above the visible centre.
    float offset = -21.25f;
    /// True for the spare set, whose codes are card letters and sevens.
    bool spare = false;

    static constexpr float kSpacing = 58.5f;
    /// The top slot's height above the visible centre, without the offset.
    static constexpr float kTopY = 127.75f;

    static ReelStrip forType(VegasGameType type);

    /// Height of slot 1..N above the visible centre, the offset included.
    float slotY(int slot) const { return offset + kTopY - kSpacing * static_cast<float>(symbols - slot); }
    /// Where a picture leaving slot 1 reappears: one spacing above the top slot.
    float entryY() const { return slotY(symbols) + kSpacing; }
    /// The payline's slot: 4 on six symbols, 6 on eight.
    int centreSlot() const { return symbols - 2; }
    /// The slot of symbol 1..N before the first spin: the last symbol rests on the payline.
    int initialSlot(int symbol) const;
    /// The slot below: slot 1 wraps to the top slot N.
    int nextSlot(int slot) const { return slot >= 2 ? slot - 1 : symbols; }
    /// Symbol k sits k - 1 slots above symbol 1, counted round the strip.
    int slotOf(int symbol, int slotOfFirst) const;
    /// Index 0..N-1 of a stop code ("1" is index 0); any other text gives 0.
    int indexByCode(std::string_view code) const;
    /// The slot whose entry by symbol 1 stops the strip with the indexed symbol on the payline; 0 (never matched)
    /// outside the table.
    int switchIndex(int index) const;
    /// The symbol on the payline once the strip has stopped at `stopSlot`: symbol 1 stays one slot above it.
    int symbolOnPayline(int stopSlot) const;
};

/// A symbol picture drawn through the blur shader; the blur follows the reel's speed.
class BlurSprite : public Sprite {
public:
    static Ref<BlurSprite> create(std::string_view file);
    static Ref<BlurSprite> createWithSpriteFrameName(std::string_view frame);

    void setBlurSize(float size);
    float getBlurSize() const { return blurSize_; }
    /// The blur step handed to the shader: the size over the texture's width and height in pixels.
    std::array<float, 2> getBlurStep() const { return blurStep_; }

    int getWheelIndex() const { return wheel_; }
    void setWheelIndex(int wheel) { wheel_ = wheel; }
    int getSpinState() const { return slot_; }
    void setSpinState(int slot) { slot_ = slot; }
    bool getIsStop() const { return stopped_; }
    void setIsStop(bool stopped) { stopped_ = stopped; }

    /// Builds the program again: the graphics context was made anew.
    void listenBackToForeground();

private:
    bool initBlur();
    void initProgram();

    int wheel_ = 1;
    int slot_ = 1;
    bool stopped_ = true;
    float blurSize_ = -1;
    std::array<float, 2> blurStep_{};
    std::array<float, 4> subtract_{};
    ShaderProgram* program_ = nullptr;
};

/// Three reels of one machine inside the 210 by 98 reel window. They start together and each stops on the code the
/// machine hands it, at the next moment its strip has the coded symbol on the payline.
class WheelsLayer : public ColorLayer {
public:
    static constexpr float kStepSeconds = 0.07f;
    static constexpr float kMovingBlur = 1.0f;

    static Ref<WheelsLayer> createWithSlotType(VegasGameType type);

    void spinAll();
    /// With no code the reel stops on the last spin's stop in `GameData`.
    void wheelStop1(std::string_view code = {});
    void wheelStop2(std::string_view code = {});
    void wheelStop3(std::string_view code = {});
    /// Reel 3 creeps to its stop, unblurred.
    void wheelSlow3();

    int wheelIndexByCode(std::string_view code) const { return strip_.indexByCode(code); }
    int switchIndex(int index) const { return strip_.switchIndex(index); }
    const ReelStrip& getStrip() const { return strip_; }

    /// Reel 1..3: whether it turns, and the symbol now in a slot (0 while none rests there).
    bool isTurning(int reel) const;
    int symbolInSlot(int reel, int slot) const;
    BlurSprite* getSymbol(int reel, int symbol) const;

    bool init(VegasGameType type);

protected:
    struct Reel {
        std::vector<Ref<BlurSprite>> symbols;
        float stepSeconds = kStepSeconds;
        float blur = kMovingBlur;
        bool stopAsked = false;
        int stopSlot = 0;
    };

    void wheelStop(int reel, std::string_view code);
    void spinAction(int reel, int symbol);
    float reelX(int reel) const;

    VegasGameType type_ = 0;
    ReelStrip strip_;
    std::array<Reel, 3> reels_;
};

/// The eight-symbol reels of the second machine.
class WheelsLayer_B : public WheelsLayer {
public:
    static Ref<WheelsLayer_B> createWithSlotType(VegasGameType type);
    bool init(VegasGameType type);
};

/// A reel has come to rest: "2" or "3".
inline constexpr Notification<Text> WheelStop{"NotifyWheelStop"};

}  // namespace morvo
