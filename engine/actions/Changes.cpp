/*
 * Builds the actions that change a node, all on one template. A Change keeps a function that is
 * called with the node at every start; it reads the state it needs and returns a second function,
 * which update calls with the progress. Restarting an action therefore begins from the node as it
 * is then. Moves are built on followOffsets when they add to other movement, and on followPath
 * when they set the position outright. Instant actions are changes of zero seconds, so their first
 * step already passes progress 1.
 */
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

/// An action made of a function that looks at the node and returns what to do at each progress.
template <class Begin>
class Change : public Action {
public:
    Change(float seconds, Begin begin) : Action(seconds), begin_(std::move(begin)) {}

    // Needs a start first, as `apply_` is empty until then.
    void update(float progress) override { (*apply_)(progress); }

private:
    // A closure with captures cannot be assigned to, so a restart builds the new one in place of
    // the old.
    void onStart() override { apply_.emplace(begin_(target())); }

    Begin begin_;
    std::optional<std::invoke_result_t<Begin, Node&>> apply_;
};

template <class Begin>
Ref<Action> change(float seconds, Begin begin) {
    return make<Change<Begin>>(seconds, std::move(begin));
}

template <class Apply>
Ref<Action> instant(Apply apply) {
    return change(0, [apply](Node& node) { return [apply, &node](float) { apply(node); }; });
}

// Returns `to` itself at the end, since adding the difference to `from` may miss it by a rounding
// error.
template <class T>
T mix(T from, T to, float progress) {
    return progress == 1 ? to : from + (to - from) * progress;
}

// An ease may overshoot: from 200 to 255 at progress 1.1 gives 260.5, which is held at 255 because
// it would not fit the byte.
std::uint8_t mixChannel(std::uint8_t from, std::uint8_t to, float progress) {
    return static_cast<std::uint8_t>(std::clamp(mix<float>(from, to, progress), 0.0f, 255.0f));
}

/// Follows a path of offsets from the starting point, which shifts with whatever else moves the node.
template <class Path>
Ref<Action> followOffsets(float seconds, Path offsetAt) {
    // Whatever moved the node since the last update is added to `start`. With an offset of 100 the
    // node stands at 50 at progress 0.5; if something else pushes it to 60, `start` becomes 10 and
    // progress 0.6 puts it at 70.
    return change(seconds, [offsetAt](Node& node) {
        return [offsetAt, &node, start = node.getPosition(), last = node.getPosition()](float progress) mutable {
            start += node.getPosition() - last;
            last = start + offsetAt(progress);
            node.setPosition(last);
        };
    });
}

/// Follows a path that is given its starting point.
template <class Path>
Ref<Action> followPath(float seconds, Path pointAt) {
    // The starting point is read once, so each update overwrites what other actions did to the
    // position.
    return change(seconds, [pointAt](Node& node) {
        return
            [pointAt, &node, from = node.getPosition()](float progress) { node.setPosition(pointAt(from, progress)); };
    });
}

// Without a `start` the fade begins at the opacity that the node has when the action starts.
Ref<Action> fadeBetween(float seconds, std::optional<Opacity> start, Opacity to) {
    return change(seconds, [=](Node& node) {
        return [&node, to, from = start.value_or(node.getOpacity())](float progress) {
            node.setOpacity(mixChannel(from, to, progress));
        };
    });
}

Point jumpLift(float height, int jumps, float progress) {
    const float phase = std::fmod(progress * static_cast<float>(jumps), 1.0f);
    return {0, 4 * height * phase * (1 - phase)};
}

Point bezierPoint(Point start, const Bezier& curve, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + curve.firstControl * (3 * u * u * t) + curve.secondControl * (3 * u * t * t) +
           curve.end * (t * t * t);
}

Point splinePoint(const std::vector<Point>& points, float tension, float progress) {
    if (points.empty()) return {};
    const int last = static_cast<int>(points.size()) - 1;
    // Repeating the end points gives the outer sides the neighbours they lack. It also lets
    // progress 1 work, where `i` is the last index and `t` is 0.
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    // Each side takes an equal share of the progress: with 4 points, 0.5 becomes 1.5, halfway
    // along the side from point 1 to point 2.
    const float along = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(last);
    const int i = static_cast<int>(along);
    const float t = along - static_cast<float>(i);

    // A side of a cardinal spline is the Bezier curve whose handles lie along the neighbouring chords.
    const float handle = (1 - tension) / 6;
    const Bezier side{at(i) + (at(i + 1) - at(i - 1)) * handle, at(i + 1) - (at(i + 2) - at(i)) * handle, at(i + 1)};
    return bezierPoint(at(i), side, t);
}

}  // namespace

