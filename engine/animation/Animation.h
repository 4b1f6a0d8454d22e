#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/graphics/Blend.h"
#include "engine/graphics/SpriteSheet.h"

namespace engine {

/// A layer's pose at a frame. The position is of the picture's centre, in points from the content's centre.
struct AnimationKey {
    float frame = 0;
    Point position;
    float scaleX = 1, scaleY = 1;
    /// Clockwise degrees, blended as a plain number.
    float rotation = 0;
    /// These run from 0 to 255.
    float opacity = 255;
    float red = 255, green = 255, blue = 255;
};

/// A picture that moves through its keys; shown from its first key to its last.
struct AnimationLayer {
    std::string frameName;
    BlendFunction blend = kBlendNormal;
    /// In rising frame order, never empty.
    std::vector<AnimationKey> keys;
    /// Set when the sheet is loaded.
    Ref<SpriteFrame> picture;

    /// The pose at a frame, blended between the keys around it; none outside the keys.
    std::optional<AnimationKey> poseAt(double frame) const;
};

struct AnimationSection {
    std::string name;
    /// In frames, at least 1.
    float length = 1;
    /// Drawn in this order.
    std::vector<AnimationLayer> layers;
};

/// The content of a ".sam" file, with its pictures once loaded.
struct Animation : Object {
    float fps = 0;
    Size size;
    /// The sheet's file name, beside the animation's file.
    std::string sheet;
    std::vector<AnimationSection> sections;
    /// The sheet's frames, which no one else sees.
    std::vector<Ref<SpriteFrame>> frames;

    const AnimationSection* findSection(std::string_view name) const;
};

/// Reads the text of a ".sam" file; null, with `problem` naming the line and what is wrong with it, when it is invalid.
/// The pictures are not loaded.
Ref<Animation> parseAnimation(std::string_view text, std::string& problem);

}  // namespace engine
