#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

/// Pixels across and down a page of glyphs, unless the device allows less. A page is wide and low: the device holds
/// all of it from its first glyph on, and a screen's text fills a few rows of one.
constexpr int kPageWidth = 1024;
constexpr int kPageHeight = 256;
/// Blank pixels around each glyph, so that filtering never reaches a neighbour.
constexpr int kPadding = 1;

std::uint32_t toSubpixels(float pixels) {
    return static_cast<std::uint32_t>(std::lround(std::max(0.0f, pixels) * 64));
}

/// The glyph's picture in a blank border, which filtering reads at its edges: the page keeps no rows below its glyphs.
Bitmap padded(const Bitmap& glyph) {
    Bitmap framed{glyph.width + 2 * kPadding, glyph.height + 2 * kPadding, {}};
    const auto rowBytes = static_cast<std::size_t>(glyph.width) * 4;
    const auto framedRowBytes = static_cast<std::size_t>(framed.width) * 4;
    framed.pixels.resize(framedRowBytes * framed.height);
    for (int row = 0; row < glyph.height; ++row) {
        std::copy_n(glyph.pixels.begin() + static_cast<std::ptrdiff_t>(row * rowBytes), rowBytes,
                    framed.pixels.begin() +
                        static_cast<std::ptrdiff_t>((row + kPadding) * framedRowBytes + std::size_t{kPadding} * 4));
    }
    return framed;
}

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const void*>{}(key.face);
    for (const std::uint32_t part : {key.glyph, key.size, key.stroke}) hash = hash * 1000003 ^ part;
    return hash;
}

GlyphAtlas::GlyphAtlas()
    : pageWidth_(std::min(kPageWidth, maxTextureSize())), pageHeight_(std::min(kPageHeight, maxTextureSize())) {}

GlyphAtlas::~GlyphAtlas() = default;

const AtlasGlyph& GlyphAtlas::find(FontFace& face, GlyphIndex glyph, float pixelSize, float strokePixels) {
    // Colour glyphs get no stroke: their own picture carries any outline they have.
    const Key key{&face, glyph, toSubpixels(pixelSize), face.isColoured() ? 0 : toSubpixels(strokePixels)};
    const auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;

    const std::optional<GlyphImage> image =
        face.render(glyph, static_cast<float>(key.size) / 64, static_cast<float>(key.stroke) / 64);
    return glyphs_.emplace(key, image ? place(*image) : AtlasGlyph{}).first->second;
}

AtlasGlyph GlyphAtlas::place(const GlyphImage& image) {
    const int width = image.pixels.width;
    const int height = image.pixels.height;
    AtlasGlyph placed{
        .left = image.left, .top = image.top, .width = width, .height = height, .coloured = image.coloured};
    if (width == 0 || height == 0) return placed;
    if (width + 2 * kPadding > pageWidth_ || height + 2 * kPadding > pageHeight_) {
        logWarning("a glyph of {} x {} pixels is larger than a page of glyphs", width, height);
        return placed;
    }

    const auto newest = std::ranges::find(pages_.rbegin(), pages_.rend(), image.coloured, &Page::coloured);
    Page* page = newest == pages_.rend() ? nullptr : &*newest;
    if (!page || !fits(*page, width, height)) page = &openPage(image.coloured);
    if (!page->texture) return placed;
    if (page->rowEnd + width + 2 * kPadding > pageWidth_) {
        page->rowTop += page->rowHeight;
        page->rowHeight = 0;
        page->rowEnd = 0;
    }
    const int x = page->rowEnd + kPadding;
    const int y = page->rowTop + kPadding;
    page->texture->updatePixels(x - kPadding, y - kPadding, padded(image.pixels));
    page->rowEnd = x + width + kPadding;
    page->rowHeight = std::max(page->rowHeight, height + 2 * kPadding);

    placed.page = page->texture;
    const auto across = static_cast<float>(pageWidth_);
    const auto down = static_cast<float>(pageHeight_);
    placed.u0 = static_cast<float>(x) / across;
    placed.v0 = static_cast<float>(y) / down;
    placed.u1 = static_cast<float>(x + width) / across;
    placed.v1 = static_cast<float>(y + height) / down;
    return placed;
}

bool GlyphAtlas::fits(const Page& page, int width, int height) const {
    const bool inRow = page.rowEnd + width + 2 * kPadding <= pageWidth_;
    const int top = inRow ? page.rowTop : page.rowTop + page.rowHeight;
    return top + height + 2 * kPadding <= pageHeight_;
}

GlyphAtlas::Page& GlyphAtlas::openPage(bool coloured) {
    // A page maps pixels to points one to one; labels scale its glyphs themselves.
    Ref<Texture> texture = Texture::createBlank(fmt::format("glyphs/{}", pages_.size()), pageWidth_, pageHeight_, 1,
                                                coloured ? PixelFormat::Rgba : PixelFormat::GreyAlpha);
    if (!texture) logWarning("no page of glyphs can be made: text is not drawn");
    return pages_.emplace_back(Page{std::move(texture), coloured});
}

GlyphAtlas& glyphAtlas() {
    return service<GlyphAtlas>();
}

}  // namespace engine
