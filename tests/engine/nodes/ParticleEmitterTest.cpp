/*
 * Runs particle emitters on the test stage, moves time on with wait(), and checks how many
 * particles live and what they draw. Most tests start from one set of plain settings whose birth
 * rate makes every count easy to reckon, and change only what they are about. The last two load an
 * effect by path instead, with its picture, and cover what happens when either is missing or
 * damaged.
 */
#include "engine/nodes/ParticleEmitter.h"
#include "tests/support/GraphicsTest.h"
#include "tests/support/RecordingRenderer.h"

using namespace engine;

namespace {

// At most 12 particles of one second each make 12 births a second. The texture is named without a
// folder, and the tests expect it beside the list itself.
constexpr std::string_view kStarPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>texture</key><string>star.png</string>
  <key>maxParticles</key><real>12</real>
  <key>duration</key><real>-1</real>
  <key>life</key><real>1</real>
  <key>speed</key><real>60</real><key>speedVariance</key><real>20</real>
  <key>angle</key><real>90</real><key>angleVariance</key><real>45</real>
  <key>startSize</key><real>8</real><key>endSize</key><real>2</real>
  <key>startAlpha</key><real>1</real><key>startRed</key><real>1</real>
</dict></plist>)";

/// Ten a second, each living one second, born at the origin and standing still.
ParticleEmitterSettings steadySettings() {
    // The rate is 10 particles / 1 second of life. The duration of -1 keeps the emitter going
    // until it is stopped. What is not named here, such as speed and gravity, keeps its default.
    return {.texture = "star.png",
            .maxParticles = 10,
            .duration = -1,
            .life = {1, 0},
            .startSize = {4, 0},
            .endSize = {4, 0},
            .startColor = {1, 1, 1, 1},
            .endColor = {1, 1, 1, 1}};
}

class ParticleEmitterTest : public support::EngineTest {
protected:
    /// A white picture in the package.
    void writePicture(std::string_view path, int width, int height) {
        folder.write(path, support::encodePng(support::filledBitmap(width, height, {255, 255, 255, 255})));
    }

    ParticleEmitter* addEmitter(ParticleEmitterSettings settings) {
        // No picture is passed. The particles are still counted and drawn as quads, which is all
        // these tests look at.
        return scene().addChild(ParticleEmitter::create(std::move(settings), nullptr), Point{100, 100});
    }

    // Returns a copy, so a result stays valid when the renderer records again.
    std::vector<support::RecordingRenderer::DrawnQuad> drawn(ParticleEmitter& emitter) {
        renderer.record(emitter);
        return renderer.quads;
    }

    support::RecordingRenderer renderer;
};

TEST_F(ParticleEmitterTest, GivesBirthAtTheRateThatKeepsTheMostAlive) {
    ParticleEmitter* emitter = addEmitter(steadySettings());
    wait(0.5f);
    // Half a second at 10 a second.
    EXPECT_EQ(emitter->getParticleCount(), 5);
    wait(0.5f);
    EXPECT_EQ(emitter->getParticleCount(), 10);
    // The first die as the next are born, and no more than the most are ever alive.
    wait(2);
    EXPECT_EQ(emitter->getParticleCount(), 10);
}

TEST_F(ParticleEmitterTest, StopsAfterItsDurationAndParticlesLiveOutTheirLife) {
    ParticleEmitterSettings settings = steadySettings();
    // 0.3 seconds at 10 a second give 3 births, and a life of 1 with a variance of 0.5 lasts from
    // 0.5 to 1.5 seconds.
    settings.duration = 0.3f;
    settings.life = {1, 0.5f};
    ParticleEmitter* emitter = addEmitter(settings);
    wait(0.5f);
    EXPECT_FALSE(emitter->isEmitting());
    EXPECT_EQ(emitter->getParticleCount(), 3);
    // 0.7 seconds have now passed. The last particle, born at about 0.3, lives until 0.8 at the
    // least.
    wait(0.2f);
    EXPECT_GT(emitter->getParticleCount(), 0) << "none lives shorter than half a second";
    // At 1.9 seconds even the longest life is over, as 0.3 + 1.5 = 1.8.
    wait(1.2f);
    EXPECT_EQ(emitter->getParticleCount(), 0) << "none lives longer than one and a half";

    // A restart begins the duration anew. The 0.2 seconds that follow lie within it and bring 2
    // births.
    emitter->restart();
    wait(0.2f);
    EXPECT_EQ(emitter->getParticleCount(), 2);
}

TEST_F(ParticleEmitterTest, EmitsNothingBeforeItIsOnStage) {
    const Ref<ParticleEmitter> emitter = ParticleEmitter::create(steadySettings(), nullptr);
    // The second spent off the stage is not made up for later: the count after joining comes from
    // the 0.2 seconds alone.
    wait(1);
    EXPECT_EQ(emitter->getParticleCount(), 0);
    scene().addChild(emitter);
    wait(0.2f);
    EXPECT_EQ(emitter->getParticleCount(), 2);
}

