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

    /// The frame or file that it shows now; empty when it shows nothing.
    const std::string& getName() const { return name_; }
    SpriteFrame* getSpriteFrame() const { return frame_; }
    Texture* getTexture() const { return texture_; }

    void setFlipX(bool flipped) { flipX_ = flipped; }
    void setFlipY(bool flipped) { flipY_ = flipped; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setBlendFunction(BlendFunction blend) { blend_ = blend; }
    BlendFunction getBlendFunction() const { return blend_; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void show(std::string_view name, Ref<Texture> texture, Rect rect);

    std::string name_;
    Ref<SpriteFrame> frame_;
    Ref<Texture> texture_;
    /// The part of the texture shown, in points from its upper left corner.
    Rect rect_;
    bool solid_ = false;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendFunction blend_ = kBlendNormal;
};

/// Groups the sprites of one sheet and keeps its picture loaded. The renderer joins neighbouring quads of one texture
/// by itself, so any node may be a child.
class SpriteBatchNode : public Node {
public:
    /// A missing picture is reported; the node still groups its children.
    static Ref<SpriteBatchNode> create(std::string_view texturePath);
    void setTexture(std::string_view texturePath);

private:
    Ref<Texture> texture_;
};

namespace act {

/// Shows the named pictures in turn on a sprite, and stays on the last.
Ref<Action> animate(float secondsPerFrame, const std::vector<std::string>& names);

}  // namespace act
}  // namespace engine
