#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/graphics/Graphics.h"

namespace engine {

/// What a texture's pixels hold on the device. A grey picture needs no more than its grey and its alpha, and draws the
/// same from one or two bytes a pixel as from four.
enum class PixelFormat : std::uint8_t {
    /// Red, green, blue and alpha: four bytes a pixel.
    Rgba,
    /// Grey and alpha, drawn as red, green and blue alike: two bytes.
    GreyAlpha,
    /// Grey alone, drawn opaque: one byte.
    Grey,
};

int bytesPerPixel(PixelFormat format);

/// Pixels in a texture's format, top row first.
struct TexturePixels {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Rgba;
    std::vector<std::uint8_t> bytes;
};

/// A decoded picture in the fewest bytes a pixel that draw it the same: grey when every pixel is an opaque grey, grey
/// and alpha when every pixel is a grey (its alpha multiplied in), else all four channels.
TexturePixels leanPixels(Bitmap picture);

/// A picture that can be drawn. It reaches the device when it is first drawn, and again after a lost context.
class Texture : public Object {
public:
    /// A picture made in memory, such as a page of glyphs; no cache holds it. `pixelsPerPoint` is its own scale.
    static Ref<Texture> createFromPixels(std::string_view name, Bitmap pixels, float pixelsPerPoint);

    /// A picture made in memory that starts blank and is filled in blocks, such as a page of glyphs. It keeps only the
    /// rows down to the lowest block written, and the device holds nothing defined below them.
    static Ref<Texture> createBlank(std::string_view name, int width, int height, float pixelsPerPoint,
                                    PixelFormat format = PixelFormat::Rgba);

    /// Replaces a block of the pixels, `x` and `y` counting from the upper left corner. A texture of greys takes the
    /// block's red for its grey. A block that does not fit is logged and skipped.
    void updatePixels(int x, int y, const Bitmap& block);

    /// How many rows of its pixels, from the top, the texture keeps in memory: a picture made in memory all of them (a
    /// blank one those down to its lowest block); a decoded one all until it reaches the device, or until it has long
    /// waited undrawn, and then none.
    int getKeptRows() const { return static_cast<int>(pixels_.size() / rowBytes()); }
    /// The memory that those rows take, in bytes.
    std::size_t getKeptBytes() const { return pixels_.capacity(); }

    PixelFormat getFormat() const { return format_; }

    /// In points: the pixels divided by the content scale.
    Size getContentSize() const;
    int getPixelWidth() const { return width_; }
    int getPixelHeight() const { return height_; }
    float getPixelsPerPoint() const { return pixelsPerPoint_; }

    /// How many textures are alive, cached or not.
    static int getLiveCount() { return liveCount_; }

    /// The file or key that it was loaded under.
    const std::string& getName() const { return name_; }

    /// Binds it to the current texture unit, first sending it to the device if this context has not seen it.
    void bind() const;

    /// Where the pixels come from again after a lost context.
    enum class Source {
        /// Read from the file once more.
        File,
        /// Decoded from the kept bytes.
        Memory,
        /// Kept as they are, since they change.
        Pixels,
        /// Drawn by a render target, which paints them again.
        Target,
    };

    /// Use the cache, `createFromPixels` or a render target.
    Texture(Source source, std::string_view name, TexturePixels pixels, float pixelsPerPoint);
    ~Texture() override;

private:
    friend class TextureCache;
    friend class RenderTarget;

    /// The pixels of a decoded picture, once more.
    std::vector<std::uint8_t> decodeAgain() const;
    void send() const;
    /// Gives the memory of the kept pixels back, not only their rows.
    void letPixelsGo() const { std::vector<std::uint8_t>().swap(pixels_); }
    std::size_t rowBytes() const { return static_cast<std::size_t>(width_) * bytesPerPixel(format_); }

    Source source_;
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::Rgba;
    float pixelsPerPoint_ = 1;
    /// Pixels in the texture's format that have not reached the device yet, or, for the source `Pixels`, always: all
    /// rows but for a blank picture's, which keeps those down to its lowest block.
    mutable std::vector<std::uint8_t> pixels_;
    std::vector<std::uint8_t> encoded_;
    mutable unsigned deviceName_ = 0;
    mutable std::uint64_t generation_ = 0;
    /// The cache's count of frames when the picture was loaded.
    std::uint64_t loadedFrame_ = 0;

    static inline int liveCount_ = 0;
};

/// Shares textures by name. PNG and JPEG are told by their content.
class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    /// Waits for the pictures still decoding.
    ~TextureCache();

    /// Null when the file is missing or, with one log line, cannot be decoded. A prefetched picture is taken as its
    /// worker left it, waited for if it is not done yet.
    Ref<Texture> load(std::string_view path);

    /// Starts decoding pictures that are about to be loaded, each on a worker thread of its own, so that a scene that
    /// loads several waits for the slowest rather than for all in turn, and one asked for early does not hold up the
    /// frame that loads it. PNGs and JPEGs that the quick decoders take go to a worker, which also narrows a grey one
    /// to its lean pixels; the files are read here. Pictures loaded or already on their way are skipped.
    void prefetch(std::span<const std::string> paths);

    /// How many prefetched pictures have not been loaded yet.
    int getPrefetchCount() const { return static_cast<int>(prefetched_.size()); }

    /// Replaces whatever the key held; null when the bytes cannot be decoded.
    Ref<Texture> load(std::string_view key, std::span<const std::uint8_t> bytes);

    Ref<Texture> find(std::string_view pathOrKey) const;

    /// Counts a frame drawn. The decoded pixels of a picture that has waited undrawn for `kUndrawnFrames` since it was
    /// loaded (an emoticon that nobody sent, a word of an action not taken) are let go; they are decoded again if it
    /// is ever drawn.
    void frameDrawn();
    static constexpr std::uint64_t kUndrawnFrames = 180;

    /// Sprites that show the texture keep it.
    void remove(std::string_view pathOrKey);
    void removeUnused();

private:
    std::unordered_map<std::string, Ref<Texture>> textures_;
    std::unordered_map<std::string, std::future<std::optional<TexturePixels>>> prefetched_;
    std::uint64_t frames_ = 0;
};

TextureCache& textures();

/// Loads a picture that the game asks for, as `load` does, and notes it as missing when the package lacks it.
Ref<Texture> loadWantedTexture(std::string_view path);

}  // namespace engine
