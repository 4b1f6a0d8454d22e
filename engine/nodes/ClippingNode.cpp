#include "engine/nodes/ClippingNode.h"

#include <algorithm>

namespace engine {

Ref<ClippingNode> ClippingNode::create(Size size) {
    Ref<ClippingNode> node = make<ClippingNode>();
    node->setContentSize(size);
    return node;
}

Ref<ClippingNode> ClippingNode::createWithStencil(Ref<Node> stencil) {
    if (!stencil) return nullptr;
    Ref<ClippingNode> node = make<ClippingNode>();
    node->stencil_ = std::move(stencil);
    return node;
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::drawBranch(Renderer& renderer, const DrawState& state) {
    // A clip around nothing that shows would cost the device its stencil passes for nothing.
    if (std::ranges::none_of(getChildren(), &Node::isVisible)) return;
    renderer.beginClip(options_);
    // The shape's colour never shows; only where it covers counts.
    const DrawState shapeState{state.transform, kWhite, kOpaque};
    if (stencil_) {
        stencil_->visit(renderer, shapeState);
    } else {
        renderer.drawQuad({}, makeQuad(shapeState, Rect({}, getContentSize()), nullptr));
    }
    renderer.endClipShape();
    Node::drawBranch(renderer, state);
    renderer.endClip();
}

}  // namespace engine
