#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/Graphics.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

using GlyphIndex = std::uint32_t;

/// A glyph drawn at one size: premultiplied pixels, and where they stand from the pen on the baseline.
struct GlyphImage {
    Bitmap pixels;
    /// From the pen to the picture's left edge and up to its top edge, in pixels.
    int left = 0;
    int top = 0;
    /// Colour glyphs carry their own colours and are not tinted with the text's.
    bool coloured = false;
    /// How much larger than its pixels the picture is drawn: above 1 for colour glyphs larger than their one size.
    float magnification = 1;
};

/// One face of one font file. Metrics are in ems, so that laying text out needs neither a size nor a rasteriser.
class FontFace {
public:
    /// Null, with a log line, when the file cannot be read as a font.
    static std::unique_ptr<FontFace> open(FT_LibraryRec_* library, const std::string& file, int index);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// Zero when the face lacks the character.
    GlyphIndex findGlyph(char32_t character) const;
    float advance(GlyphIndex glyph) const;

    /// Above and below the baseline (both positive), and the room between lines.
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineHeight() const { return lineHeight_; }

    bool isColoured() const { return bitmapOnly_; }
    const std::string& getFile() const { return file_; }
    /// Family and style, as the font names itself: "Noto Sans CJK TC Bold".
    std::string getName() const;

    /// `pixelSize` is the em in pixels; a stroke gives the glyph grown by that many pixels all round.
    std::optional<GlyphImage> render(GlyphIndex glyph, float pixelSize, float strokePixels);

private:
    FontFace(FT_LibraryRec_* library, FT_FaceRec_* face, std::string file);
    bool setPixelSize(float pixelSize);
    std::optional<GlyphImage> renderOutline(GlyphIndex glyph, float strokePixels);
    std::optional<GlyphImage> renderColour(GlyphIndex glyph, float pixelSize);

    FT_LibraryRec_* library_;
    FT_FaceRec_* face_;
    std::string file_;
    bool bitmapOnly_ = false;
    /// A face without outlines comes in fixed sizes; this is the em in pixels of the one it uses.
    float strikeSize_ = 0;
    float ascent_ = 0;
    float descent_ = 0;
    float lineHeight_ = 0;
    float currentSize_ = 0;
};

}  // namespace engine
