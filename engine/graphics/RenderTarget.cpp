/*
 * Keeps an offscreen picture as a texture and a record of what was painted into it. paint just
 * adds to the record; the device plays it into the framebuffer when a list that shows the target
 * is drawn, or when readPixels asks for the result. painted_ and cleared_ hold how far that
 * playing has come.
 */
#include "engine/graphics/RenderTarget.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/graphics/Gl.h"
#include "engine/graphics/GlDevice.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

Ref<RenderTarget> RenderTarget::create(Size size, float pixelsPerPoint) {
    const int width = static_cast<int>(std::lround(size.width * pixelsPerPoint));
    const int height = static_cast<int>(std::lround(size.height * pixelsPerPoint));
    // Callers must be ready for null. Sizes are rounded: 33.3 points at 1.5 pixels each make 50.
    if (width <= 0 || height <= 0 || width > maxTextureSize() || height > maxTextureSize()) {
        logWarning("a render target cannot be {} x {} pixels", width, height);
        return nullptr;
    }
    return make<RenderTarget>(
        size, make<Texture>(Texture::Source::Target, "render target", TexturePixels{width, height}, pixelsPerPoint));
}

RenderTarget::~RenderTarget() {
    if (framebuffer_ && generation_ == gl::generation()) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &stencil_);
    }
}

void RenderTarget::clear() {
    record_.clear();
    // Makes the next update wipe the texture and play the new record from its start.
    painted_ = 0;
    cleared_ = false;
}

void RenderTarget::paint(Node& node) {
    node.visit(record_, {});
}

Bitmap RenderTarget::readPixels() {
    // Carries out pending painting first, which also makes the framebuffer that is read below.
    glDevice().update(*this);
    Bitmap pixels{texture_->getPixelWidth(), texture_->getPixelHeight(), {}};
    const std::size_t rowBytes = static_cast<std::size_t>(pixels.width) * 4;
    pixels.pixels.resize(rowBytes * pixels.height);

    GLint surface = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &surface);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(surface));
    flipRows(pixels);
    return pixels;
}

bool RenderTarget::makeFramebuffer() {
    if (framebuffer_ && generation_ == gl::generation()) return false;
    generation_ = gl::generation();
    // Bound before its device name is read, as the attachment needs a texture that exists in this
    // context.
    texture_->bind();

    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->deviceName_, 0);
    // Clipping inside a painted branch needs a stencil of its own.
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture_->getPixelWidth(), texture_->getPixelHeight());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    // An incomplete framebuffer is reported, and true is still returned, so the caller treats it
    // as new.
    if (const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER); status != GL_FRAMEBUFFER_COMPLETE) {
        logWarning("the device cannot draw into a render target: framebuffer status {:#x}", status);
    }
    return true;
}

}  // namespace engine
