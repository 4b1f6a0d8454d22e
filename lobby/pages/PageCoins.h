#pragma once

#include "core/Prelude.h"

namespace morvo {

class BvNumberLabel;

/// What the top of a lobby page shows of the player: his coins, counting, and the chip icon beside them.
struct PageCoins {
    Ref<BvNumberLabel> label;
    Ref<Sprite> chipIcon;
};

/// The title banner of a lobby page and the back button in its top left corner, which calls `back`.
void addPageTitle(Layer& page, std::string_view title, MenuHandler back);

/// The top of a lobby page: the title banner, the back button in the top left corner, which calls `back`, and the
/// coins bar in the top right corner, which it gives back.
PageCoins addPageTop(Layer& page, std::string_view title, MenuHandler back);

/// The coins bar in the top right corner of a lobby page: the label counts to the player's coins and the chip icon
/// moves to stand just left of the final text, over half a second when animated.
void showPageCoins(BvNumberLabel& label, Sprite& chipIcon, bool animated);

}  // namespace morvo