Ref<Action> moveTo(float seconds, Point position) {
    return followPath(seconds, [position](Point from, float progress) { return mix(from, position, progress); });
}

Ref<Action> moveBy(float seconds, Point offset) {
    return followOffsets(seconds, [offset](float progress) { return offset * progress; });
}

Ref<Action> scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Ref<Action> scaleTo(float seconds, float x, float y) {
    return change(seconds, [x, y](Node& node) {
        return [&node, x, y, fromX = node.getScaleX(), fromY = node.getScaleY()](float progress) {
            node.setScale(mix(fromX, x, progress), mix(fromY, y, progress));
        };
    });
}

Ref<Action> rotateTo(float seconds, float degrees) {
    return change(seconds, [degrees](Node& node) {
        // Restates the present angle as the equal one within half a turn of the goal. From 350 to
        // 10 degrees the remainder of -340 is 20, so the node turns from -10 to 10 and not back
        // through 340 degrees.
        const float from = degrees - std::remainder(degrees - node.getRotation(), 360.0f);
        return [&node, from, degrees](float progress) { node.setRotation(mix(from, degrees, progress)); };
    });
}

Ref<Action> rotateBy(float seconds, float degrees) {
    return change(seconds, [degrees](Node& node) {
        return [&node, degrees, from = node.getRotation()](float progress) {
            node.setRotation(from + degrees * progress);
        };
    });
}

Ref<Action> fadeTo(float seconds, Opacity opacity) {
    return fadeBetween(seconds, std::nullopt, opacity);
}

Ref<Action> fadeIn(float seconds) {
    return fadeBetween(seconds, 0, kOpaque);
}

Ref<Action> fadeOut(float seconds) {
    return fadeBetween(seconds, kOpaque, 0);
}

Ref<Action> tintTo(float seconds, Color color) {
    return change(seconds, [color](Node& node) {
        return [&node, color, from = node.getColor()](float progress) {
            node.setColor({mixChannel(from.r, color.r, progress), mixChannel(from.g, color.g, progress),
                           mixChannel(from.b, color.b, progress)});
        };
    });
}

Ref<Action> jumpTo(float seconds, Point position, float height, int jumps) {
    return followPath(seconds, [=](Point from, float progress) {
        return mix(from, position, progress) + jumpLift(height, jumps, progress);
    });
}

Ref<Action> jumpBy(float seconds, Point offset, float height, int jumps) {
    return followOffsets(seconds,
                         [=](float progress) { return offset * progress + jumpLift(height, jumps, progress); });
}

Ref<Action> bezierTo(float seconds, Bezier curve) {
    return followPath(seconds, [curve](Point from, float progress) { return bezierPoint(from, curve, progress); });
}

Ref<Action> bezierBy(float seconds, Bezier offsets) {
    return followOffsets(seconds, [offsets](float progress) { return bezierPoint({}, offsets, progress); });
}

// The node's own position is ignored: standing elsewhere, it jumps onto the spline at the first
// update.
Ref<Action> splineTo(float seconds, const std::vector<Point>& points, float tension) {
    return followPath(seconds, [=](Point, float progress) { return splinePoint(points, tension, progress); });
}

// Offsets count from where the node stood, so a first offset other than zero shifts it at once.
Ref<Action> splineBy(float seconds, const std::vector<Point>& offsets, float tension) {
    return followOffsets(seconds, [=](float progress) { return splinePoint(offsets, tension, progress); });
}

Ref<Action> tween(float seconds, std::function<void(float)> apply) {
    // The reference points into the function kept by the action itself, which outlives the
    // updates. A start thus makes no copy, and state inside `apply` carries over from one run to
    // the next.
    return change(seconds, [apply = std::move(apply)](Node&) { return std::cref(apply); });
}

Ref<Action> delay(float seconds) {
    return change(seconds, [](Node&) { return [](float) {}; });
}

// An empty function is allowed and does nothing.
Ref<Action> call(std::function<void()> function) {
    return tween(0, [function = std::move(function)](float) {
        if (function) function();
    });
}

// With no duration the only progress is 1, for which mix gives exactly `position`.
Ref<Action> place(Point position) {
    return moveTo(0, position);
}

Ref<Action> show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Ref<Action> hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Ref<Action> removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine::act
