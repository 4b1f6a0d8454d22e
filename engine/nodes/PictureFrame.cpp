#include "engine/nodes/PictureFrame.h"

#include "engine/platform/Platform.h"
#include "engine/services/Files.h"

namespace engine {

Ref<SpriteFrame> findPicture(std::string_view name) {
    if (Ref<SpriteFrame> frame = findSpriteFrame(name)) return frame;
    if (Ref<Texture> texture = textures().load(name)) {
        Ref<SpriteFrame> whole = make<SpriteFrame>();
        whole->name = name;
        whole->rect = {{}, texture->getContentSize()};
        whole->texture = std::move(texture);
        return whole;
    }
    // A picture that is there but damaged has been logged already.
    if (!files().exists(name)) platform().noteMissing(name);
    return nullptr;
}

}  // namespace engine
