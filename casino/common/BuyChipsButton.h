#pragma once

#include <functional>

#include "core/Prelude.h"

namespace morvo {

class TmControlButton;

/// The top-up button at the right end of the casino games' coins bar: the gold face with its 12-point title "儲值",
/// both dimmed while pressed. The caller places it and decides when it takes touches.
Ref<TmControlButton> createBuyChipsButton(std::function<void()> onTap);

}  // namespace morvo
