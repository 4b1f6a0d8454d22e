/*
 * Checks that the pixel buffer matches the picture's size, wraps it in an SDL surface without
 * copying, and has SDL_image save it.
 */
#include "desktop/script/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"

namespace desktop::script {

bool writePng(const engine::Bitmap& picture, const std::filesystem::path& file) {
    // Four bytes a pixel, so 2 by 3 needs 24. Widening before the multiplication keeps large
    // pictures from overflowing int.
    const std::size_t expected = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4;
    if (picture.width <= 0 || picture.height <= 0 || picture.pixels.size() != expected) {
        engine::logWarning("no picture to write to {}", file.string());
        return false;
    }
    std::error_code error;
    // The error is not looked at, since a missing folder makes the save below fail.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    // SDL only reads the pixels here, though its signature does not say so.
    void* pixels = const_cast<std::uint8_t*>(picture.pixels.data());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.width, picture.height, 32,
                                                              picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool written = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!written) engine::logWarning("cannot write {}: {}", file.string(), SDL_GetError());
    // Frees the surface but not the borrowed pixels, and accepts null.
    SDL_FreeSurface(surface);
    return written;
}

}  // namespace desktop::script
