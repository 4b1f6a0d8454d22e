/*
 * Puts an offscreen target into the scene as a node: clearing, painting and reading go straight to
 * the target, and draw shows its texture over the whole content size. Only create sets the target,
 * and it returns no node without one, so the methods use it without a null test.
 */
#include "engine/nodes/RenderTexture.h"

#include "engine/scene/Director.h"

namespace engine {

Ref<RenderTexture> RenderTexture::create(Size size) {
    Ref<RenderTarget> target = RenderTarget::create(size, director().getPixelsPerPoint());
    if (!target) return nullptr;
    Ref<RenderTexture> node = make<RenderTexture>();
    node->target_ = std::move(target);
    node->setAnchorPoint(anchor::Center);
    node->setContentSize(size);
    return node;
}

void RenderTexture::clear() {
    target_->clear();
}

void RenderTexture::paint(Node& node) {
    target_->paint(node);
}

Bitmap RenderTexture::readPixels() {
    return target_->readPixels();
}

void RenderTexture::draw(Renderer& renderer, const DrawState& state) {
    renderer.prepare(*target_);
    Quad quad = makeQuad(state, Rect({}, getContentSize()), &target_->getTexture());
    // The device keeps a target's rows bottom first.
    for (Vertex& corner : quad) corner.v = 1 - corner.v;
    renderer.drawQuad({&target_->getTexture(), blend_, getShaderProgram()}, quad);
}

}  // namespace engine
