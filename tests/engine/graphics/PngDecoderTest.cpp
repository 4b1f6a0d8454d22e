/*
 * Builds PNG files in memory, from raw pixels up to framed chunks, and checks what decodePlainPng
 * makes of them. Pixels from varied go through filtered, which writes a filter byte and the
 * predicted differences for each row, and then through png, which compresses the rows and frames
 * them with signature, header and checksums. The expected result comes from premultiplied, worked
 * out from the same pixels without passing through a file. Other kinds of PNG and damaged files
 * have to give an empty result, and a grey one must still open through decodePicture.
 */
#include <libdeflate.h>

#include "engine/base/Color.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/PngDecoder.h"

using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Most significant byte first, as PNG stores its numbers: 13 becomes the bytes 0, 0, 0, 13.
void appendWord(Bytes& to, std::uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8) to.push_back(static_cast<std::uint8_t>(word >> shift));
}

void appendChunk(Bytes& png, std::string_view type, const Bytes& data) {
    // The length counts the data alone, while the checksum covers type and data but not the
    // length, so those two are joined in one buffer first.
    appendWord(png, static_cast<std::uint32_t>(data.size()));
    Bytes typed(type.begin(), type.end());
    typed.insert(typed.end(), data.begin(), data.end());
    png.insert(png.end(), typed.begin(), typed.end());
    appendWord(png, libdeflate_crc32(0, typed.data(), typed.size()));
}

Bytes header(std::uint32_t width, std::uint32_t height, int depth, int colour, int interlace = 0) {
    Bytes data;
    appendWord(data, width);
    appendWord(data, height);
    // The two zeros are the compression and filter methods, the one value PNG defines for each.
    // The header data comes to 4 + 4 + 5 = 13 bytes.
    data.insert(data.end(), {static_cast<std::uint8_t>(depth), static_cast<std::uint8_t>(colour), 0, 0,
                             static_cast<std::uint8_t>(interlace)});
    return data;
}

Bytes compressed(const Bytes& raw) {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    // The bound covers the worst case, so the compression below cannot run out of room; resize
    // then cuts the buffer to the bytes really written.
    Bytes out(libdeflate_zlib_compress_bound(compressor, raw.size()));
    out.resize(libdeflate_zlib_compress(compressor, raw.data(), raw.size(), out.data(), out.size()));
    libdeflate_free_compressor(compressor);
    return out;
}

Bytes png(const Bytes& head, const Bytes& filteredRows, const std::vector<std::pair<std::string, Bytes>>& extra = {}) {
    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    appendChunk(file, "IHDR", head);
    // Extra chunks stand between the header and the picture data, which is where a tRNS chunk
    // belongs.
    for (const auto& [type, data] : extra) appendChunk(file, type, data);
    const Bytes packed = compressed(filteredRows);
    // In two parts, as encoders split them.
    const auto half = static_cast<std::ptrdiff_t>(packed.size() / 2);
    // Both chunks carry one zlib stream, so a decoder has to treat their data as continuous;
    // neither half can be inflated on its own.
    appendChunk(file, "IDAT", Bytes(packed.begin(), packed.begin() + half));
    appendChunk(file, "IDAT", Bytes(packed.begin() + half, packed.end()));
    appendChunk(file, "IEND", {});
    return file;
}

int paeth(int left, int up, int upperLeft) {
    const int estimate = left + up - upperLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpperLeft = std::abs(estimate - upperLeft);
    // The order of the tests settles ties, left before up before upper left, and encoder and
    // decoder must agree on it. With left 50, up 50 and upper left 40 the estimate is 60, the
    // distances are 10, 10 and 20, and left wins.
    if (toLeft <= toUp && toLeft <= toUpperLeft) return left;
    return toUp <= toUpperLeft ? up : upperLeft;
}

/// The rows filtered as an encoder does, each with the filter that `filterOf` gives its number.
Bytes filtered(const Bytes& pixels, int width, int height, int channels, const std::function<int(int)>& filterOf) {
    const int rowBytes = width * channels;
    // Here x counts bytes, not pixels, so the same channel of the pixel to the left is `channels`
    // bytes back. Neighbours outside the picture count as 0, as PNG prescribes.
    const auto at = [&](int x, int y) { return x < 0 || y < 0 ? 0 : int{pixels[y * rowBytes + x]}; };
    Bytes rows;
    for (int y = 0; y < height; ++y) {
        const int filter = filterOf(y);
        rows.push_back(static_cast<std::uint8_t>(filter));
        for (int x = 0; x < rowBytes; ++x) {
            const int left = at(x - channels, y);
            const int up = at(x, y - 1);
            // All five predictions are computed and the filter number picks one, so `filterOf`
            // must stay within 0 to 4. The average is taken in int: 200 and 100 give 150, not half
            // of a wrapped sum.
            const int predicted =
                std::array{0, left, up, (left + up) / 2,
                           paeth(left, up, at(x - channels, y - 1))}[static_cast<std::size_t>(filter)];
            // The difference wraps modulo 256: 10 with a prediction of 250 is stored as 16, and
            // the decoder's 250 + 16 = 266 wraps back to 10.
            rows.push_back(static_cast<std::uint8_t>(at(x, y) - predicted));
        }
    }
    return rows;
}

/// A picture whose neighbouring channels differ every way, with clear, half and opaque alphas.
Bytes varied(int width, int height, int channels) {
    Bytes pixels;
    for (int i = 0; i < width * height * channels; ++i) {
        // With four channels every fourth byte is an alpha, chosen by pixel number: byte 7 belongs
        // to pixel 1 and is 128. The other bytes wrap as they grow, starting 0, 97, 194, 35.
        const bool alpha = channels == 4 && i % 4 == 3;
        pixels.push_back(alpha ? std::array<std::uint8_t, 3>{0, 128, 255}[(i / 4) % 3]
                               : static_cast<std::uint8_t>(i * 97 + (i / 7) * 31));
    }
    return pixels;
}

