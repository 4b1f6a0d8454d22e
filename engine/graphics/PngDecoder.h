#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/graphics/Graphics.h"

namespace engine {

/// Decodes the PNGs that the package holds, 8-bit RGB or RGBA without interlacing or a transparent colour, straight
/// into premultiplied pixels, in one pass over a whole-buffer inflate: several times quicker than the general decoder,
/// which a scene's sheets would otherwise wait for. Any other PNG, and a damaged one, gives nothing, for the general
/// decoder to take or to refuse.
std::optional<Bitmap> decodePlainPng(std::span<const std::uint8_t> bytes);

}  // namespace engine
