/*
 * Checks progress nodes from two sides: the quads and triangles they hand to a recording renderer,
 * and the pixels of a rendered frame. The first fixture puts white pictures in the package, and
 * its helper places a node at kAt and sets its percentage before the test records or runs it. Bars
 * come out as one cropped quad and radial nodes as a triangle fan. Each recording replaces the one
 * before, which is why the checks can go on reading index 0.
 */
#include "engine/actions/Actions.h"
#include "engine/nodes/ProgressNode.h"
#include "tests/support/GraphicsTest.h"
#include "tests/support/RecordingRenderer.h"

using namespace engine;

namespace {

constexpr Point kAt{200, 100};

class ProgressNodeTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        writePicture("package/bar.png", 40, 20);
        writePicture("package/clock.png", 20, 20);
    }

    /// A white picture in the package.
    void writePicture(std::string_view path, int width, int height) {
        folder.write(path, support::encodePng(support::filledBitmap(width, height, {255, 255, 255, 255})));
    }

    // The picture is centred on kAt, so the 40 x 20 bar spans x 180 to 220 and y 90 to 110, and
    // the 20 x 20 clock spans 190 to 210 by 90 to 110.
    ProgressNode* add(std::string_view picture, ProgressNode::Direction direction, float percentage) {
        ProgressNode* progress = scene().addChild(ProgressNode::create(picture, direction), kAt);
        progress->setPercentage(percentage);
        return progress;
    }

    support::RecordingRenderer renderer;
};

TEST_F(ProgressNodeTest, ABarShowsItsShareOfThePicture) {
    using enum ProgressDirection;
    renderer.record(*add("bar.png", LeftToRight, 0));
    EXPECT_TRUE(renderer.quads.empty());

    renderer.record(*add("bar.png", LeftToRight, 25));
    ASSERT_EQ(renderer.quads.size(), 1u);
    // A quarter of 40 is 10, measured from the left edge at 200 - 20 = 180. The texture is cropped
    // by the same share, not squeezed into the narrower quad.
    EXPECT_EQ(support::bounds(renderer.quads[0].quad), Rect(180, 90, 10, 20));
    EXPECT_FLOAT_EQ(renderer.quads[0].quad[3].u, 0.25f);

    renderer.record(*add("bar.png", TopToBottom, 25));
    // Positions count y upwards but v counts down from the picture's top. The top quarter is 5
    // high and starts at 110 - 5 = 105, and its lower edge has v = 0.25.
    EXPECT_EQ(support::bounds(renderer.quads[0].quad), Rect(180, 105, 40, 5));
    EXPECT_FLOAT_EQ(renderer.quads[0].quad[0].v, 0.25f) << "the top quarter of the picture";

    renderer.record(*add("bar.png", RightToLeft, 100));
    EXPECT_EQ(support::bounds(renderer.quads[0].quad), Rect(180, 90, 40, 20));
    EXPECT_FLOAT_EQ(renderer.quads[0].quad[0].u, 0);
    EXPECT_FLOAT_EQ(renderer.quads[0].quad[3].u, 1);
}

TEST_F(ProgressNodeTest, ARadialOneDrawsTheSectorAsTriangles) {
    using enum ProgressDirection;
    renderer.record(*add("clock.png", Clockwise, 0));
    EXPECT_TRUE(renderer.triangles.empty());

    renderer.record(*add("clock.png", Clockwise, 25));
    ASSERT_EQ(renderer.triangles.size(), 1u);
    const auto& quarter = renderer.triangles[0];
    // A quarter's outline has four points: the centre, twelve o'clock, the corner and three
    // o'clock. A fan over n points has n - 2 triangles, here 2.
    ASSERT_EQ(quarter.triangleCount(), 2u);
    // The fan's last corner is three o'clock: the right edge's middle, in place and on the picture.
    const Vertex threeOClock = quarter.triangle(1)[2];
    EXPECT_NEAR(threeOClock.position.x, 210, 1e-4);
    EXPECT_NEAR(threeOClock.position.y, 100, 1e-4);
    EXPECT_NEAR(threeOClock.u, 1, 1e-6);
    EXPECT_NEAR(threeOClock.v, 0.5f, 1e-6);
    EXPECT_EQ(quarter.material.texture, textures().find("clock.png").get());

    renderer.record(*add("clock.png", Anticlockwise, 100));
    // The full turn passes all four corners and ends where it began, at twelve o'clock: seven
    // points with the centre, so 5 triangles.
    EXPECT_EQ(renderer.triangles[0].triangleCount(), 5u);
}

TEST_F(ProgressNodeTest, ProgressActionsRunThePercentageAndLandOnTheEnd) {
    ProgressNode* progress = add("bar.png", ProgressNode::Direction::LeftToRight, 20);
    progress->runAction(act::progressTo(1, 80));
    wait(0.5f);
    // Halfway from 20 to 80 is 50. The tolerance allows for time moving in whole frames, while the
    // end value below is checked exactly.
    EXPECT_NEAR(progress->getPercentage(), 50, 1);
    wait(0.5f);
    EXPECT_EQ(progress->getPercentage(), 80);

    progress->runAction(act::progressFromTo(0.5f, 100, 0));
    wait(support::kFrame);
    // The node stood at 80, so a value above 90 after one frame shows that the action starts from
    // its own 100.
    EXPECT_GT(progress->getPercentage(), 90);
    wait(0.5f);
    EXPECT_EQ(progress->getPercentage(), 0);

    // Elsewhere it does nothing.
    scene().runAction(act::progressTo(1, 50));
    wait(1);
}

TEST_F(ProgressNodeTest, KeepsThePercentageWithinRange) {
    // The picture does not exist, yet the node is created and keeps its percentage. The miss is
    // reported once, and 150 and -5 are clamped to 100 and 0.
    ProgressNode* progress = add("none.png", ProgressNode::Direction::Clockwise, 150);
    EXPECT_EQ(progress->getPercentage(), 100);
    progress->setPercentage(-5);
    EXPECT_EQ(progress->getPercentage(), 0);
    renderer.record(*progress);
    EXPECT_TRUE(renderer.triangles.empty());
    EXPECT_THAT(platform.missing, testing::ElementsAre("none.png"));
}

}  // namespace

namespace {

class ProgressPixelTest : public support::GraphicsTest {};

TEST_F(ProgressPixelTest, ASectorShowsOnlyItsShareOfTheClock) {
    folder.write("package/clock.png", support::encodePng(support::filledBitmap(40, 40, {255, 255, 255, 255})));
    ProgressNode* progress =
        scene().addChild(ProgressNode::create("clock.png", ProgressNode::Direction::Clockwise), kAt);
    progress->setPercentage(25);
    render();
    const support::Pixel white{255, 255, 255, 255};
    EXPECT_TRUE(pixelAt({210, 110}).isNear(white)) << pixelAt({210, 110});
    // The 40 x 40 clock reaches 20 points from its centre, so these samples, 10 off on both axes,
    // lie well inside the other three quadrants.
    for (const Point dark : {Point{190, 110}, Point{210, 90}, Point{190, 90}}) {
        EXPECT_TRUE(pixelAt(dark).isNear(support::kBlackPixel)) << pixelAt(dark);
    }
    progress->setPercentage(75);
    render();
    // Three quarters clockwise cover the upper right, lower right and lower left. The upper left
    // is the last to fill and stays dark.
    EXPECT_TRUE(pixelAt({190, 90}).isNear(white)) << pixelAt({190, 90});
    EXPECT_TRUE(pixelAt({190, 110}).isNear(support::kBlackPixel)) << pixelAt({190, 110});
}

}  // namespace
