/*
 * Times one frame of a particle emitter on the CPU: a step of its simulation, then a visit that
 * hands its quads to a renderer which draws nothing. The engine is started first, and the emitter
 * is run up before the timed loop begins. Each timed pass then carries on from the state that the
 * last one left.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/graphics/Renderer.h"
#include "engine/platform/Runtime.h"

using namespace engine;

namespace {

constexpr int kParticles = 1000;
constexpr float kFrame = 1.0f / 60;

/// Takes the quads and only counts them, so that what is measured is the emitter's own work.
class CountingRenderer : public Renderer {
public:
    // Passing the quad to DoNotOptimize keeps the compiler from dropping the work of computing it,
    // since nothing else here reads it.
    void drawQuad(const Material&, const Quad& quad) override {
        ++quads;
        benchmark::DoNotOptimize(quad);
    }
    // Triangles and clip calls are accepted and discarded, so they add no more than the call
    // itself.
    void drawTriangles(const Material&, std::span<const Vertex>, std::span<const std::uint16_t>) override {}
    void beginClip(ClipOptions) override {}
    void endClipShape() override {}
    void endClip() override {}
    void prepare(RenderTarget&) override {}

    int quads = 0;
};

/// A full emitter, all its particles spinning, shrinking and fading, moved and drawn once a frame.
void stepFullEmitter(benchmark::State& state) {
    Platform host;
    runtime::start(host, {.frameSize = {1280, 720}, .audible = false}, std::make_unique<Application>());
    {
        // The inner block releases this reference and destroys the renderer before runtime::stop
        // runs.
        const Ref<ParticleEmitter> emitter = ParticleEmitter::create({.texture = "star.png",
                                                                      .maxParticles = kParticles,
                                                                      .duration = -1,
                                                                      .life = {2, 0.5f},
                                                                      .angle = {90, 40},
                                                                      .speed = {80, 30},
                                                                      .gravityY = -40,
                                                                      .startSize = {8, 2},
                                                                      .endSize = {2, 1},
                                                                      .startSpin = {0, 90},
                                                                      .endSpin = {360, 90},
                                                                      .startColor = {1, 0.8f, 0.2f, 1},
                                                                      .endColor = {1, 0.2f, 0, 0}},
                                                                     nullptr);
        // 240 steps of 1/60 s make four simulated seconds, kept outside the timing so that the
        // start-up phase isn't measured.
        for (int frame = 0; frame < 240; ++frame) emitter->update(kFrame);

        CountingRenderer renderer;
        for (auto _ : state) {
            emitter->update(kFrame);
            emitter->visit(renderer, {});
        }
        // Read once after the loop, so it reports the count at the last frame, not an average.
        state.counters["particles"] = emitter->getParticleCount();
    }
    runtime::stop();
}
BENCHMARK(stepFullEmitter)->Unit(benchmark::kMicrosecond);

}  // namespace
