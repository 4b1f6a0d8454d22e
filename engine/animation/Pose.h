#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// The map that scales a picture around its centre, turns it clockwise by `degrees` and moves its centre to `center`,
/// as a node's transform does.
Transform posedAt(Point center, float scaleX, float scaleY, float degrees);

}  // namespace engine
