#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/Renderer.h"
#include "engine/scene/Node.h"

namespace support {

/// A renderer that draws nothing and remembers what it was given, in order, so that a test can check the geometry of
/// a node without a graphics context.
class RecordingRenderer : public engine::Renderer {
public:
    struct DrawnQuad {
        engine::Material material;
        engine::Quad quad;
    };

    struct DrawnTriangles {
        engine::Material material;
        std::vector<engine::Vertex> vertices;
        std::vector<std::uint16_t> indices;

        /// The corners of triangle `index`.
        std::array<engine::Vertex, 3> triangle(std::size_t index) const {
            return {vertices[indices[3 * index]], vertices[indices[3 * index + 1]], vertices[indices[3 * index + 2]]};
        }
        std::size_t triangleCount() const { return indices.size() / 3; }
    };

    void drawQuad(const engine::Material& material, const engine::Quad& quad) override {
        quads.push_back({material, quad});
    }

    void drawTriangles(const engine::Material& material, std::span<const engine::Vertex> vertices,
                       std::span<const std::uint16_t> indices) override {
        triangles.push_back({material, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
    }

    /// Clips and render targets change nothing that is recorded.
    void beginClip(engine::ClipOptions) override {}
    void endClipShape() override {}
    void endClip() override {}
    void prepare(engine::RenderTarget&) override {}

    /// Forgets what was drawn, then draws the branch as the root of a scene would, in world points.
    void record(engine::Node& node) {
        quads.clear();
        triangles.clear();
        node.visit(*this, {});
    }

    std::vector<DrawnQuad> quads;
    std::vector<DrawnTriangles> triangles;
};

/// The upright rectangle that a quad covers.
inline engine::Rect bounds(const engine::Quad& quad) {
    float left = quad[0].position.x, right = left, bottom = quad[0].position.y, top = bottom;
    for (const engine::Vertex& corner : quad) {
        left = std::min(left, corner.position.x);
        right = std::max(right, corner.position.x);
        bottom = std::min(bottom, corner.position.y);
        top = std::max(top, corner.position.y);
    }
    return {left, bottom, right - left, top - bottom};
}

}  // namespace support
