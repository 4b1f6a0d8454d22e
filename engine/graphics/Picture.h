#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/graphics/Graphics.h"

namespace engine {

/// Decodes a PNG or JPEG, told by its first bytes, into premultiplied pixels. Anything else, or a damaged picture, is
/// logged under `name` and gives nothing.
std::optional<Bitmap> decodePicture(std::span<const std::uint8_t> bytes, std::string_view name);

/// Multiplies each pixel's colour by its alpha, as the device blends.
void premultiplyAlpha(Bitmap& bitmap);

/// Turns the rows upside down: the device counts them from the bottom, a bitmap from the top.
void flipRows(Bitmap& bitmap);

}  // namespace engine
