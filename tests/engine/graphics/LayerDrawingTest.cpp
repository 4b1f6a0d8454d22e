/*
 * Renders layers and sprites and reads pixels back to check fills, gradients, cascading opacity
 * and colour, drawing order, blending and cropping. Each test places solid shapes at known points,
 * renders once or more, and compares single pixels chosen to lie inside or just outside an edge.
 * `pixelAt` takes points of the design, while `pixelOf` takes pixels of the frame, which matters
 * once the frame is scaled and cropped. The z tests share a fixture that stacks squares and
 * reports the top one.
 */
#include <climits>

#include "tests/support/GraphicsTest.h"

using namespace engine;
using namespace support;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

// Keeps the default anchor in the middle, so positions in these tests are centres, and half the
// size gives the edges.
Ref<Sprite> solid(Color color, Size size = {20, 20}) {
    Ref<Sprite> sprite = Sprite::createSolid(size);
    sprite->setColor(color);
    return sprite;
}

Pixel opaque(Color color) {
    return {color.r, color.g, color.b, 255};
}

using LayerDrawingTest = GraphicsTest;

TEST_F(LayerDrawingTest, ColourLayersFillTheirSizeOrTheDesignSize) {
    scene().addChild(ColorLayer::create(kBlue));
    // A layer's position is its lower left corner: this one spans 200 to 300 across, so x = 301 is
    // already outside.
    scene().addChild(ColorLayer::create(kRed, 128, {100, 50}), Point{200, 100});
    render();
    EXPECT_EQ(pixelAt({1, 1}), opaque(kBlue));
    EXPECT_EQ(pixelAt({511, 287}), opaque(kBlue));
    // An opacity of 128 puts 128 of red over what is left of the blue, 255 - 128 = 127.
    EXPECT_TRUE(pixelAt({250, 125}).isNear({128, 0, 127, 255})) << pixelAt({250, 125});
    EXPECT_EQ(pixelAt({301, 125}), opaque(kBlue));
}

TEST_F(LayerDrawingTest, GradientsRunFromTheFirstStopToTheSecondAlongTheirDirection) {
    const GradientLayer::Stop white{{255, 255, 255}}, black{{0, 0, 0}};
    // Without a direction the gradient runs from top to bottom.
    scene().addChild(GradientLayer::create(white, black, {100, 100}), Point{0, 0});
    scene().addChild(GradientLayer::create(white, black, {100, 100}, {1, 0}), Point{200, 0});
    scene().addChild(GradientLayer::create(white, black, {100, 100}, {1, 1}), Point{400, 0});
    render();
    // Top to bottom.
    EXPECT_GT(pixelAt({50, 99}).r, 250);
    EXPECT_LT(pixelAt({50, 1}).r, 5);
    EXPECT_TRUE(pixelAt({50, 50}).isNear({128, 128, 128, 255}, 3)) << pixelAt({50, 50});
    // Left to right.
    EXPECT_GT(pixelAt({201, 50}).r, 250);
    EXPECT_LT(pixelAt({299, 50}).r, 5);
    // Lower left to upper right: the other two corners meet in the middle.
    EXPECT_GT(pixelAt({401, 1}).r, 250);
    EXPECT_LT(pixelAt({499, 99}).r, 5);
    // The two remaining corners lie equally far along the diagonal, so they must have the same
    // shade.
    EXPECT_TRUE(pixelAt({401, 99}).isNear(pixelAt({499, 1}), 3));
}

TEST_F(LayerDrawingTest, OpacityAndColourReachTheChildrenOnlyWhenTheyCascade) {
    struct Case {
        bool cascadeOpacity{}, cascadeColor{};
        // The colour expected for both the child and the grandchild. White over black turns to 128
        // grey by the parent's opacity, to green by its colour, and to half green by both.
        Pixel child;
    } cases[] = {
        {false, false, {255, 255, 255, 255}},
        {true, false, {128, 128, 128, 255}},
        {false, true, {0, 255, 0, 255}},
        {true, true, {0, 128, 0, 255}},
    };
    // Each child stands beside its parent, over the black frame, and its own child beside it.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Node* parent = scene().addChild(solid(kGreen, {40, 40}), Point{30 + 120.0f * i, 100});
        parent->setOpacity(128);
        parent->setCascadeOpacity(cases[i].cascadeOpacity);
        parent->setCascadeColor(cases[i].cascadeColor);
        Node* child = parent->addChild(solid({255, 255, 255}), Point{60, 20});
        // The child always passes on what it receives, so the grandchild shows the parent's values
        // exactly when the child does.
        child->setCascadeOpacity(true);
        child->setCascadeColor(true);
        child->addChild(solid({255, 255, 255}, {4, 4}), Point{30, 10});
    }
    render();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Point centre{30 + 120.0f * i, 100};
        // The parent's lower left is 20 points from its centre, so the child at 60, 20 lies 40 to
        // the right of that centre. The grandchild, at 30, 10 in the 20 point child, lies 20
        // further.
        for (const Point offset : {Point{40, 0}, Point{60, 0}}) {
            EXPECT_TRUE(pixelAt(centre + offset).isNear(cases[i].child, 2))
                << "case " << i << " at " << offset.x << ": " << pixelAt(centre + offset);
        }
        // The parent itself is half a green over black, whatever cascades.
        EXPECT_TRUE(pixelAt(centre).isNear({0, 128, 0, 255}, 2)) << "case " << i;
    }
}

