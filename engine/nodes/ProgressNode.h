#pragma once

#include "engine/nodes/Sprite.h"

namespace engine {

/// Shows a share of a picture, as a growing bar or as a clock's sector; anchored at its centre, at 0 percent at first.
class ProgressNode : public Node {
public:
    enum class Direction { Clockwise, Anticlockwise, LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// A sector starts at twelve o'clock.
    static Ref<ProgressNode> create(std::string_view pictureName, Direction direction);

    float getPercentage() const;
    void setPercentage(float percentage);
    const std::string& getName() const;
};

namespace act {

Ref<Action> progressTo(float seconds, float percentage);
Ref<Action> progressFromTo(float seconds, float from, float to);

}  // namespace act
}  // namespace engine
