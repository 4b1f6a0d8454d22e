#pragma once

#include "core/Prelude.h"

namespace morvo {

class BvNumberLabel;

/// The coins bar in the top right corner of a lobby page: the label counts to the player's coins and the chip icon
/// moves to stand just left of the final text, over half a second when animated.
void showPageCoins(BvNumberLabel& label, Sprite& chipIcon, bool animated);

}  // namespace morvo
