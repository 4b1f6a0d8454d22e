#pragma once

#include <filesystem>

#include <cairo.h>

namespace package {

/// Writes a PNG with straight alpha, creating the folders it needs. False, with a log line, on failure.
bool writePng(cairo_surface_t* surface, const std::filesystem::path& file);

/// Writes an opaque JPEG; what is transparent becomes black.
bool writeJpeg(cairo_surface_t* surface, const std::filesystem::path& file);

}  // namespace package
