#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Animation.h"

namespace engine {

/// Loads the sheet beside an animation's file and gives each layer its picture. The frames are the animation's own,
/// apart from the sheets that sprites use, so that names never clash. False, with the problem, when the sheet is
/// missing or damaged or lacks a layer's frame.
bool loadAnimationPictures(Animation& animation, std::string_view animationPath, std::string& problem);

}  // namespace engine
