/*
 * Paints sprites and node branches into a RenderTexture and checks the result both on screen,
 * through render and pixelAt, and in the texture itself, through readPixels. The fixture puts a
 * card at a known place in the scene, so a point (x, y) of the card shows at (206 + x, 114 + y).
 * Screen points count upwards, whereas the rows of a read bitmap start at the top. Painting,
 * erasing, clearing and a lost context are covered, and a derived fixture repeats the setting on a
 * frame with twice the pixels.
 */
#include "tests/support/GraphicsTest.h"

using namespace engine;
using namespace support;

namespace {

constexpr Pixel kClear{0, 0, 0, 0};
constexpr Pixel kSilver{192, 192, 192, 255};

Ref<Sprite> solid(Size size, Color color) {
    Ref<Sprite> sprite = Sprite::createSolid(size);
    sprite->setColor(color);
    return sprite;
}

class RenderTextureTest : public GraphicsTest {
protected:
    /// A card of 100 x 60 points at the centre of the design, with its lower left corner at (206, 114).
    RenderTexture* addCard() { return scene().addChild(RenderTexture::create({100, 60}), Point{256, 144}); }

    /// A round brush of 10 points, opaque within a radius of 4.
    static Ref<Sprite> brush() {
        // The middle of a 10 x 10 grid is at 4.5, between pixels 4 and 5. Pixel (8, 4) is about
        // 3.5 away and painted; (9, 4) is over 4.5 away and stays clear.
        Bitmap dot = filledBitmap(10, 10, kClear);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                if (std::hypot(x - 4.5, y - 4.5) <= 4) fillRect(dot, x, y, 1, 1, {255, 255, 255, 255});
            }
        }
        Ref<Sprite> sprite = Sprite::createFromTexture(Texture::createFromPixels("brush", std::move(dot), 1));
        // With this blend function the opaque part of the brush takes away what it covers, and its
        // clear corners leave the card alone.
        sprite->setBlendFunction(kBlendErase);
        return sprite;
    }
};

TEST_F(RenderTextureTest, KeepsWhatWasPaintedFromFrameToFrameUntilCleared) {
    RenderTexture* card = addCard();
    const Ref<Sprite> stamp = solid({10, 10}, {255, 0, 0});
    stamp->setPosition({20, 30});
    card->paint(*stamp);
    render();
    // The stamp's place (20, 30) on the card is (226, 144) on screen.
    EXPECT_EQ(pixelAt({226, 144}), (Pixel{255, 0, 0, 255}));

    stamp->setPosition({80, 30});
    // The same sprite is moved and recoloured after its first painting was rendered, so a red
    // pixel that remains belongs to the card and not to the sprite.
    stamp->setColor({0, 0, 255});
    card->paint(*stamp);
    render();
    // Nothing is painted between these two frames, so the second shows only what the card has
    // kept.
    render();
    EXPECT_EQ(pixelAt({226, 144}), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt({286, 144}), (Pixel{0, 0, 255, 255}));
    // This is 50 across on the card, between the stamps, which cover 15 to 25 and 75 to 85.
    EXPECT_EQ(pixelAt({256, 144}), kBlackPixel);

    card->clear();
    render();
    EXPECT_EQ(pixelAt({226, 144}), kBlackPixel);
    EXPECT_EQ(pixelAt({286, 144}), kBlackPixel);
}

TEST_F(RenderTextureTest, ErasingUncoversWhatLiesBehindTheCover) {
    scene().addChild(ColorLayer::create({250, 220, 0}));
    RenderTexture* cover = addCard();
    const Ref<Sprite> silver = solid({100, 60}, {192, 192, 192});
    silver->setPosition({50, 30});
    cover->paint(*silver);

    const Ref<Sprite> rubber = brush();
    // Eleven dabs, 2 points apart, overlap into one unbroken track about 8 points high around y =
    // 30.
    for (float x = 20; x <= 40; x += 2) {
        rubber->setPosition({x, 30});
        cover->paint(*rubber);
    }
    render();
    EXPECT_EQ(pixelAt({236, 144}), (Pixel{250, 220, 0, 255})) << "rubbed off";
    EXPECT_EQ(pixelAt({276, 144}), kSilver);
    // Ten points above the middle of the track, at y = 40 on the card.
    EXPECT_EQ(pixelAt({236, 154}), kSilver) << "beyond the brush";

    const Bitmap pixels = cover->readPixels();
    // Erased pixels are fully transparent, not black or yellow; the yellow on screen comes from
    // the layer behind.
    EXPECT_EQ(pixelOf(pixels, 30, 30), kClear);
    EXPECT_EQ(pixelOf(pixels, 70, 30), kSilver);
}

