/*
 * Builds the four corners of a drawn rectangle, each with its transformed position, premultiplied
 * colour and texture coordinates.
 */
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

Quad makeQuad(const DrawState& state, Rect local, const Texture* texture, Rect textureRect) {
    const VertexColor color = premultiply(state.color, state.opacity);
    // Covers the whole texture, unless textureRect picks a part.
    float left = 0, right = 1, top = 0, bottom = 1;
    if (texture && !textureRect.size.isEmpty()) {
        const Size size = texture->getContentSize();
        left = textureRect.left() / size.width;
        right = textureRect.right() / size.width;
        // The rectangle's origin is its upper left corner, measured downwards.
        top = textureRect.origin.y / size.height;
        // With a texture 100 high, an origin of 20 and a height of 30 give top 0.2 and bottom 0.5.
        bottom = (textureRect.origin.y + textureRect.size.height) / size.height;
    }
    const Transform& m = state.transform;
    return {{
        {m.apply(Point{local.left(), local.bottom()}), color, left, bottom},
        {m.apply(Point{local.right(), local.bottom()}), color, right, bottom},
        {m.apply(Point{local.left(), local.top()}), color, left, top},
        {m.apply(Point{local.right(), local.top()}), color, right, top},
    }};
}

}  // namespace engine
