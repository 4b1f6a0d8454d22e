#pragma once

#include <cstdint>
#include <ostream>

#include "tests/support/EngineTest.h"

namespace support {

/// A colour read back from the device, with its alpha multiplied in.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr bool operator==(const Pixel&) const = default;

    /// Each channel within `tolerance` of the other's, since filtering and blending round.
    bool isNear(const Pixel& other, int tolerance = 3) const;
};

std::ostream& operator<<(std::ostream& out, const Pixel& pixel);

inline constexpr Pixel kBlackPixel{0, 0, 0, 255};

/// An engine test with a real graphics context: OpenGL ES 2 on an offscreen surface, made once for the whole program.
/// The frame is 512 x 288 pixels for the design size of 512 x 288 points, so a point is a pixel unless a test says
/// otherwise in `frameSize`.
class GraphicsTest : public EngineTest {
public:
    /// The largest frame that a test may ask for.
    static constexpr engine::Size kSurfaceSize{1024, 768};

protected:
    void SetUp() override;
    engine::StartOptions startOptions() override;

    /// The frame, in pixels; at most `kSurfaceSize`.
    virtual engine::Size frameSize() const { return {512, 288}; }

    /// Replaces the graphics context by a new one and tells the engine, as the host does after the app was away.
    void loseContext();

    /// Draws a frame as the host does, and keeps what it shows.
    const engine::Bitmap& render();

    /// The pixel at a world point of the last rendered frame.
    Pixel pixelAt(engine::Point world) const;

    /// Writes the last rendered frame into a PNG, for a person to look at.
    void savePicture(const std::string& path) const;

    engine::Bitmap frame;
};

/// The pixel at a place of a bitmap, counting from its upper left corner.
Pixel pixelOf(const engine::Bitmap& bitmap, int x, int y);

/// A bitmap of one straight (not premultiplied) colour.
engine::Bitmap filledBitmap(int width, int height, Pixel color);

/// Paints a rectangle of a bitmap, in pixels from its upper left corner.
void fillRect(engine::Bitmap& bitmap, int x, int y, int width, int height, Pixel color);

/// Encodes a bitmap as PNG, or as JPEG at high quality.
std::string encodePng(const engine::Bitmap& bitmap);
std::string encodeJpeg(const engine::Bitmap& bitmap);

}  // namespace support
