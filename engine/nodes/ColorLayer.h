#pragma once

#include "engine/graphics/Blend.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its colour. An empty size is the design size.
class ColorLayer : public Layer {
public:
    static Ref<ColorLayer> create(Color color, Opacity opacity = kOpaque, Size size = {});

    void setBlendFunction(BlendFunction blend) { blend_ = blend; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    BlendFunction blend_ = kBlendNormal;
};

/// A layer that blends from one colour to another along a direction, by default from top to bottom.
class GradientLayer : public Layer {
public:
    struct Stop {
        Color color;
        Opacity opacity = kOpaque;
    };

    static Ref<GradientLayer> create(Stop from, Stop to, Size size = {}, Point direction = {0, -1});

    void setStops(Stop from, Stop to);

    /// Need not be of unit length; a zero direction keeps the one before.
    void setDirection(Point direction);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Stop from_;
    Stop to_;
    Point direction_{0, -1};
};

}  // namespace engine
