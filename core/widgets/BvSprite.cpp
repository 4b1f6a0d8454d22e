/*
 * Builds pictures and nine-slices with one optional child placed about their centre. Each factory
 * sets the picture first, and on a nine-slice its size too, because the child's position is worked
 * out once from the parent's size at that moment. The plain factories make the child from a frame
 * name, the Node ones take a ready node. Only a BvSprite made from a child frame name remembers
 * its child, through a weak handle that setBvSpriteDisplayFrame later reuses.
 */
#include "core/widgets/BvSprite.h"

#include "core/widgets/Tinting.h"

namespace morvo {
namespace {

/// Places the child `offset` from the centre of a parent of that size.
void addCentred(Node& parent, const Ref<Node>& child, Point offset) {
    // On a parent of 100 by 40, an offset of {10, -5} puts the child at {60, 15}. The position is
    // not worked out again, so a parent resized later leaves its child where it was.
    const Size size = parent.getContentSize();
    parent.addChild(child, offset + Point{size.width * 0.5f, size.height * 0.5f});
}

Ref<Sprite> childPicture(std::string_view frameName, Color color, Opacity opacity) {
    Ref<Sprite> child = Sprite::create(frameName);
    child->setColor(color);
    child->setOpacity(opacity);
    return child;
}

// A node that carries no colour is left untouched and is still added by the caller.
void giveLook(Node& node, Color color, Opacity opacity) {
    if (!carriesColor(node)) return;
    node.setColor(color);
    node.setOpacity(opacity);
}

}  // namespace

Ref<BvSprite> BvSprite::createWithSpriteFrameName(std::string_view frameName, std::string_view childFrameName,
                                                  Point offset, Color color, Opacity opacity) {
    Ref<BvSprite> sprite = make<BvSprite>();
    sprite->setPicture(frameName);
    if (!childFrameName.empty()) {
        const Ref<Sprite> child = childPicture(childFrameName, color, opacity);
        // The handle is weak: the local Ref keeps the child alive until addCentred hands it to the
        // parent.
        sprite->childSprite_ = child;
        addCentred(*sprite, child, offset);
    }
    return sprite;
}

Ref<BvSprite> BvSprite::createWithSpriteFrameName(std::string_view frameName, std::string_view childFrameName,
                                                  Point offset) {
    return createWithSpriteFrameName(frameName, childFrameName, offset, kWhite, kOpaque);
}

Ref<BvSprite> BvSprite::createWithSpriteFrameNameNode(std::string_view frameName, const Ref<Node>& node, Point offset,
                                                      Color color, Opacity opacity) {
    Ref<BvSprite> sprite = make<BvSprite>();
    sprite->setPicture(frameName);
    if (node) {
        giveLook(*node, color, opacity);
        addCentred(*sprite, node, offset);
    }
    return sprite;
}

// Does not go through the longer overload with white and opaque, since that would overwrite the
// node's own colour and opacity.
Ref<BvSprite> BvSprite::createWithSpriteFrameNameNode(std::string_view frameName, const Ref<Node>& node, Point offset) {
    Ref<BvSprite> sprite = make<BvSprite>();
    sprite->setPicture(frameName);
    if (node) addCentred(*sprite, node, offset);
    return sprite;
}

void BvSprite::setBvSpriteDisplayFrame(std::string_view frameName, float scale) {
    // An existing child changes only its scale and picture, so its offset, colour and opacity
    // stay. A node given to createWithSpriteFrameNameNode is not remembered in childSprite_, so
    // here a new picture would be added beside it.
    if (Sprite* child = childSprite_) {
        child->setScale(scale);
        child->setPicture(frameName);
        return;
    }
    const Ref<Sprite> child = Sprite::create(frameName);
    child->setScale(scale);
    childSprite_ = child;
    addCentred(*this, child, {});
}

Ref<BvScale9Sprite> BvScale9Sprite::createWithSpriteFrameName(std::string_view frameName,
                                                              std::string_view childFrameName, Point offset,
                                                              Color color, Opacity opacity, Size size) {
    Ref<BvScale9Sprite> frame = make<BvScale9Sprite>();
    frame->setPicture(frameName);
    // The size has to be set before addCentred reads it, or the child would be centred on a
    // different size.
    frame->setContentSize(size);
    if (!childFrameName.empty()) addCentred(*frame, childPicture(childFrameName, color, opacity), offset);
    return frame;
}

Ref<BvScale9Sprite> BvScale9Sprite::createWithSpriteFrameName(std::string_view frameName,
                                                              std::string_view childFrameName, Point offset,
                                                              Size size) {
    return createWithSpriteFrameName(frameName, childFrameName, offset, kWhite, kOpaque, size);
}

Ref<BvScale9Sprite> BvScale9Sprite::createWithSpriteFrameNameNode(std::string_view frameName, const Ref<Node>& node,
                                                                  Point offset, Color color, Opacity opacity,
                                                                  Size size) {
    Ref<BvScale9Sprite> frame = make<BvScale9Sprite>();
    frame->setPicture(frameName);
    frame->setContentSize(size);
    if (node) {
        giveLook(*node, color, opacity);
        addCentred(*frame, node, offset);
    }
    return frame;
}

Ref<BvScale9Sprite> BvScale9Sprite::createWithSpriteFrameNameNode(std::string_view frameName, const Ref<Node>& node,
                                                                  Point offset, Size size) {
    Ref<BvScale9Sprite> frame = make<BvScale9Sprite>();
    frame->setPicture(frameName);
    frame->setContentSize(size);
    if (node) addCentred(*frame, node, offset);
    return frame;
}

}  // namespace morvo
