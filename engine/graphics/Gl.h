#pragma once

// OpenGL ES 2, which is what phones have. Only the graphics folder talks to it.

#include <cstdint>

#include <GLES2/gl2.h>

namespace engine::gl {

/// Counts the graphics contexts that the engine has drawn into. An object name made under an earlier one belongs to a
/// lost context: it is neither used nor deleted, and the object is built again.
std::uint64_t generation();

}  // namespace engine::gl
