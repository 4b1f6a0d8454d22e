#include <gmock/gmock.h>

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Label.h"
#include "tests/support/GraphicsTest.h"

using namespace engine;

namespace {

constexpr Point kCentre{256, 144};
constexpr Color kRed{255, 0, 0};
constexpr float kEm = 18;

using PixelTest = std::function<bool(const std::uint8_t* rgba)>;

bool isWhite(const std::uint8_t* pixel) {
    return pixel[0] > 160 && pixel[1] > 160 && pixel[2] > 160;
}

bool isRed(const std::uint8_t* pixel) {
    return pixel[0] > 160 && pixel[1] < 60 && pixel[2] < 60;
}

bool isLit(const std::uint8_t* pixel) {
    return pixel[0] > 40 || pixel[1] > 40 || pixel[2] > 40;
}

/// Far from grey: only a glyph's own colours give that on a black frame with white text.
bool isColourful(const std::uint8_t* pixel) {
    const auto [low, high] = std::minmax({pixel[0], pixel[1], pixel[2]});
    return high - low > 100;
}

/// The pixels that pass a test, and the world rectangle around them.
struct Ink {
    Rect bounds;
    int pixels = 0;
};

/// Two pixels a point, as on a phone: glyphs are rasterised at twice their size in points.
class LabelDrawingTest : public support::GraphicsTest {
protected:
    StartOptions startOptions() override {
        StartOptions options = GraphicsTest::startOptions();
        options.frameSize = {1024, 576};
        return options;
    }

    void drawScene() { render(); }

    /// In the last frame drawn, inside `area` (world points) when it is given.
    Ink ink(const PixelTest& test, std::optional<Rect> area = std::nullopt) const {
        int left = frame.width, right = -1, top = frame.height, bottom = -1, pixels = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const std::uint8_t* pixel = &frame.pixels[(static_cast<std::size_t>(y) * frame.width + x) * 4];
                if (!test(pixel)) continue;
                if (area && !area->contains(director().pixelToWorld({x + 0.5f, y + 0.5f}))) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                ++pixels;
            }
        }
        if (pixels == 0) return {};
        const Point lowerLeft = director().pixelToWorld(Point{left, bottom + 1});
        const Point upperRight = director().pixelToWorld(Point{right + 1, top});
        return {{lowerLeft, Size{upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y}}, pixels};
    }

    static Label* show(std::string_view text, const TextStyle& style) {
        return scene().addChild(Label::create(text, style), kCentre);
    }

    /// The em square of a placed glyph, from its descent to its ascent, in world points.
    static Rect emOf(const Label& label, const PlacedGlyph& glyph) {
        const Point origin = label.convertToWorldSpace(label.getTextRect().origin);
        const Point pen = origin + glyph.pen + Point{label.getStrokeWidth(), label.getStrokeWidth()};
        return {pen - Point{0, 0.2f * label.getFontSize()}, Size{1, 1.2f} * label.getFontSize()};
    }

    static Rect worldTextRect(const Label& label) {
        return {label.convertToWorldSpace(label.getTextRect().origin), label.getTextRect().size};
    }
};

TEST_F(LabelDrawingTest, InkLandsWhereTheLayoutPutsEachGlyph) {
    const Label* label = show("確認", {.size = kEm, .font = kBoldFont});
    drawScene();
    const Ink all = ink(isWhite);
    const Rect text = worldTextRect(*label);

    ASSERT_GT(all.pixels, 0);
    EXPECT_GE(all.bounds.left(), text.left());
    EXPECT_LE(all.bounds.right(), text.right());
    EXPECT_GE(all.bounds.bottom(), text.bottom());
    EXPECT_LE(all.bounds.top(), text.top());
    EXPECT_GT(all.bounds.size.width, 1.8f * kEm);

    // Each character fills its own em, and nothing lies outside the two.
    int inEms = 0;
    for (const PlacedGlyph& glyph : label->getLayout().glyphs) {
        const Ink own = ink(isWhite, emOf(*label, glyph));
        EXPECT_GT(own.bounds.size.width, 0.8f * kEm);
        EXPECT_GT(own.bounds.size.height, 0.8f * kEm);
        inEms += own.pixels;
    }
    EXPECT_EQ(inEms, all.pixels);
}

