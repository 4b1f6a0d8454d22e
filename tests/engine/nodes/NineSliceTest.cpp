/*
 * Draws nine-slice nodes in two ways. The first fixture records the quads a node hands to the
 * renderer and checks their places, texture coordinates and number; the second renders a coloured
 * panel and reads pixels back. Both write their pictures into the package folder as PNG files
 * before a node asks for them by name.
 */
#include "engine/nodes/NineSlice.h"
#include "tests/support/GraphicsTest.h"
#include "tests/support/RecordingRenderer.h"

using namespace engine;

namespace {

// The node's middle lies here, so a size of 100 x 50 covers 150 to 250 across and 75 to 125 up.
constexpr Point kAt{200, 100};

class NineSliceTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        writePicture("package/panel.png", 30, 30);
    }

    /// A white picture in the package.
    void writePicture(std::string_view path, int width, int height) {
        folder.write(path, support::encodePng(support::filledBitmap(width, height, {255, 255, 255, 255})));
    }

    // The result refers to the renderer's own list, which the next recording replaces. Read it
    // before drawing again.
    const std::vector<support::RecordingRenderer::DrawnQuad>& drawn(Node& node) {
        renderer.record(node);
        return renderer.quads;
    }

    support::RecordingRenderer renderer;
};

// The smallest box around all the quads. It starts from the first one, so the list must not be
// empty.
Rect unite(const std::vector<support::RecordingRenderer::DrawnQuad>& quads) {
    Rect all = support::bounds(quads.front().quad);
    for (const auto& drawn : quads) {
        const Rect box = support::bounds(drawn.quad);
        const float left = std::min(all.left(), box.left()), bottom = std::min(all.bottom(), box.bottom());
        all = {left, bottom, std::max(all.right(), box.right()) - left, std::max(all.top(), box.top()) - bottom};
    }
    return all;
}

TEST_F(NineSliceTest, DrawsItsPartsAsQuadsOfThePicture) {
    NineSlice* slice = scene().addChild(NineSlice::create("panel.png", {100, 50}, {10, 10, 10, 10}), kAt);
    const auto& quads = drawn(*slice);
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_EQ(quads[0].material.texture, textures().find("panel.png").get());
    EXPECT_EQ(support::bounds(quads[0].quad), Rect(150, 75, 10, 10));
    EXPECT_EQ(support::bounds(quads[4].quad), Rect(160, 85, 80, 30));
    EXPECT_EQ(support::bounds(quads[8].quad), Rect(240, 115, 10, 10));
    // The lower left corner shows the picture's lower left third; rows count from the top.
    EXPECT_FLOAT_EQ(quads[0].quad[0].u, 0);
    EXPECT_FLOAT_EQ(quads[0].quad[0].v, 1);
    // Vertex 0 is the lower left of a quad and vertex 3 the upper right. The corner is 10 of 30
    // points, so u ends at 1/3 and v, counted from the top, at 20/30.
    EXPECT_FLOAT_EQ(quads[0].quad[3].u, 1.0f / 3);
    EXPECT_FLOAT_EQ(quads[0].quad[3].v, 2.0f / 3);
}

TEST_F(NineSliceTest, TakesANewSizeInEveryFrameDownToSixBySix) {
    NineSlice* slice = scene().addChild(NineSlice::create("panel.png", {}, {10, 10, 10, 10}), kAt);
    struct Case {
        Size size;
        std::size_t parts{};
    };
    // A side shorter than the 20 points of two corners loses its middle part. 300 x 12 has three
    // columns and two rows, 6 x 80 two columns and three rows, and 6 x 6 only the four corners.
    for (const Case& test : {Case{{30, 30}, 9}, Case{{300, 12}, 6}, Case{{6, 6}, 4}, Case{{6, 80}, 6}}) {
        slice->setContentSize(test.size);
        const auto& quads = drawn(*slice);
        ASSERT_EQ(quads.size(), test.parts) << test.size.width << " x " << test.size.height;
        // However many parts there are, together they must fill the size that was asked for.
        EXPECT_EQ(unite(quads), Rect::around(kAt, test.size));
    }
}

TEST_F(NineSliceTest, StretchesTheMiddleThirdByDefault) {
    // With neither size nor insets given, the node takes the picture's size and a third of each
    // side as its corners, here 10 x 10.
    const Ref<NineSlice> slice = NineSlice::create("panel.png");
    EXPECT_EQ(slice->getContentSize(), Size(30, 30));
    slice->setContentSize({60, 90});
    const auto& quads = drawn(*slice);
    ASSERT_EQ(quads.size(), 9u);
    EXPECT_EQ(support::bounds(quads[0].quad).size, Size(10, 10));

    writePicture("package/wide.png", 90, 30);
    // The size set above stays, while the corners are worked out anew from the 90 x 30 picture as
    // 30 x 10. Two of them fill the width of 60 exactly.
    slice->setPicture("wide.png");
    EXPECT_EQ(slice->getContentSize(), Size(60, 90));
    EXPECT_EQ(support::bounds(drawn(*slice)[0].quad).size, Size(30, 10));
}

