#pragma once

#include <cstdint>

#include "engine/graphics/CommandList.h"
#include "engine/graphics/Texture.h"

namespace engine {

class Node;

/// A texture that branches are painted into. What is painted is recorded at once and reaches the device when the
/// picture is next drawn or read. The record since the last clearing is kept, so that a lost context loses nothing.
class RenderTarget : public Object {
public:
    /// `size` in points; the picture has `pixelsPerPoint` pixels a point, and is clear at first.
    static Ref<RenderTarget> create(Size size, float pixelsPerPoint);
    /// Use `create`.
    RenderTarget(Size size, Ref<Texture> texture) : size_(size), texture_(std::move(texture)) {}
    ~RenderTarget() override;

    Size getSize() const { return size_; }
    const Texture& getTexture() const { return *texture_; }

    void clear();

    /// Records the branch as it looks now, in the target's own space: (0, 0) is its lower left corner.
    void paint(Node& node);

    /// Needs the graphics context. Top row first.
    Bitmap readPixels();

private:
    friend class GlDevice;

    /// True when the framebuffer is new in this context, and so holds nothing yet.
    bool makeFramebuffer();

    Size size_;
    Ref<Texture> texture_;
    CommandList record_;
    /// How many of the recorded commands the device has carried out.
    std::size_t painted_ = 0;
    bool cleared_ = false;
    bool painting_ = false;
    unsigned framebuffer_ = 0;
    unsigned stencil_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
