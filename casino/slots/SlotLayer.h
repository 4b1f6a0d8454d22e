#pragma once

#include "casino/slots/SlotMachine.h"

namespace morvo {

/// What the two machines differ in.
extern const SlotTheme kFortuneMachine;
extern const SlotTheme kHorseMachine;

/// The first slot machine: six symbols, the red-and-gold fortune theme.
class SlotLayer_A : public Creatable<SlotLayer_A, SlotMachine> {
public:
    bool init();
};

/// The second slot machine: eight symbols, the galloping-horse theme, lamps running down its sides.
class SlotLayer_B : public Creatable<SlotLayer_B, SlotMachine> {
public:
    bool init();
};

}  // namespace morvo
