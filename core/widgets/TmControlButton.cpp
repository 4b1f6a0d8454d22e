/*
 * Lets a press turn into a scroll. `onTouchBegan` stores where the finger landed, `onTouchMoved`
 * cancels the press once the finger has gone too far along the scroll direction, and
 * `onTouchEnded` reaches the base button only if that did not happen.
 */
#include "core/widgets/TmControlButton.h"

#include <cmath>

namespace morvo {

Ref<TmControlButton> TmControlButton::create(Ref<Label> title, const Ref<NineSlice>& background) {
    Ref<TmControlButton> button = make<TmControlButton>();
    button->setUp(background, std::move(title));
    return button;
}

Ref<TmControlButton> TmControlButton::create(const Ref<NineSlice>& background) {
    return create(nullptr, background);
}

Ref<TmControlButton> TmControlButton::create(std::string_view title, std::string_view fontName, float fontSize) {
    return create(Label::create(title, {.size = fontSize, .font = fontName}), nullptr);
}

void TmControlButton::setSwallowTouch(bool swallows) {
    if (swallows == swallowsTouches_) return;
    swallowsTouches_ = swallows;
    setSwallowsTouches(swallows);
    // Touches that are off stay off; switching them off and on here would enable them. When they
    // are on, the switch registers them with the new setting.
    if (!isTouchEnabled()) return;
    setTouchEnabled(false);
    setTouchEnabled(true);
}

bool TmControlButton::onTouchBegan(const Touch& touch) {
    if (!ControlButton::onTouchBegan(touch)) return false;
    touchStart_ = touch.location;
    cancelled_ = false;
    return true;
}

// The button's own move handling never runs: it keeps its highlight while the finger stays near, and fires no drags.
void TmControlButton::onTouchMoved(const Touch& touch) {
    if (cancelled_ || !movedAlongScroll(touchStart_ - touch.location)) return;
    // The flag lets the base class hear the cancel only once per touch, however far the finger
    // goes on.
    cancelled_ = true;
    onTouchCancelled(touch);
}

void TmControlButton::onTouchEnded(const Touch& touch) {
    if (!cancelled_) ControlButton::onTouchEnded(touch);
}

// With `Vertical`, a shift of (30, 5) keeps the press and (0, 6) cancels it. `None` never cancels.
bool TmControlButton::movedAlongScroll(Point shift) const {
    const bool across = direction_ == ButtonScroll::Horizontal || direction_ == ButtonScroll::Both;
    const bool along = direction_ == ButtonScroll::Vertical || direction_ == ButtonScroll::Both;
    return (across && std::abs(shift.x) > kCancelDistance) || (along && std::abs(shift.y) > kCancelDistance);
}

}  // namespace morvo