// Turns the raw pixels into the RGBA bytes a Bitmap should hold. It multiplies with the engine's
// own modulate, so the comparison expects the engine's rounding, and pixels without alpha become
// opaque.
Bytes premultiplied(const Bytes& pixels, int channels) {
    Bytes rgba;
    for (std::size_t i = 0; i < pixels.size(); i += channels) {
        const std::uint8_t alpha = channels == 4 ? pixels[i + 3] : kOpaque;
        for (int channel = 0; channel < 3; ++channel) rgba.push_back(modulate(pixels[i + channel], alpha));
        rgba.push_back(alpha);
    }
    return rgba;
}

TEST(PngDecoderTest, EveryRowFilterOfColourAndOfColourWithAlphaGivesThePremultipliedPixels) {
    constexpr int kWidth = 7;
    constexpr int kHeight = 5;
    for (const int channels : {3, 4}) {
        const Bytes pixels = varied(kWidth, kHeight, channels);
        // Each filter alone, then all of them in turn, so that each follows each.
        for (int filter = 0; filter <= 5; ++filter) {
            // Number 5 stands for the mixed run: the five rows then take filters 0 to 4 in order.
            const auto filterOf = [filter](int row) { return filter < 5 ? filter : row % 5; };
            // In a PNG header, colour type 6 is colour with alpha and 2 is colour without.
            const Bytes file = png(header(kWidth, kHeight, 8, channels == 4 ? 6 : 2),
                                   filtered(pixels, kWidth, kHeight, channels, filterOf));
            const std::optional<Bitmap> decoded = decodePlainPng(file);
            ASSERT_TRUE(decoded) << channels << " channels, filter " << filter;
            EXPECT_EQ(decoded->width, kWidth);
            EXPECT_EQ(decoded->height, kHeight);
            EXPECT_EQ(decoded->pixels, premultiplied(pixels, channels)) << channels << " channels, filter " << filter;
        }
    }
}

TEST(PngDecoderTest, OtherKindsOfPngAreLeftToTheGeneralDecoder) {
    const Bytes grey{10, 200, 30, 40};
    const Bytes greyRows = filtered(grey, 2, 2, 1, [](int) { return 0; });
    const Bytes rgbRows = filtered(varied(2, 2, 3), 2, 2, 3, [](int) { return 1; });
    // The tRNS data is three 16-bit samples, so 0, 1, 0, 2, 0, 3 names the colour (1, 2, 3) as
    // transparent.
    const struct Case {
        std::string_view what;
        Bytes file;
    } cases[] = {
        {"grey", png(header(2, 2, 8, 0), greyRows)},
        {"sixteen bits a channel", png(header(2, 2, 16, 2), rgbRows)},
        {"interlaced", png(header(2, 2, 8, 2, 1), rgbRows)},
        {"a transparent colour", png(header(2, 2, 8, 2), rgbRows, {{"tRNS", {0, 1, 0, 2, 0, 3}}})},
    };
    for (const Case& kind : cases) EXPECT_FALSE(decodePlainPng(kind.file)) << kind.what;

    // The game still shows them.
    const std::optional<Bitmap> shown = decodePicture(cases[0].file, "grey.png");
    ASSERT_TRUE(shown);
    // Each grey value fills red, green and blue and gets an opaque alpha, so 200 becomes 200, 200,
    // 200, 255.
    EXPECT_EQ(shown->pixels, (Bytes{10, 10, 10, 255, 200, 200, 200, 255, 30, 30, 30, 255, 40, 40, 40, 255}));
}

TEST(PngDecoderTest, ADamagedPngGivesNothing) {
    const Bytes pixels = varied(4, 3, 4);
    // The three rows use filters 2, 3 and 4, the ones that look at the row above.
    const Bytes rows = filtered(pixels, 4, 3, 4, [](int row) { return row + 2; });
    const Bytes good = png(header(4, 3, 8, 6), rows);
    // The undamaged file has to decode, or the cases below could fail for a reason they all share.
    ASSERT_TRUE(decodePlainPng(good));

    Bytes unknownFilter = rows;
    // The first byte of a row is its filter number, and 4 is the highest that PNG defines.
    unknownFilter[0] = 5;
    Bytes longChunk = good;
    longChunk[8] = 0x7f;  // the header's length, far past the end of the file
    // The numbers follow the layout. An IEND chunk is 4 + 4 + 0 + 4 = 12 bytes, so cutting 12
    // removes just that, and cutting 20 also takes the last 8 bytes of the IDAT before it. A row
    // is 1 + 4 * 4 = 17 bytes, so 17 fewer is one whole row. Sides of 1 << 20 would need 4 TiB of
    // pixels.
    const struct Case {
        std::string_view what;
        Bytes file;
    } cases[] = {
        {"cut short", Bytes(good.begin(), good.end() - 20)},
        {"without its end", Bytes(good.begin(), good.end() - 12)},
        {"an unknown filter", png(header(4, 3, 8, 6), unknownFilter)},
        {"rows missing", png(header(4, 3, 8, 6), Bytes(rows.begin(), rows.end() - 17))},
        {"rows too many", png(header(4, 2, 8, 6), rows)},
        {"no header", Bytes(good.begin(), good.begin() + 8)},
        {"a chunk longer than the file", longChunk},
        {"no width", png(header(0, 3, 8, 6), {})},
        {"sides beyond any device", png(header(1 << 20, 1 << 20, 8, 6), rows)},
    };
    for (const Case& damaged : cases) EXPECT_FALSE(decodePlainPng(damaged.file)) << damaged.what;
}

}  // namespace
