#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside a shape. Clipping nodes nest.
class ClippingNode : public Node {
public:
    /// Clips to its own content rectangle.
    static Ref<ClippingNode> create(Size size);

    /// Clips to what the stencil draws, placed as if it were a child. Null for a null stencil.
    static Ref<ClippingNode> createWithStencil(Ref<Node> stencil);

    /// Null when it clips to its content rectangle.
    Node* getStencil() const { return stencil_; }

    /// Below 1, the stencil counts only where its alpha is above the threshold; at 1 its whole quads count.
    void setAlphaThreshold(float threshold) { options_.alphaThreshold = threshold; }

    /// Shows the children outside the shape instead.
    void setInverted(bool inverted) { options_.inverted = inverted; }

    /// The stencil's actions run while the node is on stage.
    void onEnter() override;
    void onExit() override;

protected:
    void drawBranch(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Node> stencil_;
    ClipOptions options_;
};

}  // namespace engine
