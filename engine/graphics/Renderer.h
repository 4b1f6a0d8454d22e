#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/graphics/Blend.h"

namespace engine {

class Texture;
class ShaderProgram;
class RenderTarget;
struct DrawState;

/// A colour with its alpha multiplied in, as the device blends it.
struct VertexColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const VertexColor&) const = default;
};

/// The colour that a node's content is tinted with.
constexpr VertexColor premultiply(Color color, Opacity opacity) {
    return {modulate(color.r, opacity), modulate(color.g, opacity), modulate(color.b, opacity), opacity};
}

/// A corner of what is drawn: in world points, with its tint and its place on the texture (0 to 1, top row at v = 0).
struct Vertex {
    Point position;
    VertexColor color;
    float u = 0;
    float v = 0;
};

/// How triangles are drawn. Without a texture they are filled with their vertex colours; without a program the
/// standard one draws them.
struct Material {
    const Texture* texture = nullptr;
    BlendFunction blend = kBlendNormal;
    ShaderProgram* program = nullptr;

    constexpr bool operator==(const Material&) const = default;
};

/// Corners in the order lower left, lower right, upper left, upper right.
using Quad = std::array<Vertex, 4>;

/// The quad that shows `textureRect` of a texture (in points from its upper left corner) over `local`, a rectangle in
/// the node's own space, placed and tinted by `state`. An empty `textureRect` spans the whole texture.
Quad makeQuad(const DrawState& state, Rect local, const Texture* texture, Rect textureRect = {});

/// How a clip treats the shape that `beginClip` and `endClipShape` enclose.
struct ClipOptions {
    /// Below 1, only the shape's pixels whose alpha is above it count; at 1 its whole triangles count.
    float alphaThreshold = 1;
    /// Shows what follows outside the shape instead of inside.
    bool inverted = false;
};

/// Collects what the nodes draw, and sends each run of one material to the device in a single call.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void drawQuad(const Material& material, const Quad& quad) = 0;

    /// Indices count from the first of `vertices`.
    virtual void drawTriangles(const Material& material, std::span<const Vertex> vertices,
                               std::span<const std::uint16_t> indices) = 0;

    /// What is drawn between `beginClip` and `endClipShape` is not shown: it is the shape that clips what is drawn from
    /// then on until the matching `endClip`. Clips nest, each inside the one around it.
    virtual void beginClip(ClipOptions options) = 0;
    virtual void endClipShape() = 0;
    virtual void endClip() = 0;

    /// Brings a render target's picture up to date with what was painted into it, before it is drawn.
    virtual void prepare(RenderTarget& target) = 0;
};

}  // namespace engine
