/*
 * Turns the bytes of a picture file into a bitmap with premultiplied colours. The first bytes
 * decide the format; the quick decoder for that format is tried first, and what it refuses goes to
 * SDL_image, whose rows are copied out and premultiplied here. The quick decoders' results skip
 * that step, as they come back ready to use.
 */
#include "engine/graphics/Picture.h"

#include <algorithm>
#include <memory>

#include <SDL_image.h>

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/graphics/JpegDecoder.h"
#include "engine/graphics/PngDecoder.h"

namespace engine {
namespace {

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint8_t kJpegSignature[] = {0xff, 0xd8, 0xff};
constexpr int kBytesPerPixel = 4;

// The size is tested first, since `first` must not be asked for more bytes than there are.
bool startsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> signature) {
    return bytes.size() >= signature.size() && std::ranges::equal(bytes.first(signature.size()), signature);
}

const char* formatOf(std::span<const std::uint8_t> bytes) {
    if (startsWith(bytes, kPngSignature)) return "PNG";
    if (startsWith(bytes, kJpegSignature)) return "JPG";
    return nullptr;
}

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

Surface decodeSurface(std::span<const std::uint8_t> bytes, const char* format) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    // The 1 hands the stream over: SDL_image closes it, on failure too.
    Surface decoded(IMG_LoadTyped_RW(stream, 1, format));
    if (!decoded) return nullptr;
    // Byte order red, green, blue, alpha, whatever the machine's endianness.
    return Surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace

std::optional<Bitmap> decodePicture(std::span<const std::uint8_t> bytes, std::string_view name) {
    const char* format = formatOf(bytes);
    if (!format) {
        logWarning("{} is not a PNG or JPEG picture", name);
        return std::nullopt;
    }
    std::optional<Bitmap> quick = format == std::string_view("PNG") ? decodePlainPng(bytes) : decodeJpeg(bytes);
    if (quick) return quick;
    const Surface surface = decodeSurface(bytes, format);
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        logWarning("cannot decode the picture {}: {}", name, SDL_GetError());
        return std::nullopt;
    }

    Bitmap bitmap{surface->w, surface->h, {}};
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.width) * kBytesPerPixel;
    // Appended row by row rather than zeroed first: a scene's sheets are megabytes, decoded while it comes up.
    bitmap.pixels.reserve(rowBytes * bitmap.height);
    const auto* source = static_cast<const std::uint8_t*>(surface->pixels);
    for (int row = 0; row < bitmap.height; ++row) {
        // A surface may pad its rows, so the start of each follows from the pitch, and just the
        // pixels' bytes are copied.
        const std::uint8_t* from = source + static_cast<std::size_t>(row) * surface->pitch;
        bitmap.pixels.insert(bitmap.pixels.end(), from, from + rowBytes);
    }
    premultiplyAlpha(bitmap);
    return bitmap;
}

void premultiplyAlpha(Bitmap& bitmap) {
    // Must run once per bitmap, as a second pass would darken translucent pixels again. Comparing
    // `i + 3` also holds for an empty bitmap, where size - 3 would wrap round.
    for (std::size_t i = 0; i + 3 < bitmap.pixels.size(); i += kBytesPerPixel) {
        const std::uint8_t alpha = bitmap.pixels[i + 3];
        if (alpha == kOpaque) continue;
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            bitmap.pixels[channel] = modulate(bitmap.pixels[channel], alpha);
        }
    }
}

void flipRows(Bitmap& bitmap) {
    const auto rowBytes = static_cast<std::ptrdiff_t>(bitmap.width) * kBytesPerPixel;
    auto pixels = bitmap.pixels.begin();
    // The rows are swapped in pairs from the outside in: of five, 0 goes with 4 and 1 with 3, and
    // row 2 stays. With no rows, `bottom` starts at -1 and nothing happens.
    for (std::ptrdiff_t top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixels + top * rowBytes, pixels + (top + 1) * rowBytes, pixels + bottom * rowBytes);
    }
}

}  // namespace engine
