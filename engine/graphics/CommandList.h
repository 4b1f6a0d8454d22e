#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "engine/base/Object.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// A run of triangles of one material: one draw call. Its indices count from its first vertex.
struct DrawRun {
    Material material;
    /// Keeps the texture for as long as the run may still be sent.
    Ref<const Texture> texture;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    int quads = 0;
};

struct BeginClip {
    ClipOptions options;
};
struct EndClipShape {};
struct EndClip {};
struct Prepare {
    Ref<RenderTarget> target;
};

using Command = std::variant<DrawRun, BeginClip, EndClipShape, EndClip, Prepare>;

/// What a branch draws, recorded without a graphics context: the vertices and indices of all its runs and the commands
/// that use them, in order. Consecutive quads and triangles of one material join into one run.
class CommandList final : public Renderer {
public:
    CommandList();
    ~CommandList() override;

    void drawQuad(const Material& material, const Quad& quad) override;
    void drawTriangles(const Material& material, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices) override;
    void beginClip(ClipOptions options) override;
    void endClipShape() override;
    void endClip() override;
    void prepare(RenderTarget& target) override;

    /// Keeps the memory, so that a list refilled every frame allocates nothing.
    void clear();

    /// Lets nothing more join the runs recorded so far, which the device has carried out.
    void closeRuns() { closed_ = commands_.size(); }
    bool isEmpty() const { return commands_.empty(); }

    const std::vector<Command>& commands() const { return commands_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint16_t>& indices() const { return indices_; }

private:
    /// The run that the next triangles join: the last one, unless the material differs or it is full.
    DrawRun& runFor(const Material& material, std::size_t vertexCount);

    std::vector<Command> commands_;
    std::size_t closed_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
};

}  // namespace engine
