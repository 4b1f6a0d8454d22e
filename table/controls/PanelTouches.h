#pragma once

#include <initializer_list>
#include <optional>

#include "core/Prelude.h"

namespace morvo {

/// The one touch that a table panel follows and the control it hands that touch to. The panel claims the touches
/// itself, before the engine's menus, so that its controls answer only through it.
class PanelTouches {
public:
    bool isTracking() const { return tracked_.has_value(); }

    /// Follows the touch and hands it to the first control that takes it; the control that took it, or null.
    Layer* begin(const Touch& touch, std::initializer_list<Layer*> controls);

    void moved(const Touch& touch) const;
    /// Hands the end to the control and stops following; false when the touch was not followed.
    bool ended(const Touch& touch, bool& hadTarget);
    void cancelled(const Touch& touch);

private:
    std::optional<int> tracked_;
    Weak<Layer> target_;
};

}  // namespace morvo
