#pragma once

#include <string_view>

#include "engine/graphics/SpriteSheet.h"

namespace engine {

/// The picture that a name stands for, found as `Sprite::create` finds it: a frame of a loaded sheet or, failing that,
/// the whole of a picture file. Null, and reported to the host, when the package has neither.
Ref<SpriteFrame> findPicture(std::string_view name);

}  // namespace engine
