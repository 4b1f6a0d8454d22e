#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/graphics/JpegDecoder.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/PngDecoder.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

constexpr std::uint8_t kPngStart[] = {0x89, 'P', 'N', 'G'};
constexpr std::uint8_t kJpegStart[] = {0xff, 0xd8, 0xff};

bool startsWith(const Bytes& bytes, std::span<const std::uint8_t> start) {
    return bytes.size() >= start.size() && std::ranges::equal(std::span(bytes).first(start.size()), start);
}

/// False, with a log line, for a picture larger than the device's textures.
bool fitsDevice(const TexturePixels& pixels, std::string_view name) {
    if (std::max(pixels.width, pixels.height) <= maxTextureSize()) return true;
    logWarning("the picture {} of {} x {} pixels is larger than the device's textures", name, pixels.width,
               pixels.height);
    return false;
}

std::optional<TexturePixels> lean(std::optional<Bitmap> picture) {
    if (!picture) return std::nullopt;
    return leanPixels(std::move(*picture));
}

/// Decodes a picture that the device can hold; anything else is logged and gives nothing.
std::optional<TexturePixels> decodeForDevice(std::span<const std::uint8_t> bytes, std::string_view name) {
    std::optional<TexturePixels> pixels = lean(decodePicture(bytes, name));
    if (pixels && !fitsDevice(*pixels, name)) return std::nullopt;
    return pixels;
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [path, pixels] : prefetched_) pixels.wait();
}

void TextureCache::prefetch(std::span<const std::string> paths) {
    for (const std::string& path : paths) {
        if (textures_.contains(path) || prefetched_.contains(path)) continue;
        std::optional<Bytes> bytes = files().readBytes(path);
        // A missing file is reported when it is loaded, and anything else is decoded then.
        const bool png = bytes && startsWith(*bytes, kPngStart);
        if (!png && !(bytes && startsWith(*bytes, kJpegStart))) continue;
        // The worker only reads its own bytes and writes its own pixels, which the future hands over.
        try {
            prefetched_.emplace(path, std::async(std::launch::async, [png, bytes = std::move(*bytes)] {
                                    return lean(png ? decodePlainPng(bytes) : decodeJpeg(bytes));
                                }));
        } catch (const std::system_error& error) {
            // No thread to be had: the picture is decoded when it is loaded, as it would be without a prefetch.
            logWarning("cannot decode {} ahead: {}", path, error.what());
            return;
        }
    }
}

Ref<Texture> TextureCache::load(std::string_view path) {
    if (Ref<Texture> known = find(path)) return known;
    std::optional<TexturePixels> pixels;
    if (const auto prefetched = prefetched_.find(std::string(path)); prefetched != prefetched_.end()) {
        pixels = prefetched->second.get();
        prefetched_.erase(prefetched);
        if (pixels && !fitsDevice(*pixels, path)) return nullptr;
    }
    // Any other picture, or one that its worker could not decode, is decoded here, which logs what is wrong with it.
    if (!pixels) {
        const std::optional<Bytes> bytes = files().readBytes(path);
        if (!bytes) return nullptr;
        pixels = decodeForDevice(*bytes, path);
    }
    if (!pixels) return nullptr;

    Ref<Texture> texture = make<Texture>(Texture::Source::File, path, std::move(*pixels), director().getContentScale());
    texture->loadedFrame_ = frames_;
    textures_.emplace(path, texture);
    return texture;
}

Ref<Texture> TextureCache::load(std::string_view key, std::span<const std::uint8_t> bytes) {
    std::optional<TexturePixels> pixels = decodeForDevice(bytes, key);
    if (!pixels) return nullptr;

    Ref<Texture> texture =
        make<Texture>(Texture::Source::Memory, key, std::move(*pixels), director().getContentScale());
    texture->encoded_.assign(bytes.begin(), bytes.end());
    texture->loadedFrame_ = frames_;
    textures_.insert_or_assign(std::string(key), texture);
    return texture;
}

Ref<Texture> TextureCache::find(std::string_view pathOrKey) const {
    const auto found = textures_.find(std::string(pathOrKey));
    return found != textures_.end() ? found->second : nullptr;
}

void TextureCache::frameDrawn() {
    ++frames_;
    // Once a second is often enough to look.
    constexpr std::uint64_t kLookEvery = 60;
    if (frames_ % kLookEvery != 0) return;
    for (auto& [name, texture] : textures_) {
        if (texture->source_ == Texture::Source::Pixels || texture->source_ == Texture::Source::Target) continue;
        if (texture->pixels_.empty() || frames_ - texture->loadedFrame_ < kUndrawnFrames) continue;
        texture->letPixelsGo();
    }
}

void TextureCache::remove(std::string_view pathOrKey) {
    textures_.erase(std::string(pathOrKey));
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

TextureCache& textures() {
    return service<TextureCache>();
}

Ref<Texture> loadWantedTexture(std::string_view path) {
    Ref<Texture> texture = textures().load(path);
    // A picture that is there but damaged has been logged already.
    if (!texture && !files().exists(path)) platform().noteMissing(path);
    return texture;
}

}  // namespace engine