TEST_F(NineSliceTest, ShowsAFrameOfASheet) {
    folder.write("package/ui.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>pages</key><array><dict>
  <key>texture</key><string>ui.png</string>
  <key>frames</key><dict><key>bubble.png</key><string>32 0 12 12</string></dict>
</dict></array></dict></plist>)");
    writePicture("package/ui.png", 64, 32);
    // The sheet is loaded before the slice is created, because bubble.png exists only as a frame
    // in it and not as a file.
    const SpriteSheet sheet("ui.plist");

    // The insets count from the frame's edges, not the page's: 4 points in from 32 on a page 64
    // wide is u = 36 / 64.
    const Ref<NineSlice> slice = NineSlice::create("bubble.png", {40, 40}, {4, 4, 4, 4});
    const auto& quads = drawn(*slice);
    ASSERT_EQ(quads.size(), 9u);
    // The upper left corner of the frame, 4 of its 12 points.
    EXPECT_FLOAT_EQ(quads[6].quad[2].u, 32.0f / 64);
    EXPECT_FLOAT_EQ(quads[6].quad[2].v, 0);
    EXPECT_FLOAT_EQ(quads[6].quad[3].u, 36.0f / 64);
}

TEST_F(NineSliceTest, AMissingPictureIsReportedAndDrawsNothing) {
    // A missing picture still gives a node with its name and size, so callers can place it as
    // usual. It draws no quads, and the name is reported once.
    const Ref<NineSlice> slice = NineSlice::create("none.png", {40, 20});
    ASSERT_TRUE(slice);
    EXPECT_EQ(slice->getName(), "none.png");
    EXPECT_EQ(slice->getContentSize(), Size(40, 20));
    EXPECT_TRUE(drawn(*slice).empty());
    EXPECT_THAT(platform.missing, testing::ElementsAre("none.png"));
}

}  // namespace

namespace {

constexpr support::Pixel kCorner{255, 0, 0, 255};
constexpr support::Pixel kEdge{0, 255, 0, 255};
constexpr support::Pixel kMiddle{0, 0, 255, 255};

/// Draws a 30 x 30 panel with red corners, green edges and a blue middle, each a third of a side.
class NineSlicePixelTest : public support::GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        // The whole panel starts out green. The corners and the middle are painted over it, and
        // what stays green is the edges.
        engine::Bitmap panel = support::filledBitmap(30, 30, kEdge);
        for (const int x : {0, 20}) {
            for (const int y : {0, 20}) support::fillRect(panel, x, y, 10, 10, kCorner);
        }
        support::fillRect(panel, 10, 10, 10, 10, kMiddle);
        folder.write("package/panel.png", support::encodePng(panel));
    }
};

TEST_F(NineSlicePixelTest, KeepsTheCornersSharpAtEverySize) {
    // The node covers 140 to 260 across and 70 to 130 up. Samples at 145 and 255 across, 75 and
    // 125 up fall in the middle of the 10 point corners, and 265 is 5 points outside.
    NineSlice* slice = scene().addChild(NineSlice::create("panel.png", {120, 60}, {10, 10, 10, 10}), kAt);
    render();
    EXPECT_TRUE(pixelAt({145, 75}).isNear(kCorner)) << pixelAt({145, 75});
    EXPECT_TRUE(pixelAt({255, 125}).isNear(kCorner)) << pixelAt({255, 125});
    EXPECT_TRUE(pixelAt({200, 75}).isNear(kEdge)) << pixelAt({200, 75});
    EXPECT_TRUE(pixelAt({145, 100}).isNear(kEdge)) << pixelAt({145, 100});
    EXPECT_TRUE(pixelAt({200, 100}).isNear(kMiddle)) << pixelAt({200, 100});
    EXPECT_TRUE(pixelAt({265, 100}).isNear(support::kBlackPixel)) << "nothing outside";

    // At 6 x 6 the four corners, shrunk to 3 x 3, are all there is.
    slice->setContentSize({6, 6});
    render();
    // The node now covers 197 to 203 across and 97 to 103 up. These two points are the middles of
    // its lower left and upper right corners, and 204 below is one point past its edge.
    for (const Point at : {Point{198.5f, 98.5f}, Point{201.5f, 101.5f}}) {
        EXPECT_TRUE(pixelAt(at).isNear(kCorner, 40)) << pixelAt(at);
    }
    EXPECT_TRUE(pixelAt({204, 100}).isNear(support::kBlackPixel)) << pixelAt({204, 100});
}

}  // namespace
