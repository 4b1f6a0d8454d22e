#pragma once

#include "core/Prelude.h"

namespace morvo {

/// Which way the view that holds a button scrolls; a finger that moves that way turns the press into a scroll.
enum class ButtonScroll { None = -1, Horizontal = 0, Vertical = 1, Both = 2 };

/// A control button that is safe inside a scroll view: a finger that starts on it and then drags the view cancels
/// the button instead of pressing it.
class TmControlButton : public ControlButton {
public:
    /// How far a finger may move along the scroll before the press becomes a scroll.
    static constexpr float kCancelDistance = 5;

    static Ref<TmControlButton> create(Ref<Label> title, const Ref<NineSlice>& background);
    static Ref<TmControlButton> create(const Ref<NineSlice>& background);
    static Ref<TmControlButton> create(std::string_view title, std::string_view fontName, float fontSize);

    void setDirection(ButtonScroll direction) { direction_ = direction; }
    ButtonScroll getDirection() const { return direction_; }

    /// A change registers the button's touches again, so that the view under it hears them or not.
    void setSwallowTouch(bool swallows);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    bool movedAlongScroll(Point shift) const;

    ButtonScroll direction_ = ButtonScroll::None;
    Point touchStart_;
    bool cancelled_ = false;
    bool swallowsTouches_ = true;
};

}  // namespace morvo
