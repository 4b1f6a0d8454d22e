#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its colour. An empty size is the design size.
class ColorLayer : public Layer {
public:
    static Ref<ColorLayer> create(Color color, Opacity opacity = kOpaque, Size size = {});
};

/// A layer that blends from one colour to another along a direction, by default from top to bottom.
class GradientLayer : public Layer {
public:
    struct Stop {
        Color color;
        Opacity opacity = kOpaque;
    };

    static Ref<GradientLayer> create(Stop from, Stop to, Size size = {}, Point direction = {0, -1});
};

}  // namespace engine
