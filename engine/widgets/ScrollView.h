#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

/// Hears how a scroll view moves. Each call has an empty default.
class ScrollViewDelegate {
public:
    /// The content has moved: by a finger, an animation, deceleration or a new offset.
    virtual void scrollViewDidScroll(ScrollView&) {}

    /// The content has come to rest after a drag or an animation; every such scroll ends with exactly one call.
    virtual void scrollViewDidEndScroll(ScrollView&) {}
    virtual ~ScrollViewDelegate() = default;
};

enum class ScrollDirection { Horizontal, Vertical, Both };

/// A window onto a container that a finger drags, that glides on and slows down when let go, and that springs back
/// inside its bounds. It takes touches without swallowing them, so that the buttons on it still hear theirs.
///
/// The view's own content size is the window; the container, whose lower left is the content offset, holds what is
/// scrolled. What lies outside the window is clipped, wherever the view stands and however its parents are scaled.
class ScrollView : public Layer {
public:
    /// Ahead of the controls on it, which still hear the touches that it takes.
    static constexpr int kDefaultPriority = 0;

    /// Without a container it makes an empty one.
    static Ref<ScrollView> create(Size viewSize, Ref<Node> container = nullptr);

    /// The delegate must outlive the view, or be cleared first.
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    Size getViewSize() const { return getContentSize(); }
    void setViewSize(Size size) { setContentSize(size); }
    void setContentSize(Size size) override;

    Node* getContainer() const { return container_; }

    /// Puts a new container at the origin; the old one leaves.
    void setContainer(Ref<Node> container);

    /// The container's size, which bounds the scrolling.
    Size getContainerSize() const;
    void setContainerSize(Size size);

    ScrollDirection getDirection() const { return direction_; }
    void setDirection(ScrollDirection direction) { direction_ = direction; }

    /// A bouncing view may be dragged past its bounds and springs back; on by default.
    bool isBounceable() const { return bounceable_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }

    /// On by default.
    bool isClippingToBounds() const { return clipping_; }
    void setClippingToBounds(bool clipping);

    /// The window in world coordinates: what the clipping leaves visible.
    Rect getViewRect() const { return getWorldBoundingBox(); }

    /// The container's position. Offsets run from the maximum, (0, 0) for a container larger than the view, down to
    /// the minimum, where the container's upper right meets the view's. A container smaller than the view stands at
    /// the view's upper left.
    Point getContentOffset() const;
    Point getMinContainerOffset() const;
    Point getMaxContainerOffset() const;

    /// Jumps to an offset, or glides there in a short while. A jump is not bounded.
    void setContentOffset(Point offset, bool animated = false);

    /// Glides to an offset in the given time, and then reports the end of the scroll.
    void setContentOffsetInDuration(Point offset, float seconds);

    /// Whether a finger is on the view.
    bool isDragging() const { return dragging_; }

    /// Whether the last finger on the view has moved the content.
    bool isTouchMoved() const { return touchMoved_; }

    /// From a finger's touch or the start of an animation until the content has come to rest.
    bool isScrolling() const { return scrolling_; }

    /// Stops gliding and animations where they are, and reports the end of the scroll if one was running.
    void stopScrolling();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

    ScrollView();

protected:
    /// Called after every move of the content; tells the delegate.
    virtual void didScroll();

    /// Called once the content has come to rest; tells the delegate.
    virtual void didEndScroll();

    /// Puts the container at an offset, leaving any scroll running.
    void moveContent(Point offset);

private:
    Point bounded(Point offset) const;
    Point dragged(Point offset) const;
    void release();
    void trackSpeed(float seconds);
    void decelerate(float seconds);
    void relocate();
    void animateTo(Point offset, float seconds);
    void cancelMotion();
    void comeToRest();

    ScrollViewDelegate* delegate_ = nullptr;
    Ref<Node> clip_;
    Ref<Node> container_;
    ScrollDirection direction_ = ScrollDirection::Both;
    bool bounceable_ = true;
    bool clipping_ = true;

    bool dragging_ = false;
    bool touchMoved_ = false;
    bool scrolling_ = false;
    Point touchStart_;
    Point offsetAtTouch_;
    /// Moves of the finger since the last frame, and the speed that they make, in the view's points a second.
    Point unmeasured_;
    Point velocity_;
};

}  // namespace engine
