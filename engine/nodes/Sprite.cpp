/*
 * Shows a whole texture, a frame of a sheet or a plain rectangle as one quad. The picture setters
 * meet in show, which replaces name, texture and rectangle together, ends the solid state and
 * resizes the node. frame_ is kept beside them because setTextureRect counts from the frame's
 * origin.
 */
#include "engine/nodes/Sprite.h"

#include "engine/graphics/Renderer.h"
#include "engine/nodes/PictureFrame.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint(anchor::Center);
}

Ref<Sprite> Sprite::create(std::string_view name) {
    Ref<Sprite> sprite = make<Sprite>();
    sprite->setPicture(name);
    return sprite;
}

Ref<Sprite> Sprite::createFromFile(std::string_view path) {
    return createFromTexture(textures().load(path));
}

Ref<Sprite> Sprite::createFromTexture(Ref<Texture> texture) {
    if (!texture) return nullptr;
    Ref<Sprite> sprite = make<Sprite>();
    sprite->setTexture(std::move(texture));
    return sprite;
}

Ref<Sprite> Sprite::createSolid(Size size) {
    Ref<Sprite> sprite = make<Sprite>();
    sprite->solid_ = true;
    sprite->setContentSize(size);
    return sprite;
}

void Sprite::setPicture(std::string_view name) {
    if (Ref<SpriteFrame> picture = findPicture(name)) return setSpriteFrame(std::move(picture));
    frame_ = nullptr;
    // An unknown name leaves the sprite alive but empty: no texture, no size, and nothing drawn.
    show({}, nullptr, {});
}

void Sprite::setSpriteFrame(Ref<SpriteFrame> frame) {
    if (!frame) return;
    // Must come before the move below, which empties the pointer that these arguments read.
    show(frame->name, frame->texture, frame->rect);
    frame_ = std::move(frame);
}

void Sprite::setTexture(Ref<Texture> texture) {
    if (!texture) return;
    frame_ = nullptr;
    const Rect whole({}, texture->getContentSize());
    // Copied before the texture is moved into show, as the pointer can't be read afterwards.
    const std::string name = texture->getName();
    show(name, std::move(texture), whole);
}

void Sprite::setTextureRect(Rect rect) {
    // The rectangle counts from the picture, which on a sheet is the frame.
    const Point frameOrigin = frame_ ? frame_->rect.origin : Point{};
    // On a frame at (64, 32), a rectangle starting at (10, 0) is read from (74, 32) of the sheet.
    rect_ = {frameOrigin + rect.origin, rect.size};
    setContentSize(rect.size);
}

void Sprite::show(std::string_view name, Ref<Texture> texture, Rect rect) {
    name_ = name;
    texture_ = std::move(texture);
    rect_ = rect;
    solid_ = false;
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!texture_ && !solid_) return;
    Quad quad = makeQuad(state, Rect({}, getContentSize()), texture_, rect_);
    // Flipping swaps texture coordinates and leaves the corners in place, so the node's position
    // and size stay as they are. With both flips the picture is turned by half a turn.
    if (flipX_) {
        std::swap(quad[0].u, quad[1].u);
        std::swap(quad[2].u, quad[3].u);
    }
    if (flipY_) {
        std::swap(quad[0].v, quad[2].v);
        std::swap(quad[1].v, quad[3].v);
    }
    renderer.drawQuad({texture_, blend_, getShaderProgram()}, quad);
}

Ref<SpriteBatchNode> SpriteBatchNode::create(std::string_view texturePath) {
    Ref<SpriteBatchNode> batch = make<SpriteBatchNode>();
    batch->setTexture(texturePath);
    return batch;
}

void SpriteBatchNode::setTexture(std::string_view texturePath) {
    texture_ = loadWantedTexture(texturePath);
}

}  // namespace engine
