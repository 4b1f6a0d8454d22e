#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"

namespace engine {

class Slider;

/// Runs whenever the slider takes a value, by a finger or by `setValue`.
using SliderHandler = Callback<Slider&>;

/// A thumb that slides along a track, with the progress picture filled up to it:
/// `Slider::create(Sprite::create("bar_bg.png"), Sprite::create("bar.png"), Sprite::create("thumb.png"))`.
///
/// The track spans the value range; a finger can move the thumb only within the allowed range, which may be narrower.
/// The ends of both ranges are reached exactly.
class Slider : public Control {
public:
    enum class Direction { Horizontal, Vertical };

    /// The progress picture, which may be null, is shown from the track's left or lower end up to the thumb.
    static Ref<Slider> create(Ref<Node> track, Ref<Sprite> progress, Ref<Node> thumb,
                              Direction direction = Direction::Horizontal);

    void setHandler(SliderHandler handler) { handler_ = std::move(handler); }

    float getValue() const { return value_; }

    /// Brings the value into the range and runs the handler, even when the value has not changed.
    void setValue(float value);

    /// The same without running the handler.
    void setValueSilently(float value);

    float getMinimumValue() const { return minimum_; }
    float getMaximumValue() const { return maximum_; }

    /// The values at the ends of the track; by default 0 and 1. The allowed range follows it.
    void setRange(float minimum, float maximum);

    float getMinimumAllowedValue() const { return minimumAllowed_; }
    float getMaximumAllowedValue() const { return maximumAllowed_; }

    /// The values that a finger can reach; inside the range.
    void setAllowedRange(float minimum, float maximum);

    Node* getThumb() const { return thumb_; }

    /// The track, widened by the thumb at its ends, takes the touch.
    bool isTouchInside(const Touch& touch) const override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onStateChanged() override;

private:
    float length() const;
    float valueAt(Point world) const;
    void placeThumb();
    void follow(const Touch& touch);

    Ref<Node> track_;
    Ref<Sprite> progress_;
    Ref<Node> thumb_;
    SliderHandler handler_;
    Direction direction_ = Direction::Horizontal;
    Size progressSize_;
    float value_ = 0;
    float minimum_ = 0;
    float maximum_ = 1;
    float minimumAllowed_ = 0;
    float maximumAllowed_ = 1;
};

}  // namespace engine
