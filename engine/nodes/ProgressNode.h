#pragma once

#include <array>

#include "engine/graphics/Renderer.h"
#include "engine/nodes/ProgressShape.h"
#include "engine/nodes/Sprite.h"

namespace engine {

/// Shows a share of a picture, as a growing bar or as a clock's sector; anchored at its centre, at 0 percent at first.
class ProgressNode : public Node {
public:
    using Direction = ProgressDirection;

    ProgressNode();

    /// A sector starts at twelve o'clock. The picture is looked up as by `Sprite::create`.
    static Ref<ProgressNode> create(std::string_view pictureName, Direction direction);

    float getPercentage() const { return percentage_; }

    /// Cut to 0 to 100.
    void setPercentage(float percentage);

    const std::string& getName() const { return name_; }
    Direction getDirection() const { return direction_; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void drawBar(Renderer& renderer, const DrawState& state, const Material& material) const;
    void drawSector(Renderer& renderer, const DrawState& state, const Material& material);

    std::string name_;
    /// Null when the package lacks the picture; then nothing is drawn.
    Ref<SpriteFrame> picture_;
    Direction direction_ = Direction::LeftToRight;
    float percentage_ = 0;
    std::array<Vertex, SectorOutline::kMostPoints> sectorVertices_{};
};

namespace act {

/// Runs the percentage of a progress node to a value; on any other node it does nothing.
Ref<Action> progressTo(float seconds, float percentage);
Ref<Action> progressFromTo(float seconds, float from, float to);

}  // namespace act
}  // namespace engine
