#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/graphics/Graphics.h"

namespace engine {

/// A picture that can be drawn.
class Texture : public Object {
public:
    /// A picture made in memory, such as a page of glyphs; no cache holds it. `pixelsPerPoint` is its own scale.
    static Ref<Texture> createFromPixels(std::string_view name, Bitmap pixels, float pixelsPerPoint);

    /// Replaces a block of the pixels, `x` and `y` counting from the upper left corner.
    void updatePixels(int x, int y, const Bitmap& block);

    /// In points: the pixels divided by the content scale.
    Size getContentSize() const;
    int getPixelWidth() const;
    int getPixelHeight() const;

    /// The file or key that it was loaded under.
    const std::string& getName() const;
};

/// Shares textures by name. PNG and JPEG are told by their content.
class TextureCache {
public:
    /// Null when the file is missing or, with one log line, cannot be decoded.
    Ref<Texture> load(std::string_view path);

    /// Replaces whatever the key held; null when the bytes cannot be decoded.
    Ref<Texture> load(std::string_view key, std::span<const std::uint8_t> bytes);

    Ref<Texture> find(std::string_view pathOrKey) const;

    /// Sprites that show the texture keep it.
    void remove(std::string_view pathOrKey);
    void removeUnused();
};

TextureCache& textures();

}  // namespace engine
