/*
 * Routes one touch, from its start to its end or cancellation, to the control that accepted it,
 * and keeps following it with a null target when no control did.
 */
#include "table/controls/PanelTouches.h"

namespace morvo {

Layer* PanelTouches::begin(const Touch& touch, std::initializer_list<Layer*> controls) {
    tracked_ = touch.id;
    target_ = nullptr;
    for (Layer* control : controls) {
        if (control && control->onTouchBegan(touch)) {
            target_ = control;
            break;
        }
    }
    return target_.get();
}

void PanelTouches::moved(const Touch& touch) const {
    if (tracked_ != touch.id) return;
    if (Layer* target = target_.get()) target->onTouchMoved(touch);
}

bool PanelTouches::ended(const Touch& touch, bool& hadTarget) {
    if (tracked_ != touch.id) return false;
    tracked_.reset();
    // The strong reference keeps the control alive through its own callback, and the state is
    // cleared first so that the callback may already start another touch.
    const Ref<Layer> target = target_.get();
    target_ = nullptr;
    hadTarget = target != nullptr;
    if (target) target->onTouchEnded(touch);
    return true;
}

void PanelTouches::cancelled(const Touch& touch) {
    if (tracked_ != touch.id) return;
    tracked_.reset();
    const Ref<Layer> target = target_.get();
    target_ = nullptr;
    if (target) target->onTouchCancelled(touch);
}

}  // namespace morvo
