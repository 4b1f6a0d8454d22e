/*
 * Gives engine tests a real OpenGL ES context and reads back what they draw. One offscreen window
 * and context serve the whole program; SetUp makes the context current before the engine starts.
 * render() stores the drawn frame, and pixelAt() and savePicture() work on that stored copy, so
 * they need a render() first. The bitmap helpers build pictures in memory and encode them as image
 * files for tests to load.
 */
#include "tests/support/GraphicsTest.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

#include <SDL.h>
#include <SDL_image.h>

using namespace engine;

namespace support {
namespace {

constexpr int kStencilBits = 8;

/// The window and context of the whole test program. Tests that need no drawing never make it.
class OffscreenContext {
public:
    // Never destroyed: the driver would be unloaded before the leak checker looks at what it keeps for good.
    static OffscreenContext& get() {
        // Built on the first call. A failed attempt is kept too, so later tests report the same
        // problem without trying again.
        static auto* context = new OffscreenContext();
        return *context;
    }

    bool isReady() const { return context_ != nullptr; }
    const std::string& problem() const { return problem_; }
    void makeCurrent() const { SDL_GL_MakeCurrent(window_, context_); }

    /// Puts a new context in the old one's place, as a phone does when the app comes back: nothing made in the old
    /// one exists in the new. The old one is kept aside rather than destroyed, since the software driver loses track
    /// of some of a destroyed context's memory, which the leak checker would blame on the test.
    void replace() {
        // The new context is created while the old one still exists, because the argument is
        // evaluated before the exchange takes place.
        retired_.push_back(std::exchange(context_, SDL_GL_CreateContext(window_)));
        makeCurrent();
    }

private:
    OffscreenContext() {
        // The hint has to come before the video start below, which is when SDL picks its driver.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            problem_ = SDL_GetError();
            return;
        }
        // SDL reads these attributes when it creates the window and the context, so they must be
        // set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
        // The window takes the largest size a test may ask for, since it is shared and is not
        // resized for smaller frames.
        window_ = SDL_CreateWindow("tests", 0, 0, static_cast<int>(GraphicsTest::kSurfaceSize.width),
                                   static_cast<int>(GraphicsTest::kSurfaceSize.height), SDL_WINDOW_OPENGL);
        context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
        if (!context_) problem_ = SDL_GetError();
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::vector<SDL_GLContext> retired_;
    std::string problem_;
};

}  // namespace

bool Pixel::isNear(const Pixel& other, int tolerance) const {
    const auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    return near(r, other.r) && near(g, other.g) && near(b, other.b) && near(a, other.a);
}

// The channels are turned into int because a stream would print a uint8_t as a character.
std::ostream& operator<<(std::ostream& out, const Pixel& pixel) {
    return out << "rgba(" << int{pixel.r} << ", " << int{pixel.g} << ", " << int{pixel.b} << ", " << int{pixel.a}
               << ")";
}

Pixel pixelOf(const Bitmap& bitmap, int x, int y) {
    // A place outside fails the test but does not end it: the caller goes on with a pixel of all
    // zeros.
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) {
        ADD_FAILURE() << "no pixel at " << x << ", " << y << " of " << bitmap.width << " x " << bitmap.height;
        return {};
    }
    // Rows follow each other without padding, four bytes to a pixel. In a bitmap 512 wide, the
    // pixel at 3, 2 starts at byte (2 * 512 + 3) * 4 = 4108.
    const auto* p = &bitmap.pixels[(static_cast<std::size_t>(y) * bitmap.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

Bitmap filledBitmap(int width, int height, Pixel color) {
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    fillRect(bitmap, 0, 0, width, height, color);
    return bitmap;
}

// The rectangle must lie inside the bitmap, as the places are not checked here. A width or height
// of 0 paints nothing.
void fillRect(Bitmap& bitmap, int x, int y, int width, int height, Pixel color) {
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            auto* p = &bitmap.pixels[(static_cast<std::size_t>(row) * bitmap.width + column) * 4];
            p[0] = color.r, p[1] = color.g, p[2] = color.b, p[3] = color.a;
        }
    }
}

namespace {

constexpr int kJpegQuality = 95;

// Runs an SDL_image writer against a stream that appends to a string. The surface borrows the
// bitmap's pixels without a copy, so the bitmap must outlive it. `save` has to close the stream,
// which frees it, and may use it only to write, since no reading or seeking is set up.
template <class Save>
std::string encode(const Bitmap& bitmap, Save save) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                           32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
    std::string bytes;
    SDL_RWops* stream = SDL_AllocRW();
    stream->hidden.unknown.data1 = &bytes;
    // SDL takes a plain function pointer, so the lambda can capture nothing and finds the string
    // through the stream's user data. The result counts items, not bytes; returning `count`
    // reports full success.
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    save(surface, stream);
    SDL_FreeSurface(surface);
    return bytes;
}

}  // namespace

std::string encodePng(const Bitmap& bitmap) {
    // The last argument, 1, tells SDL_image to close the stream when done, as encode() requires.
    return encode(bitmap, [](SDL_Surface* surface, SDL_RWops* stream) { IMG_SavePNG_RW(surface, stream, 1); });
}

std::string encodeJpeg(const Bitmap& bitmap) {
    return encode(bitmap,
                  [](SDL_Surface* surface, SDL_RWops* stream) { IMG_SaveJPG_RW(surface, stream, 1, kJpegQuality); });
}

void GraphicsTest::SetUp() {
    OffscreenContext& context = OffscreenContext::get();
    ASSERT_TRUE(context.isReady()) << "no offscreen graphics context: " << context.problem();
    context.makeCurrent();
    EngineTest::SetUp();
}

StartOptions GraphicsTest::startOptions() {
    StartOptions options = EngineTest::startOptions();
    options.frameSize = frameSize();
    return options;
}

void GraphicsTest::loseContext() {
    // The new context must be in place first, because the engine restores its graphics into the
    // current one.
    OffscreenContext::get().replace();
    runtime::restoreGraphics();
}

// The returned reference is to `frame`, so the next call overwrites it; copy it to compare two
// frames.
const Bitmap& GraphicsTest::render() {
    runtime::draw();
    frame = readFrame();
    return frame;
}

Pixel GraphicsTest::pixelAt(Point world) const {
    const Point pixel = director().worldToPixel(world);
    // Rounds down instead of cutting off: -0.5 becomes -1, which pixelOf() reports, where a plain
    // cast would give 0 and quietly read the edge pixel.
    return pixelOf(frame, static_cast<int>(std::floor(pixel.x)), static_cast<int>(std::floor(pixel.y)));
}

void GraphicsTest::savePicture(const std::string& path) const {
    std::ofstream(path, std::ios::binary) << encodePng(frame);
}

}  // namespace support