TEST_F(RenderTextureTest, ASnapshotShowsTheBranchAsIfItWereAChild) {
    const Ref<Node> page = Node::create();
    page->setPosition({10, 5});
    page->addChild(solid({20, 20}, {0, 255, 0}), Point{10, 10});
    // Clipping works inside a render texture too.
    ClippingNode* window = page->addChild(ClippingNode::create({10, 10}), Point{40, 0});
    // The square is centred on the window's corner and reaches 20 points past it, far more than
    // the 10 x 10 window lets through.
    window->addChild(solid({40, 40}, {0, 0, 255}));

    RenderTexture* snapshot = addCard();
    snapshot->paint(*page);
    const Bitmap pixels = snapshot->readPixels();
    EXPECT_EQ(pixels.width, 100);
    EXPECT_EQ(pixels.height, 60);
    // Top row first: the green square covers points 10 to 30 across and 5 to 25 up.
    EXPECT_EQ(pixelOf(pixels, 20, 60 - 15), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(pixelOf(pixels, 55, 60 - 10), (Pixel{0, 0, 255, 255}));
    // The blue square would reach from 30 to 70 across, but the window ends at 10 + 40 + 10 = 60,
    // so 65 is clear only if clipping works.
    EXPECT_EQ(pixelOf(pixels, 65, 60 - 10), kClear);
    EXPECT_EQ(pixelOf(pixels, 20, 60 - 35), kClear);

    render();
    // The point that was row 45 from the top in the bitmap is 15 points up on screen, so the card
    // is drawn the right way up.
    EXPECT_EQ(pixelAt({206 + 20, 114 + 15}), (Pixel{0, 255, 0, 255}));
}

TEST_F(RenderTextureTest, WhatWasPaintedComesBackAfterALostContext) {
    RenderTexture* card = addCard();
    const Ref<Sprite> stamp = solid({100, 60}, {192, 192, 192});
    stamp->setPosition({50, 30});
    card->paint(*stamp);
    render();
    const Ref<Sprite> rubber = brush();
    rubber->setPosition({50, 30});
    // Erasing comes after the silver has been rendered, so bringing the card back takes both
    // paintings in their order: with the silver alone the centre would not be black.
    card->paint(*rubber);
    render();

    loseContext();
    render();
    EXPECT_EQ(pixelAt({256, 144}), kBlackPixel);
    EXPECT_EQ(pixelAt({216, 144}), kSilver);
}

class SharpRenderTextureTest : public RenderTextureTest {
protected:
    // Twice as many pixels each way as the card's points: 100 points become 200 pixels.
    Size frameSize() const override { return {1024, 576}; }
};

TEST_F(SharpRenderTextureTest, HasAsManyPixelsAPointAsTheFrame) {
    RenderTexture* card = addCard();
    // Half a point is exactly one pixel here. The anchor at the lower left puts it in the card's
    // corner instead of centring it there.
    const Ref<Sprite> stamp = solid({0.5, 0.5}, {255, 255, 255});
    stamp->setAnchorPoint(anchor::BottomLeft);
    card->paint(*stamp);
    const Bitmap pixels = card->readPixels();
    EXPECT_EQ(pixels.width, 200);
    // The card has 60 * 2 = 120 rows, top first, so row 119 is the lowest.
    EXPECT_EQ(pixelOf(pixels, 0, 119), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(pixelOf(pixels, 1, 119), kClear);
}

}  // namespace
