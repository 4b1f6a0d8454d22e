/*
 * Decodes a narrow kind of PNG. readChunks checks the signature and the header and joins the
 * compressed data, which is inflated whole into a buffer of filtered rows. Each row is then
 * unfiltered in place, with the help of the row above, and written to the bitmap with its colour
 * multiplied by alpha. A step that meets something it does not take gives up, and decodePlainPng
 * then returns nothing, without logging.
 */
#include "engine/graphics/PngDecoder.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include <libdeflate.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/base/Color.h"

namespace engine {
namespace {

constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
/// Larger sides are left to the general decoder, which has limits of its own; no device takes them anyway.
constexpr std::uint32_t kMostSide = 16384;
constexpr int kColourRgb = 2;
constexpr int kColourRgba = 6;
// Four bytes each for width and height, then one each for depth, colour type, compression, filter
// method and interlacing.
constexpr std::size_t kHeaderBytes = 13;
/// A chunk's length and type before its data, and its checksum after.
constexpr std::size_t kChunkFrame = 12;

// The values are the filter bytes that start each row in the file, so the order is fixed.
enum Filter : std::uint8_t { kNone, kSub, kUp, kAverage, kPaeth };

std::uint32_t bigEndian(const std::uint8_t* at) {
    // Widened before the shift, as a first byte of 128 or more would not fit a signed int. The
    // bytes 0, 0, 1, 0 give 256.
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int channels = 0;
};

/// The header, when it describes a picture that this decoder takes.
std::optional<Header> readHeader(std::span<const std::uint8_t> data) {
    if (data.size() != kHeaderBytes) return std::nullopt;
    const Header header{bigEndian(data.data()), bigEndian(&data[4]), data[9] == kColourRgba ? 4 : 3};
    const int depth = data[8];
    const int colour = data[9];
    const bool plain = depth == 8 && (colour == kColourRgb || colour == kColourRgba) && data[10] == 0 &&
                       data[11] == 0 && data[12] == 0;
    const bool sized = header.width > 0 && header.height > 0 && header.width <= kMostSide && header.height <= kMostSide;
    if (!plain || !sized) return std::nullopt;
    return header;
}

struct Chunks {
    Header header;
    std::vector<std::uint8_t> compressed;
};

/// Walks the chunks up to the end, gathering the compressed pixels.
std::optional<Chunks> readChunks(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0) {
        return std::nullopt;
    }
    std::optional<Header> header;
    Chunks chunks;
    // At least the 12 frame bytes must be left, so the subtraction in the length check cannot wrap
    // round. The header chunk moves `at` from 8 to 8 + 12 + 13 = 33.
    for (std::size_t at = sizeof kSignature; at + kChunkFrame <= bytes.size();) {
        const std::size_t length = bigEndian(&bytes[at]);
        if (length > bytes.size() - at - kChunkFrame) return std::nullopt;
        const std::string_view type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        const std::span<const std::uint8_t> data = bytes.subspan(at + 8, length);
        at += kChunkFrame + length;
        if (!header) {
            if (type != "IHDR" || !(header = readHeader(data))) return std::nullopt;
        } else if (type == "IDAT") {
            chunks.compressed.insert(chunks.compressed.end(), data.begin(), data.end());
        } else if (type == "tRNS") {
            // A transparent colour: the general decoder turns it into alpha.
            return std::nullopt;
        } else if (type == "IEND") {
            chunks.header = *header;
            return chunks;
        }
    }
    // The bytes ran out before IEND: a cut-off file is refused even if its pixels are whole.
    return std::nullopt;
}

struct FreeDecompressor {
    void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};

int paeth(int left, int up, int upperLeft) {
    // Each distance is that of left + up - upperLeft from one neighbour, with the equal terms
    // cancelled. For 10, 20 and 12 the estimate is 18, the distances are 8, 2 and 6, and up wins.
    // On a tie left goes before up, and up before upperLeft.
    const int toLeft = std::abs(up - upperLeft);
    const int toUp = std::abs(left - upperLeft);
    const int toUpperLeft = std::abs(left + up - 2 * upperLeft);
    if (toLeft <= toUp && toLeft <= toUpperLeft) return left;
    return toUp <= toUpperLeft ? up : upperLeft;
}

/// Undoes the Paeth filter, the one that the package's sheets mostly use, and the slowest: each pixel waits for the
/// one to its left, so the channels of a pixel go together.
template <std::size_t bpp>
void unpaeth(std::uint8_t* row, const std::uint8_t* above, std::size_t length) {
    // The first pixel has nothing to its left; with zeros there, the prediction is always the byte
    // above.
    for (std::size_t i = 0; i < bpp; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
    std::size_t i = bpp;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const auto load = [&](const std::uint8_t* from) {
        // Just bpp bytes are copied, so a three-byte pixel at the row's end reads nothing beyond
        // it, and its fourth lane stays 0. The channels are widened to 16 bits because the
        // differences reach from -510 to 510.
        std::uint32_t word = 0;
        std::memcpy(&word, from, bpp);
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(word)), zero);
    };
    const auto absolute = [&](__m128i value) { return _mm_max_epi16(value, _mm_sub_epi16(zero, value)); };
    const auto choose = [](__m128i mask, __m128i yes, __m128i no) {
        return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
    };
    __m128i left = load(row);
    for (; i < length; i += bpp) {
        const __m128i up = load(above + i);
        const __m128i upperLeft = load(above + i - bpp);
        const __m128i fromUp = _mm_sub_epi16(up, upperLeft);
        const __m128i fromLeft = _mm_sub_epi16(left, upperLeft);
        const __m128i toLeft = absolute(fromUp);
        const __m128i toUp = absolute(fromLeft);
        const __m128i toUpperLeft = absolute(_mm_add_epi16(fromUp, fromLeft));
        const __m128i nearest = _mm_min_epi16(toUpperLeft, _mm_min_epi16(toLeft, toUp));
        // Left is tested first and up second, which settles ties as paeth does.
        const __m128i predicted =
            choose(_mm_cmpeq_epi16(toLeft, nearest), left, choose(_mm_cmpeq_epi16(toUp, nearest), up, upperLeft));
        std::uint32_t word = 0;
        std::memcpy(&word, row + i, bpp);
        // The predictions lie within 0 to 255, so packing keeps them, and the byte addition wraps
        // like the casts in the plain loop.
        const __m128i pixel =
            _mm_add_epi8(_mm_cvtsi32_si128(static_cast<int>(word)), _mm_packus_epi16(predicted, predicted));
        word = static_cast<std::uint32_t>(_mm_cvtsi128_si32(pixel));
        std::memcpy(row + i, &word, bpp);
        left = _mm_unpacklo_epi8(pixel, zero);
    }
#endif
    // Does the rest of the row without SSE2. After the loop above nothing is left, as the length
    // is a multiple of bpp.
    for (; i < length; ++i) {
        row[i] = static_cast<std::uint8_t>(row[i] + paeth(row[i - bpp], above[i], above[i - bpp]));
    }
}

