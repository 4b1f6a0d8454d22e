/*
 * Supplies the data that turns the shared slot page into two different machines. Two SlotTheme
 * constants hold the pictures, the decorations, the notification that carries the answer and the
 * limits for long spins and golden results; SlotLayer_A and SlotLayer_B each hand one of them to
 * SlotMachine::init. SlotMachine keeps the theme, reads it while it builds the page and reads it
 * again when a spin is answered, so a change to a machine's look or limits belongs here and not in
 * the page.
 */
#include "casino/slots/SlotLayer.h"

#include "core/data/table/GameDataNotifications.h"

namespace morvo {
namespace {

// The fortune machine: gold coins and sparks on both sides, brighter and turned towards the bottom.
constexpr std::array<SlotDecoration, 12> kFortuneDecorations{{
    {.frame = "slot1_bg_item3.png", .offset = {-168, 123}, .opacity = 128},
    {.frame = "slot1_bg_item3.png", .offset = {168, 123}, .opacity = 128},
    {.frame = "slot1_bg_item3.png", .offset = {-198, 92}},
    {.frame = "slot1_bg_item3.png", .offset = {198, 92}},
    {.frame = "slot1_bg_item2.png", .offset = {-216, 19.5f}},
    {.frame = "slot1_bg_item2.png", .offset = {216, 19.5f}, .mirrored = true},
    {.frame = "slot1_bg_item1.png", .offset = {-183, -61}, .scale = 0.6f, .opacity = 51},
    {.frame = "slot1_bg_item1.png", .offset = {183, -61}, .scale = 0.6f, .opacity = 51},
    {.frame = "slot1_bg_item1.png", .offset = {-219, -79}, .scale = 0.9f, .opacity = 102, .rotation = 30},
    {.frame = "slot1_bg_item1.png", .offset = {219, -79}, .scale = 0.9f, .opacity = 102, .rotation = -30},
    {.frame = "slot1_bg_item1.png", .offset = {-176.5f, -102}, .opacity = 153, .rotation = -16},
    {.frame = "slot1_bg_item1.png", .offset = {176.5f, -102}, .opacity = 153, .rotation = 16},
}};

// The horse machine: horseshoes in pairs that grow brighter towards the bottom.
constexpr std::array<SlotDecoration, 10> kHorseDecorations{{
    {.frame = "slot2_bg_item2.png", .offset = {-212, 76}, .opacity = 51, .mirrored = true},
    {.frame = "slot2_bg_item2.png", .offset = {212, 76}, .opacity = 51},
    {.frame = "slot2_bg_item2.png", .offset = {-161, 20}, .opacity = 77},
    {.frame = "slot2_bg_item2.png", .offset = {161, 20}, .opacity = 77, .mirrored = true},
    {.frame = "slot2_bg_item2.png", .offset = {-212, -37}, .opacity = 102, .mirrored = true},
    {.frame = "slot2_bg_item2.png", .offset = {212, -37}, .opacity = 102},
    {.frame = "slot2_bg_item1.png", .offset = {-146, -73}, .scale = 0.8f, .opacity = 127},
    {.frame = "slot2_bg_item1.png", .offset = {146, -73}, .scale = 0.8f, .opacity = 127, .mirrored = true},
    {.frame = "slot2_bg_item1.png", .offset = {-201, -105}, .opacity = 153, .mirrored = true},
    {.frame = "slot2_bg_item1.png", .offset = {201, -105}, .opacity = 153},
}};

}  // namespace

// longFrom and longTo are inclusive wheel indexes: the first two reels both at 2 make a long spin,
// both at 1 do not, and neither does 2 next to 3. Result types below goldenFromType get no golden
// time, so type 2 gets none here. The machine number goes into the spin command, which reads
// "slot_machine 9 0 1" for a stake of one.
const SlotTheme kFortuneMachine{
    .machine = 0,
    .themeWord = "FaTsai",
    .result = SlotCmdFaTsai,
    .reelType = 0,
    .machinePicture = "slot/slot1_golden-slot.png",
    .title = "slot1_word_title.png",
    .decorations = kFortuneDecorations,
    .longFrom = 2,
    .longTo = 6,
    .goldenFromType = 3,
    .fireworks = "SuperAnim/chineseFirework.sam",
    .winnerWords = "於恭喜發財拉霸贏得彩金",
    .runningLamps = false,
    .introType = VegasIntroType::SlotA,
};

// With a reelType other than 0 the page builds its reels from WheelsLayer_B. A pair at index 3
// stops at the normal time here although it is long on the fortune machine, and result type 5
// still gets no golden time.
const SlotTheme kHorseMachine{
    .machine = 1,
    .themeWord = "Horse",
    .result = SlotCmdHorse,
    .reelType = 1,
    .machinePicture = "slot/slot2_golden-slot.png",
    .title = "slot2_word_title.png",
    .decorations = kHorseDecorations,
    .longFrom = 4,
    .longTo = 8,
    .goldenFromType = 6,
    .fireworks = "SuperAnim/chineseFirework2.sam",
    .winnerWords = "於馬年行大運拉霸贏得彩金",
    .runningLamps = true,
    .introType = VegasIntroType::SlotB,
};

bool SlotLayer_A::init() {
    return SlotMachine::init(kFortuneMachine);
}

bool SlotLayer_B::init() {
    return SlotMachine::init(kHorseMachine);
}

}  // namespace morvo
