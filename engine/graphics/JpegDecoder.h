#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/graphics/Graphics.h"

namespace engine {

/// Decodes a colour or grey JPEG straight into opaque red, green, blue and alpha, with no conversion after it; safe on
/// a worker thread. A damaged picture, or a kind that it cannot turn into colour, gives nothing, for the general
/// decoder to take or to refuse.
std::optional<Bitmap> decodeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace engine
