/*
 * Compares `decodeJpeg` with the decoding of SDL_image, which serves as the reference. Pictures
 * are generated, encoded to JPEG in memory and decoded both ways, and the pixels must agree byte
 * for byte. Damaged and shortened data checks the failing paths as well.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "engine/graphics/JpegDecoder.h"
#include "engine/graphics/Picture.h"
#include "tests/support/GraphicsTest.h"

using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

/// The pixels as the general decoder gives them, row by row in red, green, blue and alpha.
Bytes generalDecoding(const Bytes& jpeg) {
    // The 1 makes SDL_image close the memory stream, whether or not decoding succeeds.
    SDL_Surface* decoded = IMG_LoadTyped_RW(SDL_RWFromConstMem(jpeg.data(), static_cast<int>(jpeg.size())), 1, "JPG");
    SDL_Surface* rgba = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    Bytes pixels;
    // A failed decode leaves the surface null and the result empty. Rows are copied one at a time
    // because the pitch may exceed four bytes per pixel, and that padding must not get into the
    // comparison.
    for (int row = 0; rgba && row < rgba->h; ++row) {
        const auto* from =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch;
        pixels.insert(pixels.end(), from, from + static_cast<std::ptrdiff_t>(rgba->w) * 4);
    }
    // SDL accepts null here, so the failing paths need no check of their own.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(decoded);
    return pixels;
}

/// A picture with edges and gradients, which the compression blurs.
Bitmap scenery(int width, int height) {
    Bitmap bitmap{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rises from left to right but stays below 255, since x is less than the width: at
            // width 37 the last column gets 36 * 255 / 37 = 248.
            const auto shade = static_cast<std::uint8_t>((x * 255) / width);
            const bool band = (y / 5) % 2 == 0;
            bitmap.pixels.insert(bitmap.pixels.end(), {shade, static_cast<std::uint8_t>(band ? 200 : 30),
                                                       static_cast<std::uint8_t>(y * 7), 255});
        }
    }
    return bitmap;
}

TEST(JpegDecoderTest, GivesTheGeneralDecodersPixelsOpaque) {
    // Neither 37 nor 21 is a multiple of 8, so the last JPEG blocks reach past the picture and
    // must be trimmed at both edges.
    const Bytes jpeg = bytesOf(support::encodeJpeg(scenery(37, 21)));
    const std::optional<Bitmap> decoded = decodeJpeg(jpeg);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 37);
    EXPECT_EQ(decoded->height, 21);
    EXPECT_EQ(decoded->pixels, generalDecoding(jpeg));
    // Alpha is every fourth byte, from index 3 on. The assertion ends the test at the first wrong
    // one instead of reporting each pixel.
    for (std::size_t alpha = 3; alpha < decoded->pixels.size(); alpha += 4) ASSERT_EQ(decoded->pixels[alpha], 255);
}

TEST(JpegDecoderTest, ADamagedJpegGivesNothingAndACutOneNoMoreThanItsRows) {
    const Bytes jpeg = bytesOf(support::encodeJpeg(scenery(16, 16)));
    // The first entry breaks off after three bytes of a real file; the second is too short to hold
    // a picture.
    const Bytes damaged[] = {
        Bytes(jpeg.begin(), jpeg.begin() + 3),
        Bytes{0xff, 0xd8, 0xff, 0xe0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Bytes& bytes : damaged) {
        EXPECT_FALSE(decodeJpeg(bytes)) << bytes.size() << " bytes";
        EXPECT_FALSE(decodePicture(bytes, "damaged.jpg")) << bytes.size() << " bytes";
    }
    // The rows that a cut picture lacks come out grey, as the general decoder makes them.
    const Bytes cut(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() * 2 / 3));
    // Giving nothing is accepted for a cut file. If a bitmap does come back, it must have its full
    // 16 x 16 size and match the reference, grey rows included.
    if (const std::optional<Bitmap> decoded = decodeJpeg(cut)) {
        EXPECT_EQ(decoded->pixels.size(), 16u * 16 * 4);
        EXPECT_EQ(decoded->pixels, generalDecoding(cut));
    }
}

}  // namespace