TEST_F(LabelDrawingTest, StrokeWidensTheInkInItsColour) {
    Label* label = show("確認", {.size = kEm, .font = kBoldFont});
    drawScene();
    const Ink plain = ink(isLit);

    label->setStroke(kRed, 2);
    drawScene();
    const Ink stroked = ink(isLit);
    const Ink red = ink(isRed);
    const Ink white = ink(isWhite);

    // Two points on every side, give or take the rounding of a pixel.
    EXPECT_NEAR(stroked.bounds.left(), plain.bounds.left() - 2, 0.6f);
    EXPECT_NEAR(stroked.bounds.right(), plain.bounds.right() + 2, 0.6f);
    EXPECT_NEAR(stroked.bounds.top(), plain.bounds.top() + 2, 0.6f);
    EXPECT_NEAR(stroked.bounds.bottom(), plain.bounds.bottom() - 2, 0.6f);
    // The outer edge is the stroke's, save for the faint pixels of its smoothing.
    EXPECT_NEAR(red.bounds.left(), stroked.bounds.left(), 0.6f);
    EXPECT_NEAR(red.bounds.right(), stroked.bounds.right(), 0.6f);
    EXPECT_NEAR(red.bounds.bottom(), stroked.bounds.bottom(), 0.6f);
    EXPECT_NEAR(red.bounds.top(), stroked.bounds.top(), 0.6f);
    // The fill is drawn over the stroke, so the white stays.
    EXPECT_GT(white.pixels, plain.pixels / 2);
}

TEST_F(LabelDrawingTest, AGlyphThatTheFontLacksIsDrawnFromAnother) {
    const Label* label = show("確😀", {.size = kEm});
    drawScene();
    const PlacedGlyph& emoji = label->getLayout().glyphs.at(1);
    const Ink colour = ink(isColourful, emOf(*label, emoji));
    EXPECT_GT(colour.bounds.size.width, 0.7f * kEm);
    EXPECT_EQ(ink(isColourful, emOf(*label, label->getLayout().glyphs.at(0))).pixels, 0);

    // Colour glyphs have pages of their own: white ones need only a grey and an alpha.
    const auto pageOf = [](const PlacedGlyph& placed) {
        return glyphAtlas().find(*placed.glyph->face, placed.glyph->index, 2 * kEm, 0).page;
    };
    EXPECT_EQ(pageOf(label->getLayout().glyphs.at(0))->getFormat(), PixelFormat::GreyAlpha);
    EXPECT_EQ(pageOf(emoji)->getFormat(), PixelFormat::Rgba);
}

TEST_F(LabelDrawingTest, GlyphsOfOnePageGoOutInOneCall) {
    show("確認取消 1,234,567", {.size = kEm, .strokeWidth = 1});
    show("確認", {.size = kEm, .font = kBoldFont})->setPositionY(60);
    drawScene();
    EXPECT_EQ(lastFrameStatistics().drawCalls, 1);
    EXPECT_EQ(glyphAtlas().getPageCount(), 1);
}

TEST_F(LabelDrawingTest, RasterisesEachGlyphOncePerSizeAndStroke) {
    Label* label = show("確認確認", {.size = kEm});
    drawScene();
    const int glyphs = glyphAtlas().getGlyphCount();
    EXPECT_EQ(glyphs, 2);

    // At the screen's resolution: two pixels a point make 36 pixels to the em.
    const FontGlyph& glyph = *label->getLayout().glyphs[0].glyph;
    const AtlasGlyph& image = glyphAtlas().find(*glyph.face, glyph.index, 2 * kEm, 0);
    EXPECT_EQ(glyphAtlas().getGlyphCount(), glyphs);
    EXPECT_GT(image.height, 1.6f * kEm);

    label->setString("認確");
    drawScene();
    EXPECT_EQ(glyphAtlas().getGlyphCount(), glyphs);

    label->setStroke(kRed, 1);
    drawScene();
    EXPECT_EQ(glyphAtlas().getGlyphCount(), 2 * glyphs);

    // Measuring rasterises nothing; only drawing does.
    label->setFontSize(24);
    EXPECT_EQ(glyphAtlas().getGlyphCount(), 2 * glyphs);
    drawScene();
    EXPECT_EQ(glyphAtlas().getGlyphCount(), 4 * glyphs);
}

}  // namespace
