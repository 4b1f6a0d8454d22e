#pragma once

#include "engine/graphics/Graphics.h"
#include "engine/graphics/RenderTarget.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that nodes can be painted into and that keeps what was painted; anchored at its centre, clear at first.
/// It has as many pixels a point as the frame, so it is as sharp as what it shows.
class RenderTexture : public Node {
public:
    /// Null for a size that the device cannot hold.
    static Ref<RenderTexture> create(Size size);

    void clear();

    /// Paints the branch as it looks now, as if it were a child. Needs no graphics context until it is drawn.
    void paint(Node& node);

    /// Needs the graphics context. Top row first, with premultiplied alpha.
    Bitmap readPixels();

    /// Draws like the picture would with this blend function; by default the normal one.
    void setBlendFunction(BlendFunction blend) { blend_ = blend; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<RenderTarget> target_;
    BlendFunction blend_ = kBlendNormal;
};

}  // namespace engine
