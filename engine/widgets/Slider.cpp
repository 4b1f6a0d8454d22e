/*
 * Turns a finger's place on a track into a number, and that number into the place of a thumb and
 * the filled part of a progress picture. A touch goes through follow, which asks valueAt for the
 * value and hands it to setValue; this clamps, stores, calls placeThumb and then runs the handler.
 * The highlight state also marks that a finger is being followed. The allowed range limits fingers
 * alone; values set by code are held to the full range.
 */
#include "engine/widgets/Slider.h"

#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

/// The thumb of a disabled slider is faded to this.
constexpr Opacity kDisabledOpacity = 128;
/// A thumb under a finger is darkened by this.
constexpr Color kPressedTint{180, 180, 180};

}  // namespace

Ref<Slider> Slider::create(Ref<Node> track, Ref<Sprite> progress, Ref<Node> thumb, Direction direction) {
    if (!track || !thumb) {
        logWarning("a slider needs a track and a thumb");
        return nullptr;
    }
    Ref<Slider> slider = make<Slider>();
    slider->direction_ = direction;
    slider->setContentSize(track->getBoundingBox().size);
    slider->track_ = std::move(track);
    slider->addChild(slider->track_, slider->getContentSize().center(), anchor::Center);
    if (progress) {
        slider->progressSize_ = progress->getContentSize();
        slider->progress_ = std::move(progress);
        // It starts where the track starts, centred across it.
        const Size size = slider->getContentSize();
        if (direction == Direction::Horizontal) {
            slider->addChild(slider->progress_, Point{0, size.height / 2}, anchor::Left);
        } else {
            slider->addChild(slider->progress_, Point{size.width / 2, 0}, anchor::Bottom);
        }
    }
    slider->thumb_ = std::move(thumb);
    slider->thumb_->setAnchorPoint(anchor::Center);
    slider->addChild(slider->thumb_);
    // Needs thumb_ in place, since placeThumb uses it without a check.
    slider->placeThumb();
    return slider;
}

void Slider::setValue(float value) {
    setValueSilently(value);
    // Dialogs derive their figures from the handler, also when they set the value themselves.
    const Ref<Slider> self = this;
    handler_(*this);
}

void Slider::setValueSilently(float value) {
    // NaN would pass through the clamp, as its comparisons are all false, so it becomes the
    // minimum.
    value_ = std::isnan(value) ? minimum_ : std::clamp(value, minimum_, maximum_);
    placeThumb();
}

void Slider::setRange(float minimum, float maximum) {
    // Written as a negation so that NaN is refused along with equal or reversed ends; placeThumb
    // divides by the difference.
    if (!(minimum < maximum)) {
        logWarning("a slider cannot range from {} to {}", minimum, maximum);
        return;
    }
    minimum_ = minimum;
    maximum_ = maximum;
    minimumAllowed_ = minimum;
    maximumAllowed_ = maximum;
    setValueSilently(value_);
}

void Slider::setAllowedRange(float minimum, float maximum) {
    minimumAllowed_ = std::clamp(minimum, minimum_, maximum_);
    // The upper end is clamped against the new lower end, so a reversed pair collapses: 0.8 and
    // 0.3 in a range of 0 to 1 give 0.8 to 0.8.
    maximumAllowed_ = std::clamp(maximum, minimumAllowed_, maximum_);
}

float Slider::length() const {
    return direction_ == Direction::Horizontal ? getContentSize().width : getContentSize().height;
}

// On a track 200 long that ranges from 0 to 10 and allows 2 to 8, a finger at 190 makes the
// fraction 0.95, then 9.5, and returns 8.
float Slider::valueAt(Point world) const {
    const Point local = convertToNodeSpace(world);
    const float along = direction_ == Direction::Horizontal ? local.x : local.y;
    const float fraction = length() > 0 ? std::clamp(along / length(), 0.0f, 1.0f) : 0;
    // Clamping after the interpolation makes both allowed ends exact.
    return std::clamp(std::lerp(minimum_, maximum_, fraction), minimumAllowed_, maximumAllowed_);
}

void Slider::placeThumb() {
    const float fraction = (value_ - minimum_) / (maximum_ - minimum_);
    const float along = fraction * length();
    const Size size = getContentSize();
    const bool horizontal = direction_ == Direction::Horizontal;
    thumb_->setPosition(horizontal ? Point{along, size.height / 2} : Point{size.width / 2, along});
    if (!progress_) return;

    // Texture rectangles count from the picture's upper left, so a vertical bar shows its lower part.
    const float shownFraction = length() > 0 ? along / length() : 0;
    if (horizontal) {
        progress_->setTextureRect({0, 0, progressSize_.width * shownFraction, progressSize_.height});
    } else {
        const float shown = progressSize_.height * shownFraction;
        // At a quarter of the way, a picture 100 high shows the 25 that start at 75.
        progress_->setTextureRect({0, progressSize_.height - shown, progressSize_.width, shown});
    }
}

bool Slider::isTouchInside(const Touch& touch) const {
    const Point local = convertToNodeSpace(touch.location);
    const Size thumb = thumb_->getBoundingBox().size;
    const Size size = getContentSize();
    // The thumb's centre reaches both track ends, so half a thumb is added at each. A 200 by 10
    // track with a 40 by 30 thumb gives an area from (-20, -10), 240 wide and 30 high.
    const Rect area = direction_ == Direction::Horizontal
                          ? Rect(-thumb.width / 2, std::min(0.0f, (size.height - thumb.height) / 2),
                                 size.width + thumb.width, std::max(size.height, thumb.height))
                          : Rect(std::min(0.0f, (size.width - thumb.width) / 2), -thumb.height / 2,
                                 std::max(size.width, thumb.width), size.height + thumb.height);
    return area.contains(local);
}

void Slider::follow(const Touch& touch) {
    setValue(valueAt(touch.location));
}

bool Slider::onTouchBegan(const Touch& touch) {
    // The thumb follows the first finger alone.
    if (isHighlighted() || !mayTakeTouch(touch)) return false;
    setHighlighted(true);
    follow(touch);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    if (isHighlighted()) follow(touch);
}

void Slider::onTouchEnded(const Touch& touch) {
    if (!isHighlighted()) return;
    // Cleared first, so that the handler's last run finds the slider released; follow comes last
    // because the handler may remove the slider.
    setHighlighted(false);
    follow(touch);
}

// The value stays where the last move put it, and the handler does not run.
void Slider::onTouchCancelled(const Touch&) {
    setHighlighted(false);
}

void Slider::onStateChanged() {
    thumb_->setOpacity(isEnabled() ? kOpaque : kDisabledOpacity);
    thumb_->setColor(isHighlighted() ? kPressedTint : kWhite);
}

}  // namespace engine
