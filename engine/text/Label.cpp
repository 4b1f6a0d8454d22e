/*
 * Turns a string and its style into textured quads in two stages. Setters that affect the text's
 * shape end in layOut, which places the glyphs in points, sets the content size and marks the
 * sprites stale. The next draw rebuilds the sprites through the glyph atlas if they are stale or
 * the resolution has changed, then sends one quad per sprite. Fill colour, opacity and transform
 * are applied while drawing and are not part of the kept sprites.
 */
#include "engine/text/Label.h"

#include <cmath>

#include "engine/base/Utf8.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

/// Below this many pixels to the em nothing legible can be drawn.
constexpr float kSmallestPixelSize = 1;

Size grownBy(Size size, float stroke) {
    // An empty size stays empty, so no text takes no room for a stroke; 40 x 12 with a stroke of 2
    // becomes 44 x 16.
    return size.isEmpty() ? size : size + Size{2 * stroke, 2 * stroke};
}

/// Moves a quad by less than a pixel so that its glyphs land on whole pixels, which keeps them sharp. Only a label
/// that is neither scaled nor turned can be moved so.
Point pixelSnap(const Transform& transform, float pixelsPerPoint) {
    if (transform.a != 1 || transform.d != 1 || transform.b != 0 || transform.c != 0) return {};
    const Point origin = (Point{transform.tx, transform.ty} - director().getVisibleOrigin()) * pixelsPerPoint;
    // At 2 pixels per point, an origin at pixel 10.3 rounds to 10, which gives a shift of -0.3
    // pixels or -0.15 points.
    return Point{std::round(origin.x) - origin.x, std::round(origin.y) - origin.y} / pixelsPerPoint;
}

Quad glyphQuad(const Transform& transform, Rect place, const AtlasGlyph& image, VertexColor color) {
    const auto corner = [&](float x, float y, float u, float v) {
        return Vertex{transform.apply(Point{x, y}), color, u, v};
    };
    // Points count upwards while v0 is the picture's top row, so the bottom corners take v1.
    return {corner(place.left(), place.bottom(), image.u0, image.v1),
            corner(place.right(), place.bottom(), image.u1, image.v1),
            corner(place.left(), place.top(), image.u0, image.v0),
            corner(place.right(), place.top(), image.u1, image.v0)};
}

}  // namespace

// The font is fetched here because layOut and measure dereference font_ even if no style was ever
// set.
Label::Label() : font_(&fontLibrary().find(kRegularFont)) {
    setAnchorPoint(anchor::Center);
}

Ref<Label> Label::create(std::string_view text, const TextStyle& style) {
    Ref<Label> label = make<Label>();
    // Style goes first: it lays out the still empty text, so the box counts even if setString
    // returns early on an empty string.
    label->setStyle(style);
    label->setString(text);
    return label;
}

void Label::setString(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    characters_ = utf8::decode(text);
    layOut();
}

void Label::setStyle(const TextStyle& style) {
    fontName_ = style.font;
    font_ = &fontLibrary().find(fontName_);
    fontSize_ = std::max(0.0f, style.size);
    box_ = style.box;
    align_ = style.align;
    verticalAlign_ = style.verticalAlign;
    strokeWidth_ = std::max(0.0f, style.strokeWidth);
    strokeColor_ = style.strokeColor;
    setColor(style.color);
    layOut();
}

void Label::setFontSize(float points) {
    fontSize_ = std::max(0.0f, points);
    layOut();
}

void Label::setFontName(std::string_view name) {
    fontName_ = name;
    font_ = &fontLibrary().find(fontName_);
    layOut();
}

void Label::setBox(Size box) {
    box_ = box;
    layOut();
}

void Label::setAlignment(HAlign align, VAlign verticalAlign) {
    align_ = align;
    verticalAlign_ = verticalAlign;
    layOut();
}

void Label::setStroke(Color color, float width) {
    strokeColor_ = color;
    strokeWidth_ = std::max(0.0f, width);
    layOut();
}

Size Label::measure(std::string_view text, float fontSize) const {
    return grownBy(measureText(utf8::decode(text), *font_, fontSize), strokeWidth_);
}

