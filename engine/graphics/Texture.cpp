/*
 * Holds pictures as bytes and makes device textures of them when they are first bound. `bind()`
 * calls `send()` whenever the current context has no texture for the picture. Pictures decoded
 * from a file or from memory give up their bytes on sending and are decoded again after a lost
 * context. Those made from pixels keep theirs, because there is no other source to restore them
 * from, and `updatePixels()` changes both the kept bytes and the device's copy. Grey pictures can
 * be stored in one or two bytes a pixel instead of four.
 */
#include "engine/graphics/Texture.h"

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/graphics/Gl.h"
#include "engine/graphics/Picture.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

// Of a `Bitmap`, which is RGBA; a texture's own pixels may take fewer, see `bytesPerPixel`.
constexpr int kBytesPerPixel = 4;

bool isWhole(const Bitmap& bitmap) {
    // The cast comes before the multiplication, so that a large picture's size is not computed in
    // int. A picture of 2 x 3 pixels needs 24 bytes.
    return bitmap.width > 0 && bitmap.height > 0 &&
           bitmap.pixels.size() == static_cast<std::size_t>(bitmap.width) * bitmap.height * kBytesPerPixel;
}

// The device expands luminance to equal red, green and blue, with alpha 1 if the format has none,
// so the same shaders read all three formats.
GLenum deviceFormat(PixelFormat format) {
    switch (format) {
    case PixelFormat::Rgba: return GL_RGBA;
    case PixelFormat::GreyAlpha: return GL_LUMINANCE_ALPHA;
    case PixelFormat::Grey: return GL_LUMINANCE;
    }
    return GL_RGBA;
}

/// Four-byte pixels in a format of fewer bytes: the red stands for the grey.
std::vector<std::uint8_t> narrowed(std::span<const std::uint8_t> rgba, PixelFormat format) {
    if (format == PixelFormat::Rgba) return {rgba.begin(), rgba.end()};
    const int bytes = bytesPerPixel(format);
    // Two pixels, 8 bytes, shrink to 4 as grey with alpha and to 2 as grey.
    std::vector<std::uint8_t> narrow(rgba.size() / kBytesPerPixel * bytes);
    auto to = narrow.begin();
    for (std::size_t from = 0; from < rgba.size(); from += kBytesPerPixel) {
        *to++ = rgba[from];
        if (format == PixelFormat::GreyAlpha) *to++ = rgba[from + 3];
    }
    return narrow;
}

}  // namespace

int bytesPerPixel(PixelFormat format) {
    switch (format) {
    case PixelFormat::Rgba: return 4;
    case PixelFormat::GreyAlpha: return 2;
    case PixelFormat::Grey: return 1;
    }
    return 4;
}

TexturePixels leanPixels(Bitmap picture) {
    bool grey = true;
    bool opaque = true;
    const std::vector<std::uint8_t>& rgba = picture.pixels;
    // Stops at the first coloured pixel. `opaque` may then be unfinished, but it is consulted only
    // when every pixel is grey.
    for (std::size_t i = 0; grey && i + 3 < rgba.size(); i += kBytesPerPixel) {
        grey = rgba[i] == rgba[i + 1] && rgba[i] == rgba[i + 2];
        opaque = opaque && rgba[i + 3] == kOpaque;
    }
    // `rgba` refers to the bytes moved away here, so it must not be read after this move.
    if (!grey) return {picture.width, picture.height, PixelFormat::Rgba, std::move(picture.pixels)};
    // The pixels (9, 9, 9, 255) and (40, 40, 40, 128) become 9 255 40 128; were both opaque, they
    // would become 9 40.
    const PixelFormat format = opaque ? PixelFormat::Grey : PixelFormat::GreyAlpha;
    return {picture.width, picture.height, format, narrowed(rgba, format)};
}

// A scale of zero or less becomes 1, since `getContentSize` divides by it.
Texture::Texture(Source source, std::string_view name, TexturePixels pixels, float pixelsPerPoint)
    : source_(source),
      name_(name),
      width_(pixels.width),
      height_(pixels.height),
      format_(pixels.format),
      pixelsPerPoint_(pixelsPerPoint > 0 ? pixelsPerPoint : 1),
      pixels_(std::move(pixels.bytes)) {
    ++liveCount_;
}

Texture::~Texture() {
    --liveCount_;
    // A name from a lost context may belong to another texture now, so it is left alone.
    if (deviceName_ && generation_ == gl::generation()) glDeleteTextures(1, &deviceName_);
}

Ref<Texture> Texture::createFromPixels(std::string_view name, Bitmap pixels, float pixelsPerPoint) {
    if (!isWhole(pixels)) {
        logWarning("the picture {} of {} x {} pixels has {} bytes", name, pixels.width, pixels.height,
                   pixels.pixels.size());
        return nullptr;
    }
    // Stays RGBA even when all grey, so that later blocks may bring colour or transparency.
    return make<Texture>(Source::Pixels, name,
                         TexturePixels{pixels.width, pixels.height, PixelFormat::Rgba, std::move(pixels.pixels)},
                         pixelsPerPoint);
}

Ref<Texture> Texture::createBlank(std::string_view name, int width, int height, float pixelsPerPoint,
                                  PixelFormat format) {
    if (width <= 0 || height <= 0) {
        logWarning("the picture {} cannot be {} x {} pixels", name, width, height);
        return nullptr;
    }
    // Starts without any bytes; `updatePixels` adds rows down to the lowest one written, which
    // spares memory for a picture that fills from the top.
    return make<Texture>(Source::Pixels, name, TexturePixels{width, height, format, {}}, pixelsPerPoint);
}

