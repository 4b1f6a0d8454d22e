#include "engine/graphics/Gl.h"
#include "engine/graphics/Graphics.h"

namespace engine {
namespace {

constexpr int kAssumedTextureSize = 2048;

// Not a service: a name from one engine run must never be taken for a name of the next.
std::uint64_t currentGeneration = 1;

}  // namespace

std::uint64_t gl::generation() {
    return currentGeneration;
}

void forgetGraphicsContext() {
    ++currentGeneration;
}

int maxTextureSize() {
    // Without a current context the call does nothing and the size stays 0.
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size > 0 ? size : kAssumedTextureSize;
}

}  // namespace engine
