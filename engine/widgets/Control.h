#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The common ground of buttons, sliders and edit boxes: a layer, anchored at its centre, that swallows the touches it
/// takes, can be switched off, and lights up while a finger is on it.
class Control : public Layer {
public:
    /// Above the menus, so that a menu over a button is asked first.
    static constexpr int kDefaultPriority = 1;

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    bool isHighlighted() const { return highlighted_; }

    /// Whether the point lies on the control; the test for taking a touch and for where it ends.
    virtual bool isTouchInside(const Touch& touch) const { return containsWorldPoint(touch.location); }

    void onExit() override;

protected:
    Control();

    /// A touch is taken only by an enabled control whose ancestors are all shown.
    bool mayTakeTouch(const Touch& touch) const;

    void setHighlighted(bool highlighted);

    /// Called whenever being enabled or highlighted changes.
    virtual void onStateChanged() {}

private:
    bool enabled_ = true;
    bool highlighted_ = false;
};

}  // namespace engine
