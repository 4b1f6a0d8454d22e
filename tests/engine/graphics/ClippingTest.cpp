/*
 * Renders clipping nodes and reads the result back as a row of lit and dark points. Solid sprites
 * are placed inside nested, inverted or stencil-shaped clips, and `litAlongRow` draws the scene
 * and turns it into a string that shows at a glance where the clips let them through.
 */
#include "tests/support/GraphicsTest.h"

using namespace engine;
using namespace support;

namespace {

// Anchored at the lower left, so a sprite's position is its left edge and the expected strings can
// be read off directly.
Ref<Sprite> solid(Size size, Color color = {255, 255, 255}) {
    Ref<Sprite> sprite = Sprite::createSolid(size);
    sprite->setColor(color);
    sprite->setAnchorPoint(anchor::BottomLeft);
    return sprite;
}

class ClippingTest : public GraphicsTest {
protected:
    /// Whether the points along y = 50, from x = 5 in steps of 10, are lit.
    std::string litAlongRow() {
        render();
        std::string lit;
        for (float x = 5; x < 200; x += 10) lit += pixelAt({x, 50}) == kBlackPixel ? '.' : '#';
        return lit;
    }
};

TEST_F(ClippingTest, ClipsNestAndEachEndsWhereItsNodeDoes) {
    ClippingNode* outer = scene().addChild(ClippingNode::create({100, 100}), Point{0, 0});
    ClippingNode* inner = outer->addChild(ClippingNode::create({100, 100}), Point{50, 0});
    inner->addChild(solid({200, 100}), Point{-50, 0});
    // Drawn after the inner clip has ended, so only the outer one holds.
    outer->addChild(solid({20, 100}), Point{10, 0}, 1);
    // After both have ended.
    scene().addChild(solid({20, 100}), Point{170, 0});
    // The inner clip spans 50 to 150, but the outer one ends at 100, so only 50 to 100 of the wide
    // sprite remains.
    EXPECT_EQ(litAlongRow(), ".##..#####.......##.");
}

TEST_F(ClippingTest, AClipWhoseChildrenAreAllHiddenCostsNoDrawCall) {
    ClippingNode* clip = scene().addChild(ClippingNode::create({100, 100}));
    Sprite* hidden = clip->addChild(solid({100, 100}));
    hidden->setVisible(false);
    scene().addChild(solid({20, 100}), Point{150, 0});
    EXPECT_EQ(litAlongRow(), "...............##...");
    // The one call is for the sprite outside; neither the clip's shape nor its child is drawn.
    EXPECT_EQ(lastFrameStatistics().drawCalls, 1);

    hidden->setVisible(true);
    EXPECT_EQ(litAlongRow(), "##########.....##...");
    EXPECT_GT(lastFrameStatistics().drawCalls, 1);
}

TEST_F(ClippingTest, AnInvertedClipShowsWhatLiesOutsideItsShapeButInsideTheOuterOne) {
    ClippingNode* outer = scene().addChild(ClippingNode::create({150, 100}), Point{0, 0});
    ClippingNode* inverted = outer->addChild(ClippingNode::create({50, 100}), Point{50, 0});
    inverted->setInverted(true);
    // Spans -50 to 350 in the scene. The outer clip leaves 0 to 150, and the inverted shape cuts
    // 50 to 100 out of that.
    inverted->addChild(solid({400, 100}), Point{-100, 0});
    EXPECT_EQ(litAlongRow(), "#####.....#####.....");
}

TEST_F(ClippingTest, AStencilCountsOnlyWhereItsAlphaIsAboveTheThreshold) {
    // The left half of the stencil's picture is transparent.
    Bitmap picture = filledBitmap(40, 40, {255, 255, 255, 255});
    fillRect(picture, 0, 0, 20, 40, {255, 255, 255, 0});
    const Ref<Texture> texture = Texture::createFromPixels("mask", std::move(picture), 1);

    // The stencil spans 30 to 70. At a threshold of 1 its whole rectangle counts, whatever the
    // alpha; at 0.5 the transparent left half drops out and 50 to 70 remains.
    for (const float threshold : {1.0f, 0.5f}) {
        scene().removeAllChildren();
        Ref<Sprite> stencil = Sprite::createFromTexture(texture);
        stencil->setPosition({50, 50});
        ClippingNode* clip = scene().addChild(ClippingNode::createWithStencil(stencil));
        clip->setAlphaThreshold(threshold);
        clip->addChild(solid({200, 100}, {0, 255, 0}));
        EXPECT_EQ(litAlongRow(), threshold == 1 ? "...####............." : ".....##.............")
            << "threshold " << threshold;
    }
}

TEST_F(ClippingTest, TheStencilMovesWithTheClippingNodeAndRunsItsActions) {
    Ref<Sprite> stencil = solid({20, 100});
    ClippingNode* clip = scene().addChild(ClippingNode::createWithStencil(stencil), Point{40, 0});
    clip->addChild(solid({200, 100}), Point{-40, 0});
    EXPECT_EQ(litAlongRow(), "....##..............");

    // The stencil is no child in the scene's drawing, yet its actions must run: it moves from 40
    // to 100, while the clipped sprite stays put.
    stencil->runAction(act::moveBy(0.5f, {60, 0}));
    wait(1);
    EXPECT_EQ(litAlongRow(), "..........##........");
}

TEST_F(ClippingTest, DeeperClipsThanTheStencilHoldsStillDrawAndSaySo) {
    Node* parent = &scene();
    // Eight clips of 100 points, then one of 30 that the stencil has no bit for.
    for (int depth = 0; depth < 9; ++depth)
        parent = parent->addChild(ClippingNode::create({depth < 8 ? 100 : 30, 100}));
    parent->addChild(solid({200, 100}));
    // The ninth clip is left out rather than the drawing: had it held, only three points would be
    // lit.
    EXPECT_EQ(litAlongRow(), "##########..........");
    EXPECT_EQ(logLines.size(), 1u);
}

}  // namespace