/// Undoes a row's filter in place; `above` is the row before, already undone, or zeros for the first.
template <std::size_t bpp>
bool unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* above, std::size_t length) {
    switch (filter) {
    case kNone: return true;
    case kSub:
        // Starts at the second pixel, as the first has no left neighbour and is stored as it is.
        // It runs left to right because row[i - bpp] must be undone already.
        for (std::size_t i = bpp; i < length; ++i) row[i] = static_cast<std::uint8_t>(row[i] + row[i - bpp]);
        return true;
    case kUp:
        for (std::size_t i = 0; i < length; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
        return true;
    case kAverage:
        for (std::size_t i = 0; i < bpp; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i] / 2);
        for (std::size_t i = bpp; i < length; ++i) {
            // Summed as int, so 200 and 101 give 150 with no carry lost.
            row[i] = static_cast<std::uint8_t>(row[i] + (row[i - bpp] + above[i]) / 2);
        }
        return true;
    case kPaeth: unpaeth<bpp>(row, above, length); return true;
    default: return false;
    }
}

/// Appends a row of undone pixels as premultiplied red, green, blue and alpha.
void appendPremultiplied(const std::uint8_t* row, std::uint32_t width, int channels, std::uint8_t* to) {
    for (std::uint32_t x = 0; x < width; ++x, row += channels, to += 4) {
        const std::uint8_t alpha = channels == 4 ? row[3] : kOpaque;
        if (alpha == kOpaque) {
            to[0] = row[0];
            to[1] = row[1];
            to[2] = row[2];
        } else {
            to[0] = modulate(row[0], alpha);
            to[1] = modulate(row[1], alpha);
            to[2] = modulate(row[2], alpha);
        }
        to[3] = alpha;
    }
}

}  // namespace

std::optional<Bitmap> decodePlainPng(std::span<const std::uint8_t> bytes) {
    const std::optional<Chunks> chunks = readChunks(bytes);
    if (!chunks) return std::nullopt;
    const auto [width, height, channels] = chunks->header;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * channels;
    // Each row carries its filter byte in front: 2 x 2 pixels of RGB take (6 + 1) * 2 = 14 bytes.
    const std::size_t filtered = (rowBytes + 1) * height;

    // Not zeroed first: the inflate fills every byte, or the picture is refused.
    const std::unique_ptr<std::uint8_t[]> rows(new std::uint8_t[filtered]);
    const std::unique_ptr<libdeflate_decompressor, FreeDecompressor> inflater(libdeflate_alloc_decompressor());
    std::size_t inflated = 0;
    // Inflating can succeed with less than the buffer holds, so the size is compared as well; more
    // than it holds is an error of its own.
    if (!inflater ||
        libdeflate_zlib_decompress(inflater.get(), chunks->compressed.data(), chunks->compressed.size(), rows.get(),
                                   filtered, &inflated) != LIBDEFLATE_SUCCESS ||
        inflated != filtered) {
        return std::nullopt;
    }

    Bitmap bitmap{static_cast<int>(width), static_cast<int>(height), {}};
    bitmap.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    const std::vector<std::uint8_t> zeros(rowBytes + 1);
    const std::uint8_t* above = zeros.data() + 1;
    for (std::uint32_t y = 0; y < height; ++y) {
        std::uint8_t* row = rows.get() + y * (rowBytes + 1);
        const bool undone = channels == 4 ? unfilter<4>(row[0], row + 1, above, rowBytes)
                                          : unfilter<3>(row[0], row + 1, above, rowBytes);
        if (!undone) return std::nullopt;
        // Premultiplied into a separate buffer, because the next row's filter needs this row's
        // bytes from before the multiplication.
        appendPremultiplied(row + 1, width, channels, bitmap.pixels.data() + static_cast<std::size_t>(y) * width * 4);
        above = row + 1;
    }
    return bitmap;
}

}  // namespace engine