TEST_F(ParticleEmitterTest, RemovesItselfOnceStoppedAndEmpty) {
    ParticleEmitter* emitter = addEmitter(steadySettings());
    emitter->setRemovesWhenFinished(true);
    wait(0.5f);
    emitter->stopEmitting();
    // The last was born at half a second and lives one.
    wait(0.9f);
    // At 1.4 seconds the last particle is still alive and holds the emitter on the stage; at 1.6
    // it is gone. The check asks the scene and not the pointer, because the emitter may no longer
    // exist by then.
    EXPECT_EQ(scene().getChildren().size(), 1u);
    wait(0.2f);
    EXPECT_TRUE(scene().getChildren().empty());
}

TEST_F(ParticleEmitterTest, MovesAgesAndTintsItsParticles) {
    ParticleEmitterSettings settings = steadySettings();
    // One particle with one second of life means one birth a second, so a single quad is there to
    // measure.
    settings.maxParticles = 1;
    settings.angle = {90, 0};
    settings.speed = {60, 0};
    settings.gravityX = 30;
    settings.endSize = {8, 0};
    settings.endColor = {0, 0, 1, 0};
    ParticleEmitter* emitter = addEmitter(settings);
    // Born at the end of the first second, then half its life.
    wait(1.5f);

    const auto quads = drawn(*emitter);
    ASSERT_EQ(quads.size(), 1u);
    // Half its life: 30 points up and, from the pull, 30 / 2 * 0.5^2 to the right, 6 points wide, half faded.
    const Rect box = support::bounds(quads[0].quad);
    EXPECT_NEAR(box.center().x, 100 + 3.75f, 0.3f);
    EXPECT_NEAR(box.center().y, 100 + 30, 0.6f);
    EXPECT_NEAR(box.size.width, 6, 0.1f);
    // Alpha is halfway from 1 to 0, about 128 of 255. Red is halfway as well and then multiplied
    // by that alpha, 0.5 * 0.5 = 0.25, or about 64.
    const VertexColor color = quads[0].quad[0].color;
    EXPECT_NEAR(color.a, 128, 2);
    EXPECT_NEAR(color.r, 64, 2) << "colours are multiplied by alpha";
    EXPECT_EQ(quads[0].material.blend, kBlendNormal);
}

TEST_F(ParticleEmitterTest, RepeatsExactlyUnderTheSameSeed) {
    ParticleEmitterSettings settings = steadySettings();
    settings.x = {0, 20};
    settings.speed = {50, 25};
    // A variance of 180 around 0 takes in every direction.
    settings.angle = {0, 180};
    settings.startSpin = {0, 90};
    const auto run = [&] {
        // The seed is set before the emitter exists, so both runs draw the same random numbers
        // from the first birth on.
        seedRandom(42);
        ParticleEmitter* emitter = addEmitter(settings);
        wait(0.75f);
        const auto quads = drawn(*emitter);
        // The second run must begin without the first one's emitter, which would go on drawing
        // random numbers of its own.
        emitter->removeFromParent();
        std::vector<Point> corners;
        for (const auto& drawnQuad : quads) {
            for (const Vertex& vertex : drawnQuad.quad) corners.push_back(vertex.position);
        }
        return corners;
    };
    const std::vector<Point> first = run();
    // 0.75 seconds at 10 a second complete 7 births, with four corners each.
    EXPECT_EQ(first.size(), 4u * 7);
    EXPECT_EQ(run(), first);
}

TEST_F(ParticleEmitterTest, LoadsAnEffectAndItsPictureFromThePackage) {
    folder.write("package/lobby/dailyStar.plist", kStarPlist);
    writePicture("package/lobby/star.png", 4, 4);
    const Ref<ParticleEmitter> emitter = ParticleEmitter::create("lobby/dailyStar.plist");
    ASSERT_TRUE(emitter);
    EXPECT_EQ(emitter->getSettings().maxParticles, 12);
    scene().addChild(emitter);
    wait(0.5f);
    const auto quads = drawn(*emitter);
    // 12 births a second for half a second.
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_EQ(quads[0].material.texture, textures().find("lobby/star.png").get());
}

TEST_F(ParticleEmitterTest, AMissingOrDamagedEffectGivesNullAndOneLine) {
    // The two failures are told in different places: a file that is not there goes to the
    // platform's list of missing ones, a damaged one to the log. The matchers allow exactly one
    // entry for each.
    EXPECT_FALSE(ParticleEmitter::create("lobby/none.plist"));
    EXPECT_THAT(platform.missing, testing::ElementsAre("lobby/none.plist"));

    folder.write("package/lobby/broken.plist", "<plist><dict><key>texture</key>");
    EXPECT_FALSE(ParticleEmitter::create("lobby/broken.plist"));
    EXPECT_THAT(logLines, testing::ElementsAre(testing::HasSubstr("lobby/broken.plist")));

    // Only the list is written this time. An effect without its picture is refused as well, and
    // the picture is reported under its full path in the package.
    folder.write("package/lobby/lonely.plist", kStarPlist);
    EXPECT_FALSE(ParticleEmitter::create("lobby/lonely.plist"));
    EXPECT_THAT(platform.missing, testing::ElementsAre("lobby/none.plist", "lobby/star.png"));
}

}  // namespace
