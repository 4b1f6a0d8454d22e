/*
 * Moves a container inside a clip of the view's size, by finger, by glide or by animation. The
 * container's position is the offset, and scrolling sets it through moveContent, which tells the
 * delegate. During a drag a timer measures speed; a fast release then hands over to decelerate,
 * and a slow one to relocate, which brings the content back within bounds. scrolling_ stays set
 * through all these phases until comeToRest reports the end once. cancelMotion leaves that flag
 * alone, so its callers decide whether the scroll is over.
 */
#include "engine/widgets/ScrollView.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/nodes/ClippingNode.h"

namespace engine {
namespace {

/// A finger must move this far before the content follows it, so that a tap stays a tap.
constexpr float kDragThreshold = 7;
/// Past its bounds, a dragged container moves this share of the finger's way.
constexpr float kOverscrollResistance = 0.5f;
/// How far past its bounds gliding content may go, as a share of the view.
constexpr float kBounceMargin = 0.2f;
/// The share of its speed that gliding content keeps in each 1/60 s, inside and past its bounds.
constexpr float kGlideRetention = 0.95f;
constexpr float kOverscrollRetention = 0.7f;
constexpr float kFramesPerSecond = 60;
/// Below this speed, in points a second, gliding stops.
constexpr float kRestingSpeed = 60;
constexpr float kBounceSeconds = 0.15f;
constexpr float kAnimatedScrollSeconds = 0.15f;
constexpr int kScrollActionTag = 0x5c01;
constexpr std::string_view kTrackTimer = "scroll.track";
constexpr std::string_view kGlideTimer = "scroll.glide";

/// Exact at both ends, so that an animation lands on its target.
Point interpolate(Point from, Point to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

}  // namespace

ScrollView::ScrollView() {
    setContentSize({});
    enableTouches(kDefaultPriority, false);
    // The clip must exist before the container is set, because setContainer adds the container to
    // it.
    setClippingToBounds(true);
    setContainer(Node::create());
}

Ref<ScrollView> ScrollView::create(Size viewSize, Ref<Node> container) {
    Ref<ScrollView> view = make<ScrollView>();
    view->setViewSize(viewSize);
    if (container) view->setContainer(std::move(container));
    return view;
}

void ScrollView::setContentSize(Size size) {
    Layer::setContentSize(size);
    if (clip_) clip_->setContentSize(size);
}

void ScrollView::setContainer(Ref<Node> container) {
    // Null is ignored, so once the constructor has set a container there is one for good, and the
    // other methods use it without a test.
    if (!container || container == container_) return;
    if (container_) container_->removeFromParent();
    container_ = std::move(container);
    container_->setAnchorPoint(anchor::BottomLeft);
    container_->setPosition({0, 0});
    clip_->addChild(container_);
}

Size ScrollView::getContainerSize() const {
    return container_->getContentSize();
}

void ScrollView::setContainerSize(Size size) {
    container_->setContentSize(size);
}

void ScrollView::setClippingToBounds(bool clipping) {
    // The constructor's call finds no clip yet and has to build one, whatever clipping_ says.
    if (clip_ && clipping == clipping_) return;
    clipping_ = clipping;
    const Ref<Node> clip = clipping ? Ref<Node>(ClippingNode::create(getViewSize())) : Node::create();
    clip->setContentSize(getViewSize());
    if (container_) clip->addChild(container_);
    if (clip_) clip_->removeFromParent();
    clip_ = clip;
    addChild(clip_);
}

Point ScrollView::getContentOffset() const {
    return container_->getPosition();
}

// The offset that shows the content's far end. A view 100 high over content 300 high gives -200.
// Content 60 high gives 40, which is left positive so that short content stands at the top;
// across, the result is capped at 0, which keeps narrow content at the left.
Point ScrollView::getMinContainerOffset() const {
    const Size view = getViewSize();
    const Size content = getContainerSize();
    return {std::min(0.0f, view.width - content.width * container_->getScaleX()),
            view.height - content.height * container_->getScaleY()};
}

Point ScrollView::getMaxContainerOffset() const {
    // For short content this equals the minimum, 40 and 40 in a view of 100 over 60, so there is
    // one place to rest. It is never below the minimum, as std::clamp requires.
    return {0, std::max(0.0f, getMinContainerOffset().y)};
}

Point ScrollView::bounded(Point offset) const {
    const Point low = getMinContainerOffset();
    const Point high = getMaxContainerOffset();
    // An axis that the direction does not scroll is passed through unchanged, not pulled to its
    // bounds.
    if (direction_ != ScrollDirection::Vertical) offset.x = std::clamp(offset.x, low.x, high.x);
    if (direction_ != ScrollDirection::Horizontal) offset.y = std::clamp(offset.y, low.y, high.y);
    return offset;
}

Point ScrollView::dragged(Point offset) const {
    const Point inside = bounded(offset);
    // With a maximum of 0, an offset of 30 becomes 15 when bouncing is on, and 0 when it is off.
    return bounceable_ ? inside + (offset - inside) * kOverscrollResistance : inside;
}

void ScrollView::moveContent(Point offset) {
    // A move to the same place is not reported to the delegate.
    if (offset == getContentOffset()) return;
    container_->setPosition(offset);
    didScroll();
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    if (animated) return setContentOffsetInDuration(offset, kAnimatedScrollSeconds);
    cancelMotion();
    // A finger that is down goes on dragging from the new place.
    offsetAtTouch_ += offset - getContentOffset();
    moveContent(offset);
    if (!dragging_) comeToRest();
}

void ScrollView::setContentOffsetInDuration(Point offset, float seconds) {
    animateTo(offset, seconds);
}

void ScrollView::animateTo(Point offset, float seconds) {
    cancelMotion();
    // Stays set until the last step of the sequence, where comeToRest reports the end.
    scrolling_ = true;
    const Point from = getContentOffset();
    runAction(
        act::sequence({act::tween(seconds, [this, from, offset](
                                               float progress) { moveContent(interpolate(from, offset, progress)); }),
                       act::call([this] { comeToRest(); })}),
        kScrollActionTag);
}

void ScrollView::cancelMotion() {
    stopActionByTag(kScrollActionTag);
    unschedule(kGlideTimer);
}

void ScrollView::stopScrolling() {
    cancelMotion();
    // Under a finger the scroll is not over, and its end is reported after the release. The
    // content stays where it is, even past its bounds.
    if (!dragging_) comeToRest();
}

void ScrollView::comeToRest() {
    // Clears the flag before the delegate is called, so one scroll reports one end, even if the
    // delegate starts another.
    if (std::exchange(scrolling_, false)) didEndScroll();
}

void ScrollView::didScroll() {
    if (delegate_) delegate_->scrollViewDidScroll(*this);
}

void ScrollView::didEndScroll() {
    if (delegate_) delegate_->scrollViewDidEndScroll(*this);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (dragging_ || !isVisibleInTree() || !containsWorldPoint(touch.location)) return false;
    // A finger catches gliding content; the scroll goes on as this drag.
    cancelMotion();
    scrolling_ = true;
    dragging_ = true;
    touchMoved_ = false;
    // Measured in the view's space and not the container's, which moves along with the finger.
    touchStart_ = convertToNodeSpace(touch.location);
    offsetAtTouch_ = getContentOffset();
    unmeasured_ = velocity_ = {};
    scheduleEveryFrame(kTrackTimer, [this](float seconds) { trackSpeed(seconds); });
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!dragging_) return;
    Point shift = convertToNodeSpace(touch.location) - touchStart_;
    // The locked axis is dropped before the threshold is tested, so a sideways finger does not
    // start a vertical scroll.
    if (direction_ == ScrollDirection::Horizontal) shift.y = 0;
    if (direction_ == ScrollDirection::Vertical) shift.x = 0;
    if (!touchMoved_ && shift.length() < kDragThreshold) return;
    touchMoved_ = true;
    const Point before = getContentOffset();
    // Worked out from the start of the touch and not from the last move, so the resistance past
    // the bounds is applied once to the whole way and does not pile up.
    moveContent(dragged(offsetAtTouch_ + shift));
    // Counts what the content did, not the finger. Held at a bound it has not moved, so no speed
    // builds up there.
    unmeasured_ += getContentOffset() - before;
}

void ScrollView::onTouchEnded(const Touch&) {
    if (!dragging_) return;
    release();
    if (touchMoved_ && velocity_.length() >= kRestingSpeed) {
        scheduleEveryFrame(kGlideTimer, [this](float seconds) { decelerate(seconds); });
    } else {
        // Also the way out for a plain tap: the content is in its place, and relocate just ends
        // the scroll that onTouchBegan opened.
        relocate();
    }
}

void ScrollView::onTouchCancelled(const Touch&) {
    if (!dragging_) return;
    release();
    relocate();
}

void ScrollView::onExit() {
    if (dragging_) release();
    cancelMotion();
    // Cleared directly instead of through comeToRest, so the delegate is not told of an end when
    // the view leaves the stage.
    scrolling_ = false;
    Layer::onExit();
}

void ScrollView::release() {
    dragging_ = false;
    unschedule(kTrackTimer);
    // Moves since the last frame count as one frame's worth.
    if (unmeasured_ != Point{}) trackSpeed(1 / kFramesPerSecond);
}

void ScrollView::trackSpeed(float seconds) {
    // Guards the division below against a frame that took no time.
    if (seconds <= 0) return;
    // Averaging with the last frame smooths the finger's jitter; a finger that rests soon has no speed left.
    velocity_ = (velocity_ + unmeasured_ / seconds) * 0.5f;
    unmeasured_ = {};
}

void ScrollView::decelerate(float seconds) {
    const Point free = getContentOffset() + velocity_ * seconds;
    const Point inside = bounded(free);
    const bool outside = free != inside;
    // The exponent makes the slowing independent of the frame rate: a frame of 1/60 s keeps 0.95
    // of the speed inside the bounds, and one of 1/30 s keeps 0.95 squared, about 0.90.
    velocity_ = velocity_ * std::pow(outside ? kOverscrollRetention : kGlideRetention, seconds * kFramesPerSecond);

    const Size margin = getViewSize() * kBounceMargin;
    // At most a fifth of the view past the bounds: 20 points for a view 100 high.
    const Point limited{std::clamp(free.x, inside.x - margin.width, inside.x + margin.width),
                        std::clamp(free.y, inside.y - margin.height, inside.y + margin.height)};
    moveContent(bounceable_ ? limited : inside);
    // Gliding ends when it is slow, or past the bounds as soon as it meets the margin or bouncing
    // is off. relocate then takes the content back.
    const bool stopped = velocity_.length() < kRestingSpeed || (outside && (!bounceable_ || limited != free));
    if (!stopped) return;
    unschedule(kGlideTimer);
    relocate();
}

void ScrollView::relocate() {
    const Point target = bounded(getContentOffset());
    // Already in place, so the scroll ends now; otherwise the animation ends it on arrival.
    if (target == getContentOffset()) return comeToRest();
    animateTo(target, kBounceSeconds);
}

}  // namespace engine
