/*
 * Draws a picture at any size as patches cut around a centre rectangle. The picture, the centre
 * and the content size determine the layout; changing them marks it stale, and it is worked out
 * again when next asked for, so several changes before a draw cost one rebuild.
 */
#include "engine/nodes/NineSlice.h"

#include "engine/graphics/Renderer.h"
#include "engine/nodes/PictureFrame.h"

namespace engine {

NineSlice::NineSlice() {
    setAnchorPoint(anchor::Center);
}

Ref<NineSlice> NineSlice::create(std::string_view name, Size size, Rect center) {
    Ref<NineSlice> slice = make<NineSlice>();
    // An empty size is left for `setPicture` to fill with the picture's own.
    if (!size.isEmpty()) slice->setContentSize(size);
    slice->setPicture(name, center);
    return slice;
}

void NineSlice::setPicture(std::string_view name, Rect center) {
    name_ = name;
    picture_ = findPicture(name);
    const Size pictureSize = picture_ ? picture_->rect.size : Size{};
    center_ = center.size.isEmpty() ? middleThird(pictureSize) : center;
    layoutStale_ = true;
    // A later picture is stretched to the size already there, even if that came from the first
    // picture.
    if (getContentSize().isEmpty()) setContentSize(pictureSize);
}

void NineSlice::setContentSize(Size size) {
    if (size == getContentSize()) return;
    Node::setContentSize(size);
    layoutStale_ = true;
}

const NineSliceLayout& NineSlice::layout() const {
    if (std::exchange(layoutStale_, false)) {
        layout_ = picture_ ? NineSliceLayout(picture_->rect.size, center_, getContentSize()) : NineSliceLayout();
    }
    return layout_;
}

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
    if (!picture_) return;
    const Material material{picture_->texture.get(), kBlendNormal, getShaderProgram()};
    for (const NineSlicePatch& patch : layout().patches()) {
        // A centre outside the picture leaves nothing to stretch.
        if (patch.source.size.isEmpty()) continue;
        // Patches count from the picture's corner, but the quad needs texture coordinates: a patch
        // at (10, 0) of a picture at (64, 32) reads from (74, 32).
        const Rect source{picture_->rect.origin + patch.source.origin, patch.source.size};
        renderer.drawQuad(material, makeQuad(state, patch.local, material.texture, source));
    }
}

}  // namespace engine
