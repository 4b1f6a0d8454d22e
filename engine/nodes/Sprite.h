#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Blend.h"
#include "engine/graphics/SpriteSheet.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre.
class Sprite : public Node {
public:
    Sprite();

    /// Shows a frame of a loaded sheet or, failing that, a picture file of the package. Never null: a name that the
    /// package lacks is reported and draws nothing.
    static Ref<Sprite> create(std::string_view name);

    /// For a file that may be absent, such as a download: null when it is missing or cannot be decoded.
    static Ref<Sprite> createFromFile(std::string_view path);

    /// Null for a null texture.
    static Ref<Sprite> createFromTexture(Ref<Texture> texture);

    /// A plain rectangle in the sprite's colour.
    static Ref<Sprite> createSolid(Size size);

    /// Each of these also takes on the picture's size. The name is looked up as by `create`.
    void setPicture(std::string_view name);
    void setSpriteFrame(Ref<SpriteFrame> frame);
    void setTexture(Ref<Texture> texture);

    /// Shows only a part of the picture, given in points from its upper left corner, and takes on that size.
    void setTextureRect(Rect rect);

    /// The frame or file that it shows now.
    const std::string& getName() const;
    SpriteFrame* getSpriteFrame() const;

    void setFlipX(bool flipped);
    void setFlipY(bool flipped);
    void setBlendFunction(BlendFunction blend);
};

/// Groups the sprites of one sheet and keeps its picture loaded. The renderer joins neighbouring quads of one texture
/// by itself, so any node may be a child.
class SpriteBatchNode : public Node {
public:
    static Ref<SpriteBatchNode> create(std::string_view texturePath);
    void setTexture(std::string_view texturePath);
};

namespace act {

/// Shows the named pictures in turn on a sprite, and stays on the last.
Ref<Action> animate(float secondsPerFrame, const std::vector<std::string>& names);

}  // namespace act
}  // namespace engine
