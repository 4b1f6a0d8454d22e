#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside a shape. Clipping nodes nest.
class ClippingNode : public Node {
public:
    /// Clips to its own content rectangle.
    static Ref<ClippingNode> create(Size size);

    /// Clips to what the stencil draws, placed as if it were a child.
    static Ref<ClippingNode> createWithStencil(Ref<Node> stencil);

    Node* getStencil() const;

    /// Below 1, the stencil counts only where its alpha is above the threshold; at 1 its whole quads count.
    void setAlphaThreshold(float threshold);

    /// Shows the children outside the shape instead.
    void setInverted(bool inverted);
};

}  // namespace engine
