/*
 * Compares the visible area with a base frame, by difference for the margins and by ratio for the
 * scales.
 */
#include "core/toolbox/Screen.h"

namespace morvo {

void CodeUtility::setScreenBonus(Size base) {
    nScreen_Bonus_Width = visibleSize().width - base.width;
    nScreen_Bonus_Height = visibleSize().height - base.height;
}

// A visible width of 540 over the base of 432 gives 1.25.
float CodeUtility::getScreenWidthScale() {
    return visibleSize().width / kBaseSize.width;
}

float CodeUtility::getScreenHeightScale() {
    return visibleSize().height / kBaseSize.height;
}

}  // namespace morvo
