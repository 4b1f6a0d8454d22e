#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/graphics/Frame.h"
#include "engine/platform/Runtime.h"

using namespace engine;

namespace {

constexpr int kSprites = 2000;
constexpr int kFramesOnThePage = 16;
constexpr int kFrameSide = 32;
constexpr float kFrame = 1.0f / 60;

/// One sheet page of 4 x 4 frames, each a frame of its own.
std::vector<Ref<SpriteFrame>> makeSheet() {
    constexpr int kPageSide = 4 * kFrameSide;
    const Ref<Texture> page = Texture::createFromPixels(
        "bench sheet", {kPageSide, kPageSide, std::vector<std::uint8_t>(std::size_t{kPageSide} * kPageSide * 4, 255)},
        1);
    std::vector<Ref<SpriteFrame>> frames;
    for (int i = 0; i < kFramesOnThePage; ++i) {
        Ref<SpriteFrame> frame = make<SpriteFrame>();
        frame->name = fmt::format("frame{}.png", i);
        frame->texture = page;
        const int column = i % 4;
        const int row = i / 4;
        frame->rect = {static_cast<float>(column * kFrameSide), static_cast<float>(row * kFrameSide), kFrameSide,
                       kFrameSide};
        frames.push_back(std::move(frame));
    }
    return frames;
}

/// Each sprite drifts to and fro and turns, for ever, with its own timing.
void populate(Scene& scene, const std::vector<Ref<SpriteFrame>>& frames) {
    seedRandom(7);
    const Size visible = visibleSize();
    for (int i = 0; i < kSprites; ++i) {
        Ref<Sprite> sprite = make<Sprite>();
        sprite->setSpriteFrame(frames[i % frames.size()]);
        sprite->setPosition({randomReal(0, visible.width), randomReal(0, visible.height)});
        const float seconds = randomReal(0.5f, 2.0f);
        const Point drift{randomReal(-40, 40), randomReal(-40, 40)};
        sprite->runAction(act::forever(act::sequence({act::moveBy(seconds, drift), act::moveBy(seconds, -drift)})));
        sprite->runAction(act::forever(act::rotateBy(seconds, 360)));
        scene.addChild(sprite);
    }
}

/// A running engine with 2,000 moving sprites of one sheet on the stage.
class SpriteStage {
public:
    SpriteStage() {
        runtime::start(host_, {.frameSize = {1280, 720}, .audible = false}, std::make_unique<Application>());
        director().setDesignSize({512, 288});
        director().replaceScene(Scene::create());
        runtime::step(0);
        frames_ = makeSheet();
        populate(*director().getRunningScene(), frames_);
        for (int frame = 0; frame < 60; ++frame) runtime::step(kFrame);
    }

    ~SpriteStage() {
        frames_.clear();
        runtime::stop();
    }

private:
    Platform host_;
    std::vector<Ref<SpriteFrame>> frames_;
};

void countBatch(benchmark::State& state, const CommandList& batch) {
    const std::size_t sprites = batch.vertices().size() / 4;  // four vertices a sprite
    state.counters["sprites"] = static_cast<double>(sprites);
    state.counters["drawCalls"] = static_cast<double>(batch.commands().size());
}

/// The CPU's share of a frame: the sprites' actions, then the batch that goes to the device in one draw call.
void moveAndBatchSprites(benchmark::State& state) {
    const SpriteStage stage;
    CommandList batch;
    for (auto _ : state) {
        runtime::step(kFrame);
        recordFrame(batch);
        benchmark::DoNotOptimize(batch.vertices().data());
    }
    countBatch(state, batch);
}
BENCHMARK(moveAndBatchSprites)->Unit(benchmark::kMicrosecond);

/// The batch alone.
void batchSprites(benchmark::State& state) {
    const SpriteStage stage;
    CommandList batch;
    for (auto _ : state) {
        recordFrame(batch);
        benchmark::DoNotOptimize(batch.vertices().data());
    }
    countBatch(state, batch);
}
BENCHMARK(batchSprites)->Unit(benchmark::kMicrosecond);

}  // namespace