void Texture::updatePixels(int x, int y, const Bitmap& block) {
    // Other sources are refused, as they do not keep their bytes once sent. The block is always
    // RGBA, whatever the texture's format.
    const bool fits = source_ == Source::Pixels && isWhole(block) && x >= 0 && y >= 0 && x + block.width <= width_ &&
                      y + block.height <= height_;
    if (!fits) {
        logWarning("a block of {} x {} pixels at {}, {} does not fit the picture {}", block.width, block.height, x, y,
                   name_);
        return;
    }
    // Remembered before the rows grow, to tell below whether the device lacks more than the block
    // itself.
    const int keptRows = getKeptRows();
    // New rows are filled with zeros. With no rows kept, a block 20 high at y = 10 makes 30 rows,
    // the first 10 of them blank.
    if (y + block.height > keptRows) pixels_.resize(rowBytes() * (y + block.height));
    const std::vector<std::uint8_t> narrow = narrowed(block.pixels, format_);
    const auto bytes = static_cast<std::size_t>(bytesPerPixel(format_));
    const std::size_t blockRowBytes = static_cast<std::size_t>(block.width) * bytes;
    for (int row = 0; row < block.height; ++row) {
        const auto from = narrow.begin() + static_cast<std::ptrdiff_t>(row * blockRowBytes);
        const auto to = pixels_.begin() + static_cast<std::ptrdiff_t>((y + row) * rowBytes() + x * bytes);
        std::copy_n(from, blockRowBytes, to);
    }
    // Nothing to update on the device yet: the next `bind()` sends all kept rows, this block
    // included.
    if (!deviceName_ || generation_ != gl::generation()) return;
    glBindTexture(GL_TEXTURE_2D, deviceName_);
    // The default alignment of 4 expects padded rows, but these are packed: a grey row 3 pixels
    // wide has just 3 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = deviceFormat(format_);
    if (getKeptRows() == keptRows) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, block.width, block.height, format, GL_UNSIGNED_BYTE, narrow.data());
        return;
    }
    // The rows newly kept reach the device whole, blanks beside the block included, so that it holds what is kept.
    const int top = std::min(y, keptRows);
    // With 30 rows kept, a block 5 high at y = 35 makes 40 rows, and rows 30 to 39 are sent. At y
    // = 25 with height 15, sending starts at 25, as the block also changes rows that were there
    // before. Full-width rows lie together in `pixels_`, so they can go in one call.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width_, getKeptRows() - top, format, GL_UNSIGNED_BYTE,
                    pixels_.data() + top * rowBytes());
}

Size Texture::getContentSize() const {
    return Size{width_, height_} / pixelsPerPoint_;
}

void Texture::bind() const {
    // Sending waits until here, so a texture can be created without a context.
    if (!deviceName_ || generation_ != gl::generation()) send();
    glBindTexture(GL_TEXTURE_2D, deviceName_);
}

std::vector<std::uint8_t> Texture::decodeAgain() const {
    std::optional<Bitmap> again;
    if (source_ == Source::Memory) {
        again = decodePicture(encoded_, name_);
    } else if (const auto bytes = files().readBytes(name_)) {
        again = decodePicture(*bytes, name_);
    }
    // The picture must match what was first loaded: the size and the format are fixed in this
    // object, and `send()` describes the bytes by them.
    if (again && again->width == width_ && again->height == height_) {
        TexturePixels lean = leanPixels(std::move(*again));
        if (lean.format == format_) return std::move(lean.bytes);
    }
    logWarning("the picture {} could not be sent to the device again", name_);
    // With no bytes, `send()` still allocates a texture of the right size, so binding works but
    // its contents are undefined.
    return {};
}

void Texture::send() const {
    // A decoded picture is sent once and then let go; after a lost context it is decoded again.
    const bool keepsPixels = source_ == Source::Pixels;
    const bool decoded = source_ == Source::File || source_ == Source::Memory;
    // The exchange leaves `pixels_` empty, and that emptiness is what makes the next `send()`
    // decode again. The local vector keeps the bytes alive until the upload is done.
    const std::vector<std::uint8_t> pixels =
        decoded ? (pixels_.empty() ? decodeAgain() : std::exchange(pixels_, {})) : std::vector<std::uint8_t>{};
    const std::vector<std::uint8_t>& sent = keepsPixels ? pixels_ : pixels;
    // Below `height_` when a blank picture is partly filled, and 0 when there are no bytes at all.
    // For 100 RGBA pixels a row, 4000 bytes are 10 rows.
    const int sentRows = static_cast<int>(sent.size() / rowBytes());

    glGenTextures(1, &deviceName_);
    generation_ = gl::generation();
    glBindTexture(GL_TEXTURE_2D, deviceName_);
    // The default minifying filter expects mipmaps, and without them the texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 demands clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Row 0 is the top row, which texture coordinate v = 0 reads. A render target's pixels start out undefined.
    const bool whole = sentRows == height_;
    const GLenum format = deviceFormat(format_);
    // OpenGL ES 2 wants the internal format equal to the format. Null allocates without reading,
    // which matters when fewer rows are kept than the call would read.
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width_, height_, 0, format, GL_UNSIGNED_BYTE,
                 whole ? sent.data() : nullptr);
    // A blank picture's rows below those kept are never drawn, so the device need not be told that they are blank.
    if (!whole && sentRows > 0) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, sentRows, format, GL_UNSIGNED_BYTE, sent.data());
    }
}

}  // namespace engine