void Label::layOut() {
    // The stroke takes room on both sides: a box of 100 with a stroke of 2 wraps at 96. The floor
    // of 1 keeps a narrow box from reaching 0, which would turn wrapping off.
    const float wrapWidth = box_.width > 0 ? std::max(box_.width - 2 * strokeWidth_, 1.0f) : 0;
    layOutText(characters_, *font_, {.fontSize = fontSize_, .wrapWidth = wrapWidth, .align = align_}, block_);

    const Size text = grownBy(block_.size, strokeWidth_);
    const Size content{box_.width > 0 ? box_.width : text.width, box_.height > 0 ? box_.height : text.height};
    textRect_ = {Point{(content.width - text.width) * shareOfRoom(align_),
                       (content.height - text.height) * shareOfRoom(verticalAlign_)},
                 text};
    setContentSize(content);
    // Matches no resolution that draw gets as far as comparing, so the sprites are rebuilt.
    spritesPixelsPerPoint_ = 0;
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    const float pixelsPerPoint = director().getPixelsPerPoint();
    if (block_.glyphs.empty() || fontSize_ * pixelsPerPoint < kSmallestPixelSize) return;
    if (spritesPixelsPerPoint_ != pixelsPerPoint) buildSprites(pixelsPerPoint);

    const Point snap = pixelSnap(state.transform, pixelsPerPoint);
    Transform transform = state.transform;
    transform.tx += snap.x;
    transform.ty += snap.y;

    const VertexColor fill = premultiply(state.color, state.opacity);
    const VertexColor stroke = premultiply(strokeColor_, state.opacity);
    const VertexColor ownColours = premultiply(kWhite, state.opacity);
    for (const GlyphSprite& sprite : sprites_) {
        // A coloured glyph is multiplied by white, so it keeps its own colours and takes only the
        // opacity.
        const VertexColor color = sprite.isStroke ? stroke : sprite.image->coloured ? ownColours : fill;
        renderer.drawQuad({.texture = sprite.image->page, .program = getShaderProgram()},
                          glyphQuad(transform, sprite.place, *sprite.image, color));
    }
}

void Label::buildSprites(float pixelsPerPoint) {
    sprites_.clear();
    // The whole outline goes first, so that no stroke covers a neighbouring glyph's fill.
    if (strokeWidth_ > 0) addSprites(pixelsPerPoint, strokeWidth_ * pixelsPerPoint);
    addSprites(pixelsPerPoint, 0);
    spritesPixelsPerPoint_ = pixelsPerPoint;
}

void Label::addSprites(float pixelsPerPoint, float strokePixels) {
    const float pixelSize = fontSize_ * pixelsPerPoint;
    // Pens are measured from the text without its stroke, so the stroke's left and bottom margins
    // are added back.
    const Point origin = textRect_.origin + Point{strokeWidth_, strokeWidth_};
    for (const PlacedGlyph& placed : block_.glyphs) {
        // Sprites keep this entry's address, which holds because the atlas erases nothing and an
        // unordered_map does not move its entries as it grows.
        const AtlasGlyph& image = glyphAtlas().find(*placed.glyph->face, placed.glyph->index, pixelSize, strokePixels);
        // The atlas ignores the stroke for coloured glyphs, so the outline pass would draw the
        // same picture twice.
        if (image.isEmpty() || (strokePixels > 0 && image.coloured)) continue;
        const Point pen = origin + placed.pen;
        // Rounded in pixels, then turned back into points: a pen at 5.3 points and 2 pixels per
        // point goes from 10.6 to 11.
        const float left = std::round(pen.x * pixelsPerPoint) + static_cast<float>(image.left);
        const float top = std::round(pen.y * pixelsPerPoint) + static_cast<float>(image.top);
        const Size size = Size{image.width, image.height} * image.magnification;
        sprites_.push_back(
            {&image, Rect{Point{left, top - size.height} / pixelsPerPoint, size / pixelsPerPoint}, strokePixels > 0});
    }
}

}  // namespace engine
