#include "engine/text/GlyphAtlas.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

/// Pixels a side of a page of glyphs, unless the device allows less.
constexpr int kPageSize = 1024;
/// Blank pixels around each glyph, so that filtering never reaches a neighbour.
constexpr int kPadding = 1;

std::uint32_t toSubpixels(float pixels) {
    return static_cast<std::uint32_t>(std::lround(std::max(0.0f, pixels) * 64));
}

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const void*>{}(key.face);
    for (const std::uint32_t part : {key.glyph, key.size, key.stroke}) hash = hash * 1000003 ^ part;
    return hash;
}

GlyphAtlas::GlyphAtlas() : pageSize_(std::min(kPageSize, maxTextureSize())) {}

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
    if (width + 2 * kPadding > pageSize_ || height + 2 * kPadding > pageSize_) {
        logWarning("a glyph of {} x {} pixels is larger than a page of glyphs", width, height);
        return placed;
    }

    Page* page = pages_.empty() ? nullptr : &pages_.back();
    if (!page || !fits(*page, width, height)) page = &openPage();
    if (!page->texture) return placed;
    if (page->rowEnd + width + 2 * kPadding > pageSize_) {
        page->rowTop += page->rowHeight;
        page->rowHeight = 0;
        page->rowEnd = 0;
    }
    const int x = page->rowEnd + kPadding;
    const int y = page->rowTop + kPadding;
    page->texture->updatePixels(x, y, image.pixels);
    page->rowEnd = x + width + kPadding;
    page->rowHeight = std::max(page->rowHeight, height + 2 * kPadding);

    const auto side = static_cast<float>(pageSize_);
    placed.page = page->texture;
    placed.u0 = static_cast<float>(x) / side;
    placed.v0 = static_cast<float>(y) / side;
    placed.u1 = static_cast<float>(x + width) / side;
    placed.v1 = static_cast<float>(y + height) / side;
    return placed;
}

bool GlyphAtlas::fits(const Page& page, int width, int height) const {
    const bool inRow = page.rowEnd + width + 2 * kPadding <= pageSize_;
    const int top = inRow ? page.rowTop : page.rowTop + page.rowHeight;
    return top + height + 2 * kPadding <= pageSize_;
}

GlyphAtlas::Page& GlyphAtlas::openPage() {
    const auto bytes = static_cast<std::size_t>(pageSize_) * pageSize_ * 4;
    Bitmap blank{pageSize_, pageSize_, std::vector<std::uint8_t>(bytes)};
    // A page maps pixels to points one to one; labels scale its glyphs themselves.
    Ref<Texture> texture = Texture::createFromPixels(fmt::format("glyphs/{}", pages_.size()), std::move(blank), 1);
    if (!texture) logWarning("no page of glyphs can be made: text is not drawn");
    return pages_.emplace_back(Page{std::move(texture)});
}

GlyphAtlas& glyphAtlas() {
    return service<GlyphAtlas>();
}

}  // namespace engine
