/*
 * Keeps a touchable node's enabled and highlighted states and calls onStateChanged when one of
 * them changes.
 */
#include "engine/widgets/Control.h"

namespace engine {

Control::Control() {
    setContentSize({});
    setAnchorPoint(anchor::Center);
    setCascadeOpacity(true);
    setCascadeColor(true);
    enableTouches(kDefaultPriority);
}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Cleared directly, not through setHighlighted, so that onStateChanged runs once for both
    // changes.
    if (!enabled) highlighted_ = false;
    onStateChanged();
}

void Control::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    onStateChanged();
}

bool Control::mayTakeTouch(const Touch& touch) const {
    return enabled_ && isVisibleInTree() && isTouchInside(touch);
}

void Control::onExit() {
    // A control that leaves while pressed would otherwise still be highlighted on its return.
    setHighlighted(false);
    Layer::onExit();
}

}  // namespace engine
