#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/Object.h"
#include "engine/text/FontFace.h"

namespace engine {

class Texture;

/// A glyph as the atlas keeps it: its place on a page and its size and offset in pixels.
struct AtlasGlyph {
    const Texture* page = nullptr;
    /// Texture coordinates of the picture, top row at v0.
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    /// From the pen on the baseline to the picture's left and top edges.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool coloured = false;
    /// How much larger than its pixels the picture is drawn.
    float magnification = 1;

    /// Blanks, and glyphs that could not be drawn, have no picture.
    bool isEmpty() const { return page == nullptr; }
};

/// Rasterises each glyph once per face, pixel size and stroke, the first time that it is drawn, onto shared pages.
class GlyphAtlas {
public:
    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// The reference stays good for as long as the engine runs.
    const AtlasGlyph& find(FontFace& face, GlyphIndex glyph, float pixelSize, float strokePixels);

    int getPageCount() const { return static_cast<int>(pages_.size()); }
    /// How many glyphs have been rasterised.
    int getGlyphCount() const { return static_cast<int>(glyphs_.size()); }

private:
    struct Key {
        const FontFace* face;
        GlyphIndex glyph;
        /// In 64ths of a pixel, so that sizes that round alike share their glyphs.
        std::uint32_t size;
        std::uint32_t stroke;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Page {
        Ref<Texture> texture;
        /// Colour glyphs have pages of their own; the others are white in their coverage, and their pages grey.
        bool coloured = false;
        /// Glyphs go in rows from the top; a row is as tall as its tallest glyph.
        int rowTop = 0;
        int rowHeight = 0;
        int rowEnd = 0;
    };

    AtlasGlyph place(const GlyphImage& image);
    bool fits(const Page& page, int width, int height) const;
    Page& openPage(bool coloured);

    int pageWidth_;
    int pageHeight_;
    std::vector<Page> pages_;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
};

GlyphAtlas& glyphAtlas();

}  // namespace engine
