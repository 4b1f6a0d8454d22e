/*
 * Saves finished Cairo image surfaces as PNG or JPEG files. Both writers first create the target's
 * folder, then hand the pixels to a library, Cairo itself for PNG and SDL_image for JPEG. Failures
 * are logged and returned as false, and the surface stays the caller's.
 */
#include "assets/builder/ImageFiles.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"

namespace package {
namespace {

constexpr int kJpegQuality = 90;

bool makeFolder(const std::filesystem::path& file) {
    if (!file.has_parent_path()) return true;  // the working folder
    std::error_code error;
    // The error code decides, not the returned bool, which is also false when the folder already
    // exists.
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) engine::logWarning("cannot create {}: {}", file.parent_path().string(), error.message());
    return !error;
}

}  // namespace

bool writePng(cairo_surface_t* surface, const std::filesystem::path& file) {
    if (!makeFolder(file)) return false;
    // Cairo keeps premultiplied pixels and un-premultiplies them on the way out.
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        engine::logWarning("cannot write {}: {}", file.string(), cairo_status_to_string(status));
        return false;
    }
    return true;
}

bool writeJpeg(cairo_surface_t* surface, const std::filesystem::path& file) {
    if (!makeFolder(file)) return false;
    // Drawing still pending must reach the memory before the pixels are read directly. The SDL
    // surface below only borrows that memory, so the Cairo surface has to outlive it.
    cairo_surface_flush(surface);
    // Cairo's ARGB32 is a native 32-bit word, which is what SDL calls ARGB8888.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
        cairo_image_surface_get_height(surface), 32, cairo_image_surface_get_stride(surface), SDL_PIXELFORMAT_ARGB8888);
    if (!pixels) {
        engine::logWarning("cannot wrap the pixels of {}: {}", file.string(), SDL_GetError());
        return false;
    }
    // IMG_SaveJPG returns 0 on success. The result is kept so that the wrapper is freed on failure
    // too.
    const bool written = IMG_SaveJPG(pixels, file.c_str(), kJpegQuality) == 0;
    if (!written) engine::logWarning("cannot write {}: {}", file.string(), IMG_GetError());
    SDL_FreeSurface(pixels);
    return written;
}

}  // namespace package
