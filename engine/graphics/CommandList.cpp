/*
 * Records drawing as commands that point into two shared arrays, one of vertices and one of
 * indices. Both drawing functions get a run from `runFor`, append their data at the ends of the
 * arrays and then raise the run's counts. Only the last command can grow, because its data must
 * stay contiguous.
 */
#include "engine/graphics/CommandList.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/graphics/RenderTarget.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

// A run is drawn with 16-bit indices, which reach this many vertices.
constexpr std::size_t kMaxRunVertices = std::numeric_limits<std::uint16_t>::max() + std::size_t{1};

// Two triangles over the corners lower left, lower right, upper left, upper right.
constexpr std::array<std::uint16_t, 6> kQuadIndices{0, 1, 2, 2, 1, 3};

}  // namespace

CommandList::CommandList() = default;
CommandList::~CommandList() = default;

DrawRun& CommandList::runFor(const Material& material, std::size_t vertexCount) {
    // A clip or prepare command in between ends a run, as does `closeRuns`, so later triangles
    // cannot slip in ahead of it.
    auto* last = commands_.size() > closed_ ? std::get_if<DrawRun>(&commands_.back()) : nullptr;
    // A run of 65532 vertices still takes a quad, whose last index is 65535; the next quad opens a
    // new run.
    if (!last || last->material != material || last->vertexCount + vertexCount > kMaxRunVertices) {
        last = &std::get<DrawRun>(commands_.emplace_back(DrawRun{
            .material = material,
            .texture = material.texture,
            .firstVertex = static_cast<std::uint32_t>(vertices_.size()),
            .firstIndex = static_cast<std::uint32_t>(indices_.size()),
        }));
    }
    return *last;
}

void CommandList::drawQuad(const Material& material, const Quad& quad) {
    DrawRun& run = runFor(material, quad.size());
    // Uses the vertex count from before this quad, so it must run before the count is raised: the
    // second quad of a run gets 4, 5, 6, 6, 5, 7.
    for (const std::uint16_t index : kQuadIndices)
        indices_.push_back(static_cast<std::uint16_t>(run.vertexCount + index));
    vertices_.insert(vertices_.end(), quad.begin(), quad.end());
    run.vertexCount += quad.size();
    run.indexCount += kQuadIndices.size();
    ++run.quads;
}

void CommandList::drawTriangles(const Material& material, std::span<const Vertex> vertices,
                                std::span<const std::uint16_t> indices) {
    // Checked before anything is recorded, so a refused shape leaves the list unchanged, and one
    // that passes fits into a fresh run.
    const bool fits = vertices.size() <= kMaxRunVertices && indices.size() % 3 == 0 &&
                      std::ranges::all_of(indices, [&](std::uint16_t index) { return index < vertices.size(); });
    if (!fits) {
        logWarning("skipped a shape of {} vertices and {} indices that do not form triangles", vertices.size(),
                   indices.size());
        return;
    }
    DrawRun& run = runFor(material, vertices.size());
    for (const std::uint16_t index : indices) indices_.push_back(static_cast<std::uint16_t>(run.vertexCount + index));
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    run.vertexCount += vertices.size();
    run.indexCount += indices.size();
}

void CommandList::beginClip(ClipOptions options) {
    commands_.emplace_back(BeginClip{options});
}

void CommandList::endClipShape() {
    commands_.emplace_back(EndClipShape{});
}

void CommandList::endClip() {
    commands_.emplace_back(EndClip{});
}

void CommandList::prepare(RenderTarget& target) {
    // The command shares ownership of the target until the list is cleared.
    commands_.emplace_back(Prepare{&target});
}

void CommandList::clear() {
    commands_.clear();
    // This is a position in `commands_`; a stale one would keep the runs of the refilled list from
    // joining.
    closed_ = 0;
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
