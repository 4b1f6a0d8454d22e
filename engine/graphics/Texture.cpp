#include "engine/graphics/Texture.h"

#include "engine/base/Log.h"
#include "engine/graphics/Gl.h"
#include "engine/graphics/Picture.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;

bool isWhole(const Bitmap& bitmap) {
    return bitmap.width > 0 && bitmap.height > 0 &&
           bitmap.pixels.size() == static_cast<std::size_t>(bitmap.width) * bitmap.height * kBytesPerPixel;
}

}  // namespace

Texture::Texture(Source source, std::string_view name, Bitmap pixels, float pixelsPerPoint)
    : source_(source),
      name_(name),
      width_(pixels.width),
      height_(pixels.height),
      pixelsPerPoint_(pixelsPerPoint > 0 ? pixelsPerPoint : 1),
      pixels_(std::move(pixels)) {
    ++liveCount_;
}

Texture::~Texture() {
    --liveCount_;
    if (deviceName_ && generation_ == gl::generation()) glDeleteTextures(1, &deviceName_);
}

Ref<Texture> Texture::createFromPixels(std::string_view name, Bitmap pixels, float pixelsPerPoint) {
    if (!isWhole(pixels)) {
        logWarning("the picture {} of {} x {} pixels has {} bytes", name, pixels.width, pixels.height,
                   pixels.pixels.size());
        return nullptr;
    }
    return make<Texture>(Source::Pixels, name, std::move(pixels), pixelsPerPoint);
}

Ref<Texture> Texture::createBlank(std::string_view name, int width, int height, float pixelsPerPoint) {
    if (width <= 0 || height <= 0) {
        logWarning("the picture {} cannot be {} x {} pixels", name, width, height);
        return nullptr;
    }
    Ref<Texture> texture = make<Texture>(Source::Pixels, name, Bitmap{width, height, {}}, pixelsPerPoint);
    texture->pixels_.height = 0;
    return texture;
}

void Texture::updatePixels(int x, int y, const Bitmap& block) {
    const bool fits = source_ == Source::Pixels && isWhole(block) && x >= 0 && y >= 0 && x + block.width <= width_ &&
                      y + block.height <= height_;
    if (!fits) {
        logWarning("a block of {} x {} pixels at {}, {} does not fit the picture {}", block.width, block.height, x, y,
                   name_);
        return;
    }
    const int keptRows = pixels_.height;
    if (y + block.height > keptRows) {
        pixels_.height = y + block.height;
        pixels_.pixels.resize(static_cast<std::size_t>(width_) * pixels_.height * kBytesPerPixel);
    }
    const std::size_t rowBytes = static_cast<std::size_t>(block.width) * kBytesPerPixel;
    for (int row = 0; row < block.height; ++row) {
        const auto from = block.pixels.begin() + static_cast<std::ptrdiff_t>(row * rowBytes);
        const auto to = pixels_.pixels.begin() + (static_cast<std::ptrdiff_t>(y + row) * width_ + x) * kBytesPerPixel;
        std::copy_n(from, rowBytes, to);
    }
    if (!deviceName_ || generation_ != gl::generation()) return;
    glBindTexture(GL_TEXTURE_2D, deviceName_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (pixels_.height == keptRows) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, block.width, block.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        block.pixels.data());
        return;
    }
    // The rows newly kept reach the device whole, blanks beside the block included, so that it holds what is kept.
    const int top = std::min(y, keptRows);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width_, pixels_.height - top, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels_.pixels.data() + static_cast<std::size_t>(top) * width_ * kBytesPerPixel);
}

Size Texture::getContentSize() const {
    return Size{width_, height_} / pixelsPerPoint_;
}

void Texture::bind() const {
    if (!deviceName_ || generation_ != gl::generation()) send();
    glBindTexture(GL_TEXTURE_2D, deviceName_);
}

Bitmap Texture::decodeAgain() const {
    std::optional<Bitmap> again;
    if (source_ == Source::Memory) {
        again = decodePicture(encoded_, name_);
    } else if (const auto bytes = files().readBytes(name_)) {
        again = decodePicture(*bytes, name_);
    }
    if (again && again->width == width_ && again->height == height_) return std::move(*again);
    logWarning("the picture {} could not be sent to the device again", name_);
    return {};
}

void Texture::send() const {
    // A decoded picture is sent once and then let go; after a lost context it is decoded again.
    const bool keepsPixels = source_ == Source::Pixels;
    const bool decoded = source_ == Source::File || source_ == Source::Memory;
    const Bitmap pixels = decoded ? (pixels_.pixels.empty() ? decodeAgain() : std::exchange(pixels_, {})) : Bitmap{};
    const Bitmap& sent = keepsPixels ? pixels_ : pixels;

    glGenTextures(1, &deviceName_);
    generation_ = gl::generation();
    glBindTexture(GL_TEXTURE_2D, deviceName_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Row 0 is the top row, which texture coordinate v = 0 reads. A render target's pixels start out undefined.
    const bool whole = sent.height == height_;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 whole && !sent.pixels.empty() ? sent.pixels.data() : nullptr);
    // A blank picture's rows below those kept are never drawn, so the device need not be told that they are blank.
    if (!whole && sent.height > 0) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, sent.height, GL_RGBA, GL_UNSIGNED_BYTE, sent.pixels.data());
    }
}

}  // namespace engine