class ZOrderTest : public GraphicsTest {
protected:
    /// Stacks squares of distinct colours at one place in the given order of z; the result is the colour on top.
    Pixel topOf(Node& parent, std::initializer_list<int> zOrders) {
        std::uint8_t shade = 10;
        for (int z : zOrders) {
            // The n-th square has a red of 10 * n, so the colour on top tells which arrival won.
            parent.addChild(solid({shade, 0, 0}), Point{10, 10}, z)->setTag(shade);
            shade += 10;
        }
        render();
        // The squares are placed relative to the parent, so the point is converted before it is
        // read.
        return pixelAt(parent.convertToWorldSpace({10, 10}));
    }
};

TEST_F(ZOrderTest, ChildrenDrawByZOverTheWholeRangeAndTiesByArrival) {
    struct Case {
        std::initializer_list<int> zOrders;
        std::uint8_t topShade{};
    } cases[] = {
        {{INT_MAX, INT_MIN}, 10},        {{INT_MIN, INT_MAX}, 20}, {{0, 0, 0}, 30},
        {{5, INT_MAX, INT_MAX, -1}, 30}, {{-1, INT_MIN, -2}, 10},
    };
    for (const Case& c : cases) {
        Node* parent = scene().addChild(Node::create(), Point{100, 100});
        EXPECT_EQ(topOf(*parent, c.zOrders).r, c.topShade);
        // Cases use the same place, so each stack has to go before the next is drawn.
        parent->removeFromParent();
    }
}

TEST_F(ZOrderTest, NegativeZDrawsBehindTheParentAlsoInABatchNode) {
    const std::string picture = folder.write("package/sheet.png", encodePng(filledBitmap(16, 16, {0, 0, 255, 255})));
    SpriteBatchNode* batch = scene().addChild(SpriteBatchNode::create("sheet.png"));
    Sprite* parent = batch->addChild(Sprite::create("sheet.png"), Point{100, 100});
    // The point 8, 8 is the middle of the 16 point parent, so all three children are centred on it
    // at 100, 100.
    parent->addChild(solid(kRed), Point{8, 8}, -1);
    parent->addChild(solid(kGreen, {4, 4}), Point{8, 8}, 0);
    parent->addChild(solid(kGreen, {40, 40}), Point{8, 8}, INT_MIN);
    render();
    // The four points step outwards through the stack. Green covers 98 to 102, the parent 92 to
    // 108, red 90 to 110 and the large green 80 to 120, so each point sees a different square on
    // top.
    EXPECT_EQ(pixelAt({100, 100}), opaque(kGreen));
    EXPECT_EQ(pixelAt({95, 95}), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(pixelAt({91, 91}), opaque(kRed));
    EXPECT_EQ(pixelAt({85, 85}), opaque(kGreen));

    // Changing a child's z moves it.
    parent->getChildren().front()->setZOrder(1);
    render();
    EXPECT_EQ(pixelAt({100, 100}), opaque(kGreen));
    EXPECT_EQ(pixelAt({91, 91}), opaque(kGreen));
}

TEST_F(LayerDrawingTest, ABlendFunctionAppliesToItsSpriteAlone) {
    scene().addChild(ColorLayer::create({100, 0, 0}));
    scene().addChild(solid({100, 100, 0}), Point{50, 50})->setBlendFunction(kBlendAdditive);
    scene().addChild(solid({100, 100, 0}), Point{100, 50});
    Sprite* erasing = scene().addChild(solid({0, 0, 0}), Point{150, 50});
    erasing->setBlendFunction(kBlendErase);
    render();
    // Added to the background, red gives 100 + 100 = 200. The next sprite must replace it instead
    // and stay at 100, which shows that the blend does not carry over.
    EXPECT_EQ(pixelAt({50, 50}), (Pixel{200, 100, 0, 255}));
    EXPECT_EQ(pixelAt({100, 50}), (Pixel{100, 100, 0, 255}));
    EXPECT_EQ(pixelAt({150, 50}).r, 0);
    // The blend changes between neighbours, so the layer and the three sprites cannot share a
    // call.
    EXPECT_EQ(lastFrameStatistics().drawCalls, 4);
}

class CroppedFrameTest : public GraphicsTest {
protected:
    // A 4:3 frame is filled by the 512 x 288 design at 8 / 3 pixels a point, which crops it to 384 x 288 from x = 64.
    Size frameSize() const override { return {1024, 768}; }
};

TEST_F(CroppedFrameTest, TheFrameShowsTheVisibleRectangleOfTheDesign) {
    ASSERT_EQ(director().getVisibleRect(), Rect(64, 0, 384, 288));
    // Two points wide at the left and the right edge of what is visible, and at the bottom; the white one is cropped.
    scene().addChild(solid({255, 0, 0}, {2, 288}), Point{65, 144});
    // Covers 446 to 448, which is pixel 1018.67 to 1024; pixel 1017 therefore lies just outside.
    scene().addChild(solid({0, 0, 255}, {2, 288}), Point{447, 144});
    scene().addChild(solid({0, 255, 0}, {384, 2}), Point{256, 1});
    scene().addChild(solid({255, 255, 255}, {62, 288}), Point{32, 144});
    render();
    EXPECT_EQ(pixelOf(frame, 0, 300), opaque({255, 0, 0}));
    EXPECT_EQ(pixelOf(frame, 6, 300), kBlackPixel);
    EXPECT_EQ(pixelOf(frame, 1023, 300), opaque({0, 0, 255}));
    EXPECT_EQ(pixelOf(frame, 1017, 300), kBlackPixel);
    // Frame rows count from the top, so the strip at the bottom of the design is in the last rows,
    // from 762.67 on.
    EXPECT_EQ(pixelOf(frame, 500, 767), opaque({0, 255, 0}));
    EXPECT_EQ(pixelOf(frame, 500, 761), kBlackPixel);
}

}  // namespace
