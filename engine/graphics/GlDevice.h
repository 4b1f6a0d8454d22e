#pragma once

#include <array>
#include <cstddef>

#include "engine/graphics/CommandList.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/ShaderProgram.h"

namespace engine {

/// Carries out command lists in the current graphics context.
class GlDevice {
public:
    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    /// Clears the surface that is bound now, of `pixels`, and draws the list on it; the surface shows `world`.
    void drawFrame(const CommandList& list, Size pixels, Rect world);

    /// Carries out what was painted into the target since the last time.
    void update(RenderTarget& target);

    /// Reads the surface of the running frame, top row first.
    Bitmap readFrame() const;

    const FrameStatistics& statistics() const { return statistics_; }

private:
    /// The surfaces have 8 stencil bits, and each open clip takes one.
    static constexpr std::size_t kStencilBits = 8;

    struct Pass {
        unsigned framebuffer = 0;
        int width = 0;
        int height = 0;
        Rect world;
        /// The clips that are open, innermost last; those past the stencil's bits are counted but not carried out.
        std::array<ClipOptions, kStencilBits> clips{};
        std::size_t clipDepth = 0;
        bool drawingShape = false;
    };

    /// Brings up to date the targets that the commands from `first` on are going to draw.
    void updateTargetsIn(const CommandList& list, std::size_t first);
    void execute(const CommandList& list, std::size_t first);
    void bindPass();
    void makeBuffers();

    void draw(const DrawRun& run);
    void beginClip(ClipOptions options);
    void endClipShape();
    void endClip();
    void applyStencil() const;

    Pass pass_;
    Projection projection_;
    std::uint64_t projectionSerial_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    std::uint64_t generation_ = 0;
    Ref<Texture> white_;
    FrameStatistics statistics_;
};

GlDevice& glDevice();

}  // namespace engine
