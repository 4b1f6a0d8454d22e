#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

/// The actions. Each that takes time takes its seconds first:
/// `card->runAction(act::sequence({act::delay(1), act::easeBackOut(act::scaleTo(0.25, 1)), act::call(done)}));`
namespace engine::act {

using Actions = std::vector<Ref<Action>>;

// Changes over time

Ref<Action> moveTo(float seconds, Point position);

/// Adds to whatever else moves the node meanwhile.
Ref<Action> moveBy(float seconds, Point offset);

Ref<Action> scaleTo(float seconds, float scale);
Ref<Action> scaleTo(float seconds, float x, float y);

/// Turns the short way round.
Ref<Action> rotateTo(float seconds, float degrees);
Ref<Action> rotateBy(float seconds, float degrees);

Ref<Action> fadeTo(float seconds, Opacity opacity);

/// These two start from the far end, whatever the opacity is.
Ref<Action> fadeIn(float seconds);
Ref<Action> fadeOut(float seconds);

Ref<Action> tintTo(float seconds, Color color);

Ref<Action> jumpTo(float seconds, Point position, float height, int jumps);
Ref<Action> jumpBy(float seconds, Point offset, float height, int jumps);

struct Bezier {
    Point firstControl;
    Point secondControl;
    Point end;
};

Ref<Action> bezierTo(float seconds, Bezier curve);
Ref<Action> bezierBy(float seconds, Bezier offsets);

/// A cardinal spline that takes equally long from each point to the next; tension 1 gives straight sides.
Ref<Action> splineTo(float seconds, const std::vector<Point>& points, float tension);
Ref<Action> splineBy(float seconds, const std::vector<Point>& offsets, float tension);

/// Calls `apply` with the progress in every frame, last with exactly 1.
Ref<Action> tween(float seconds, std::function<void(float progress)> apply);

Ref<Action> delay(float seconds);

// Instant steps

Ref<Action> call(std::function<void()> function);
Ref<Action> place(Point position);
Ref<Action> show();
Ref<Action> hide();
Ref<Action> removeSelf();

// Combinations

/// One after another. When a step stops the sequence, only the instant steps right behind it still run.
Ref<Action> sequence(const Actions& steps);

/// All at once, for as long as the longest lasts.
Ref<Action> spawn(const Actions& parts);

Ref<Action> repeat(int times, Ref<Action> action);

/// May be the last step of a sequence, but cannot be eased.
Ref<Action> forever(Ref<Action> action);

/// A delay, then an action or a call.
Ref<Action> after(float seconds, Ref<Action> action);
Ref<Action> after(float seconds, std::function<void()> function);

// Eases

Ref<Action> easeIn(const Ref<Action>& action, float rate);
Ref<Action> easeOut(const Ref<Action>& action, float rate);
Ref<Action> easeInOut(const Ref<Action>& action, float rate);
Ref<Action> easeBackIn(const Ref<Action>& action);
Ref<Action> easeBackOut(const Ref<Action>& action);
Ref<Action> easeSineIn(const Ref<Action>& action);
Ref<Action> easeSineOut(const Ref<Action>& action);
Ref<Action> easeExponentialOut(const Ref<Action>& action);

}  // namespace engine::act
