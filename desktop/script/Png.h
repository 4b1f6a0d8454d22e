#pragma once

#include <filesystem>

#include "engine/graphics/Graphics.h"

namespace desktop::script {

/// Writes the picture as a PNG file, making the folders above it; false, with a log line, when it cannot.
bool writePng(const engine::Bitmap& picture, const std::filesystem::path& file);

}  // namespace desktop::script
