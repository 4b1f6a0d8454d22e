/*
 * Opens a face through a FreeType stream over a C file, measures it in ems and turns its glyphs
 * into four-channel bitmaps. The constructor decides between two kinds of face: scalable ones,
 * which are set to the wanted size and drawn from outlines, and picture faces, whose one strike is
 * shrunk to fit. Measuring does not depend on the size set last, whereas drawing changes the size
 * and the glyph slot of the shared FreeType face, so each bitmap is copied out before the next
 * glyph is loaded.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cmath>
#include <cstdio>

#include "engine/base/Log.h"

namespace engine {
namespace {

/// FreeType counts sizes and distances in 64ths of a pixel.
constexpr float kSubpixels = 64;

// Rounds to the nearest 64th: 12.5 pixels give 800.
FT_F26Dot6 toSubpixels(float pixels) {
    return static_cast<FT_F26Dot6>(std::lround(pixels * kSubpixels));
}

/// Coverage as white, premultiplied; the vertex colour tints it.
Bitmap whiteFromCoverage(const FT_Bitmap& coverage) {
    const int width = static_cast<int>(coverage.width);
    const int height = static_cast<int>(coverage.rows);
    // A glyph without ink, such as a space, has no width or rows; the image is then empty and the
    // loops do not run.
    Bitmap image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        // The pitch is the distance in bytes from row to row and can be more than the width, so
        // rows are found by it.
        const unsigned char* row = coverage.buffer + static_cast<std::ptrdiff_t>(y) * coverage.pitch;
        std::uint8_t* out = image.pixels.data() + static_cast<std::size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x, out += 4) out[0] = out[1] = out[2] = out[3] = row[x];
    }
    return image;
}

/// Shrinks a premultiplied blue-green-red-alpha picture by `scale` (at most 1), averaging what each pixel covers.
Bitmap shrinkColour(const FT_Bitmap& source, float scale) {
    const int sourceWidth = static_cast<int>(source.width);
    const int sourceHeight = static_cast<int>(source.rows);
    // Rounding could give 0 for a tiny scale, and the steps below divide by this.
    const int width = std::max(1, static_cast<int>(std::lround(sourceWidth * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(sourceHeight * scale)));
    Bitmap image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    // Taken from the rounded size, not from scale, so that the output spans the whole source. Ten
    // columns at 0.4 become 4 with a step of 2.5, and these cover columns 0-1, 2-4, 5-6 and 7-9.
    const float stepX = static_cast<float>(sourceWidth) / static_cast<float>(width);
    const float stepY = static_cast<float>(sourceHeight) / static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        const int top = static_cast<int>(static_cast<float>(y) * stepY);
        const int bottom = std::max(top + 1, std::min(sourceHeight, static_cast<int>((y + 1) * stepY)));
        for (int x = 0; x < width; ++x) {
            const int left = static_cast<int>(static_cast<float>(x) * stepX);
            const int right = std::max(left + 1, std::min(sourceWidth, static_cast<int>((x + 1) * stepX)));
            std::array<unsigned, 4> sum{};
            for (int sy = top; sy < bottom; ++sy) {
                const unsigned char* pixel =
                    source.buffer + static_cast<std::ptrdiff_t>(sy) * source.pitch + std::ptrdiff_t{left} * 4;
                for (int sx = left; sx < right; ++sx, pixel += 4) {
                    for (int channel = 0; channel < 4; ++channel) sum[channel] += pixel[channel];
                }
            }
            // At least 1, because bottom and right are held at least one past top and left; the
            // divisions below need that.
            const auto count = static_cast<unsigned>((bottom - top) * (right - left));
            std::uint8_t* out = image.pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            // Red and blue change places here: the source has blue first, the Bitmap red.
            out[0] = static_cast<std::uint8_t>(sum[2] / count);
            out[1] = static_cast<std::uint8_t>(sum[1] / count);
            out[2] = static_cast<std::uint8_t>(sum[0] / count);
            out[3] = static_cast<std::uint8_t>(sum[3] / count);
        }
    }
    return image;
}

// Lets unique_ptr release FreeType's objects on each early return of renderOutline.
struct GlyphDeleter {
    void operator()(FT_Glyph glyph) const { FT_Done_Glyph(glyph); }
};
struct StrokerDeleter {
    void operator()(FT_Stroker stroker) const { FT_Stroker_Done(stroker); }
};

// A font file is read a piece at a time, as FreeType asks for them, rather than mapped whole: the game's fonts are
// collections of tens of megabytes, and a mapping would keep resident every page that the glyphs drawn so far touched.
unsigned long readFont(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    auto* file = static_cast<std::FILE*>(stream->descriptor.pointer);
    // fseek accepts places past the end of a file, so the offset is checked against the size
    // first.
    const bool found = offset <= stream->size && std::fseek(file, static_cast<long>(offset), SEEK_SET) == 0;
    // Asked for no bytes, FreeType only seeks, and takes anything but 0 for a failure.
    if (count == 0) return found ? 0 : 1;
    return found ? std::fread(buffer, 1, count, file) : 0;
}

// Releases both things that openFontStream made: the open file and the stream record.
void closeFont(FT_Stream stream) {
    std::fclose(static_cast<std::FILE*>(stream->descriptor.pointer));
    delete stream;
}

/// A stream of the file for FreeType, which closes it when it is done with the face or fails to open one.
FT_Stream openFontStream(const std::string& file) {
    std::FILE* opened = std::fopen(file.c_str(), "rb");
    if (!opened) return nullptr;
    long size = -1;
    if (std::fseek(opened, 0, SEEK_END) == 0) size = std::ftell(opened);
    if (size <= 0) {
        std::fclose(opened);
        return nullptr;
    }
    // The braces zero the record. Its base pointer has to stay null, since FreeType takes a stream
    // with a base for one in memory and would not call read.
    auto* stream = new FT_StreamRec{};
    stream->descriptor.pointer = opened;
    stream->size = static_cast<unsigned long>(size);
    stream->read = readFont;
    stream->close = closeFont;
    return stream;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::open(FT_Library library, const std::string& file, int index) {
    FT_Face face = nullptr;
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = openFontStream(file);
    // When FT_Open_Face fails, it has already closed the stream through closeFont, so nothing is
    // left to release here.
    if (!arguments.stream || FT_Open_Face(library, &arguments, index, &face) != 0) {
        logWarning("cannot read the font {} (face {})", file, index);
        return nullptr;
    }
    // Owns the face from here on, so the early return below closes it together with its file.
    // make_unique cannot reach the private constructor.
    std::unique_ptr<FontFace> opened(new FontFace(library, face, file));
    // The height is still 0 when the constructor found neither outlines nor a strike that it could
    // select.
    if (opened->lineHeight_ <= 0) {
        logWarning("the font {} has no usable size", file);
        return nullptr;
    }
    return opened;
}

FontFace::FontFace(FT_Library library, FT_Face face, std::string file)
    : library_(library), face_(face), file_(std::move(file)) {
    // findGlyph passes Unicode code points, so the face has to look them up in its Unicode table.
    FT_Select_Charmap(face_, FT_ENCODING_UNICODE);
    if (FT_IS_SCALABLE(face_) && face_->units_per_EM > 0) {
        const auto em = static_cast<float>(face_->units_per_EM);
        ascent_ = static_cast<float>(face_->ascender) / em;
        // FreeType counts the descender upwards, so it is negative below the baseline. With 1000
        // units to the em, an ascender of 880 and a descender of -120 give 0.88, 0.12 and a line
        // height of 1.
        descent_ = static_cast<float>(-face_->descender) / em;
        lineHeight_ = ascent_ + descent_;
        return;
    }
    // A face of pictures only, such as colour emoji: its one strike stands for every size.
    if (face_->num_fixed_sizes < 1 || FT_Select_Size(face_, 0) != 0) return;
    bitmapOnly_ = true;
    strikeSize_ = static_cast<float>(face_->size->metrics.y_ppem);
    // Size metrics come in 64ths of a pixel: the first division gives pixels, the second ems.
    ascent_ = static_cast<float>(face_->size->metrics.ascender) / kSubpixels / strikeSize_;
    descent_ = static_cast<float>(-face_->size->metrics.descender) / kSubpixels / strikeSize_;
    lineHeight_ = ascent_ + descent_;
}

FontFace::~FontFace() {
    // Also closes the font file, through closeFont. The FreeType library must still be alive at
    // this point.
    FT_Done_Face(face_);
}

std::string FontFace::getName() const {
    return fmt::format("{} {}", face_->family_name ? face_->family_name : "",
                       face_->style_name ? face_->style_name : "");
}

GlyphIndex FontFace::findGlyph(char32_t character) const {
    return FT_Get_Char_Index(face_, character);
}

float FontFace::advance(GlyphIndex glyph) const {
    FT_Fixed advance = 0;
    if (bitmapOnly_) {
        if (FT_Get_Advance(face_, glyph, FT_LOAD_COLOR, &advance) != 0) return 0;
        // Scaled advances come as 16.16 fixed-point pixels: 128 pixels on a strike of 100 make
        // 1.28 ems. A failed query gives 0, so the pen stays where it is.
        return static_cast<float>(advance) / 65536.0f / strikeSize_;
    }
    // Unscaled, the advance comes in font units, whatever size setPixelSize has chosen: 500 of
    // 1000 units make 0.5 ems.
    if (FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &advance) != 0) return 0;
    return static_cast<float>(advance) / static_cast<float>(face_->units_per_EM);
}

std::optional<GlyphImage> FontFace::render(GlyphIndex glyph, float pixelSize, float strokePixels) {
    // A stroke has no effect on picture glyphs, which have no outline to grow.
    if (bitmapOnly_) return renderColour(glyph, pixelSize);
    if (!setPixelSize(pixelSize)) return std::nullopt;
    return renderOutline(glyph, strokePixels);
}

bool FontFace::setPixelSize(float pixelSize) {
    if (pixelSize == currentSize_) return true;
    // At 72 dots per inch a point is one pixel, so the size can be given in pixels; the width 0
    // means the same as the height. After a failure currentSize_ keeps its old value, and the next
    // call with this size tries again.
    if (FT_Set_Char_Size(face_, 0, toSubpixels(pixelSize), 72, 72) != 0) {
        logWarning("the font {} cannot be set to {} pixels", file_, pixelSize);
        return false;
    }
    currentSize_ = pixelSize;
    return true;
}

std::optional<GlyphImage> FontFace::renderOutline(GlyphIndex glyph, float strokePixels) {
    // Light hinting moves points only vertically, so the advances stay those that the layout measured.
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        logWarning("cannot load glyph {} of {}", glyph, file_);
        return std::nullopt;
    }
    if (strokePixels <= 0) {
        if (FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;
        return GlyphImage{whiteFromCoverage(face_->glyph->bitmap), face_->glyph->bitmap_left, face_->glyph->bitmap_top};
    }

    FT_Glyph loaded = nullptr;
    FT_Stroker rawStroker = nullptr;
    // Takes a copy out of the slot, which the stroker can then replace.
    if (FT_Get_Glyph(face_->glyph, &loaded) != 0) return std::nullopt;
    std::unique_ptr<FT_GlyphRec_, GlyphDeleter> outline(loaded);
    if (FT_Stroker_New(library_, &rawStroker) != 0) return std::nullopt;
    const std::unique_ptr<FT_StrokerRec_, StrokerDeleter> stroker(rawStroker);
    // The radius is the growth on each side: 2 pixels are passed as 128.
    FT_Stroker_Set(stroker.get(), toSubpixels(strokePixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);

    // The outer border alone, filled, is the glyph grown by the stroke; the fill is drawn over it.
    FT_Glyph grown = outline.release();
    // Both calls free the glyph they are given and put the new one in its place, which is why the
    // unique_ptr let go of it. If either fails, grown still holds a glyph, to be freed by hand.
    if (FT_Glyph_StrokeBorder(&grown, stroker.get(), false, true) != 0 ||
        FT_Glyph_To_Bitmap(&grown, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) {
        FT_Done_Glyph(grown);
        return std::nullopt;
    }
    const std::unique_ptr<FT_GlyphRec_, GlyphDeleter> rendered(grown);
    const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(rendered.get());
    return GlyphImage{whiteFromCoverage(bitmap->bitmap), bitmap->left, bitmap->top};
}

std::optional<GlyphImage> FontFace::renderColour(GlyphIndex glyph, float pixelSize) {
    // The pixel mode matters because shrinkColour reads four bytes for each pixel.
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_COLOR) != 0 || face_->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        logWarning("cannot load the colour glyph {} of {}", glyph, file_);
        return std::nullopt;
    }
    // Pictures are only ever shrunk; a larger glyph is drawn magnified.
    const float scale = pixelSize / strikeSize_;
    // With a strike of 100, a size of 50 gives scale and shrink 0.5 and magnification 1; a size of
    // 200 gives scale 2, shrink 1 and magnification 2. The offsets below use scale, as they are in
    // pixels of the drawn size.
    const float shrink = std::min(1.0f, scale);
    FT_GlyphSlot slot = face_->glyph;
    return GlyphImage{shrinkColour(slot->bitmap, shrink),
                      static_cast<int>(std::lround(static_cast<float>(slot->bitmap_left) * scale)),
                      static_cast<int>(std::lround(static_cast<float>(slot->bitmap_top) * scale)), true,
                      scale / shrink};
}

}  // namespace engine
