/*
 * Resolves a picture name to a sprite frame; a name that no loaded sheet has gets a new frame
 * around its whole texture.
 */
#include "engine/nodes/PictureFrame.h"

namespace engine {

Ref<SpriteFrame> findPicture(std::string_view name) {
    if (Ref<SpriteFrame> frame = findSpriteFrame(name)) return frame;
    Ref<Texture> texture = loadWantedTexture(name);
    if (!texture) return nullptr;
    Ref<SpriteFrame> whole = make<SpriteFrame>();
    whole->name = name;
    whole->rect = {{}, texture->getContentSize()};
    whole->texture = std::move(texture);
    return whole;
}

}  // namespace engine
