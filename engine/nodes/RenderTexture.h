#pragma once

#include "engine/graphics/Graphics.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that nodes can be painted into and that keeps what was painted; anchored at its centre, clear at first.
class RenderTexture : public Node {
public:
    static Ref<RenderTexture> create(Size size);

    void clear();

    /// Paints the branch as it looks now, as if it were a child. Needs no graphics context until it is drawn.
    void paint(Node& node);

    /// Needs the graphics context.
    Bitmap readPixels();
};

}  // namespace engine
