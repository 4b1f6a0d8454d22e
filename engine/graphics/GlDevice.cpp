/*
 * Plays recorded command lists through OpenGL, for the surface and for render targets alike.
 * drawFrame first brings the targets in the list up to date through update, which goes on to the
 * targets that those show in turn. Then it fills pass_, binds and clears it, and execute hands the
 * commands to draw and the clip methods in order. These work on pass_ and projection_, so a pass
 * has to be bound before anything is executed.
 */
#include "engine/graphics/GlDevice.h"

#include <cstddef>

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/graphics/Gl.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/RenderTarget.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

constexpr GLuint kAllStencilBits = 0xff;

enum Attribute : GLuint { kPosition = 0, kColor = 1, kTexCoord = 2 };

GLenum deviceFactor(BlendFactor factor) {
    switch (factor) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::One: return GL_ONE;
    case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DestinationAlpha: return GL_DST_ALPHA;
    case BlendFactor::DestinationColor: return GL_DST_COLOR;
    }
    return GL_ONE;
}

// While a buffer is bound, OpenGL takes the pointer argument as an offset in bytes into that
// buffer, not as an address.
const void* byteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

Bitmap whitePixel() {
    return {1, 1, {255, 255, 255, 255}};
}

}  // namespace

GlDevice::GlDevice() : white_(Texture::createFromPixels("white", whitePixel(), 1)) {}

GlDevice::~GlDevice() {
    if (vertexBuffer_ && generation_ == gl::generation()) {
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
    }
}

void GlDevice::makeBuffers() {
    // Names from an earlier context are simply overwritten: deleting them here could hit objects
    // of the new one.
    if (vertexBuffer_ && generation_ == gl::generation()) return;
    generation_ = gl::generation();
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
}

void GlDevice::drawFrame(const CommandList& list, Size pixels, Rect world) {
    statistics_ = {};
    GLint surface = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &surface);
    // Done before the surface is bound and cleared, so that no other framebuffer interrupts the
    // frame's own pass.
    updateTargetsIn(list, 0);

    pass_ = {.framebuffer = static_cast<unsigned>(surface),
             .width = static_cast<int>(pixels.width),
             .height = static_cast<int>(pixels.height),
             .world = world};
    // Comes before the clear, because glClear obeys the colour mask, which a clip shape turns off
    // and bindPass turns on again.
    bindPass();
    glClearColor(0, 0, 0, 1);
    // glClear obeys this mask too, and applyStencil leaves it at 0 while clips are open.
    glStencilMask(kAllStencilBits);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    execute(list, 0);
}

void GlDevice::update(RenderTarget& target) {
    if (target.painting_) return;  // a target that shows itself shows what it held before
    GLint surface = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &surface);
    // A new framebuffer has received none of the painting, so the record is played again from its
    // start.
    if (target.makeFramebuffer()) {
        target.painted_ = 0;
        target.cleared_ = false;
    }
    const CommandList& record = target.record_;
    // Having no new commands is not enough to stop here: a target with an empty record must still
    // be cleared to transparent once.
    if (target.cleared_ && target.painted_ == record.commands().size()) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(surface));
        return;
    }

    target.painting_ = true;
    updateTargetsIn(record, target.painted_);
    // The target gets a fresh pass, so no clip of the interrupted one reaches into it. Its width
    // is in pixels, its world in points.
    Pass outer = std::exchange(pass_, Pass{.framebuffer = target.framebuffer_,
                                           .width = target.texture_->getPixelWidth(),
                                           .height = target.texture_->getPixelHeight(),
                                           .world = {{}, target.size_}});
    bindPass();
    if (!std::exchange(target.cleared_, true)) {
        glClearColor(0, 0, 0, 0);
        glStencilMask(kAllStencilBits);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    execute(record, target.painted_);
    // The next update starts at painted_, so anything added to a run below it would be passed
    // over.
    target.record_.closeRuns();
    target.painted_ = record.commands().size();
    target.painting_ = false;

    pass_ = outer;
    // A width of 0 means that no frame has set a pass yet, so there is nothing to bind back.
    if (pass_.width > 0) bindPass();
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(surface));
}

Bitmap GlDevice::readFrame() const {
    Bitmap frame{pass_.width, pass_.height, {}};
    const std::size_t rowBytes = static_cast<std::size_t>(frame.width) * 4;
    frame.pixels.resize(rowBytes * frame.height);
    if (frame.pixels.empty()) return frame;
    glBindFramebuffer(GL_FRAMEBUFFER, pass_.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
    flipRows(frame);
    return frame;
}

void GlDevice::updateTargetsIn(const CommandList& list, std::size_t first) {
    const auto& commands = list.commands();
    for (std::size_t i = first; i < commands.size(); ++i) {
        if (const auto* prepare = std::get_if<Prepare>(&commands[i])) update(*prepare->target);
    }
}

void GlDevice::bindPass() {
    glBindFramebuffer(GL_FRAMEBUFFER, pass_.framebuffer);
    glViewport(0, 0, pass_.width, pass_.height);
    const Rect& world = pass_.world;
    // Maps the world to the device's range of -1 to 1. A left edge of 100 and a width of 200 give
    // scale 0.01 and offset -2, so x = 100 lands on -1 and x = 300 on 1.
    const float scaleX = 2 / world.size.width;
    const float scaleY = 2 / world.size.height;
    projection_ = {scaleX, scaleY, -1 - world.left() * scaleX, -1 - world.bottom() * scaleY, ++projectionSerial_};
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    applyStencil();
}

void GlDevice::execute(const CommandList& list, std::size_t first) {
    const auto& commands = list.commands();
    if (first >= commands.size()) return;

    makeBuffers();
    // The whole list is uploaded even when `first` is above 0, because runs count their vertices
    // and indices from the start of the list.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(Vertex)),
                 list.vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices().size() * sizeof(std::uint16_t)),
                 list.indices().data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kColor);
    glEnableVertexAttribArray(kTexCoord);
    glActiveTexture(GL_TEXTURE0);

    for (std::size_t i = first; i < commands.size(); ++i) {
        std::visit(
            [this](const auto& command) {
                using T = std::decay_t<decltype(command)>;
                if constexpr (std::is_same_v<T, DrawRun>) draw(command);
                if constexpr (std::is_same_v<T, BeginClip>) beginClip(command.options);
                if constexpr (std::is_same_v<T, EndClipShape>) endClipShape();
                if constexpr (std::is_same_v<T, EndClip>) endClip();
            },
            commands[i]);
    }
}

void GlDevice::draw(const DrawRun& run) {
    if (run.indexCount == 0) return;
    // Past the eighth clip beginClip leaves colour writes on, so the shape itself would show; it
    // is skipped, while the clipped content is still drawn within the first eight.
    const bool overflowing = pass_.clipDepth > kStencilBits;
    if (pass_.drawingShape && overflowing) return;

    ShaderProgram* program = run.material.program;
    if (pass_.drawingShape) {
        // At a threshold of 1 or more there is no alpha test, and the standard program marks the
        // stencil wherever the shape's triangles reach.
        const float threshold = pass_.clips[pass_.clipDepth - 1].alphaThreshold;
        program = threshold < 1 ? &shaders().alphaTest() : nullptr;
        if (program) program->setUniform("u_alphaThreshold", {threshold});
    }
    if (!program || !program->use(projection_)) shaders().standard().use(projection_);

    (run.texture ? run.texture.get() : white_.get())->bind();
    glBlendFunc(deviceFactor(run.material.blend.source), deviceFactor(run.material.blend.destination));

    // Attributes start at the run's first vertex, so its 16-bit indices count from there and a
    // list can hold more than 65536 vertices.
    const std::size_t base = run.firstVertex * sizeof(Vertex);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          byteOffset(base + offsetof(Vertex, position)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          byteOffset(base + offsetof(Vertex, color)));
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), byteOffset(base + offsetof(Vertex, u)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_SHORT,
                   byteOffset(run.firstIndex * sizeof(std::uint16_t)));
    ++statistics_.drawCalls;
    statistics_.quads += run.quads;
}

// Clip number n owns stencil bit n - 1. Its shape sets that bit (or, inverted, clears it), and what it clips is drawn
// only where the bits of all open clips are set. The bits of the clips around it stay as they were.
void GlDevice::beginClip(ClipOptions options) {
    // Counted even past the limit, so that each endClip takes back the right level.
    if (++pass_.clipDepth > kStencilBits) {
        logWarning("clips nest deeper than {} levels; the deeper ones do not clip", kStencilBits);
        pass_.drawingShape = true;
        return;
    }
    pass_.clips[pass_.clipDepth - 1] = options;
    // The third clip gets the bit of value 4. The mask confines both the clear and the shape to
    // it, so the bits 1 and 2 of the outer clips survive.
    const GLuint bit = 1u << (pass_.clipDepth - 1);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(bit);
    glClearStencil(options.inverted ? static_cast<GLint>(kAllStencilBits) : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // The shape is not tested against the outer clips; the intersection comes later, when
    // applyStencil compares all the bits.
    glStencilFunc(GL_ALWAYS, options.inverted ? 0 : static_cast<GLint>(bit), bit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    pass_.drawingShape = true;
}

void GlDevice::endClipShape() {
    pass_.drawingShape = false;
    applyStencil();
}

void GlDevice::endClip() {
    if (pass_.clipDepth == 0) return;
    // The closed clip's bit stays in the stencil but is no longer compared, and the next clip at
    // this depth clears it.
    --pass_.clipDepth;
    pass_.drawingShape = false;
    applyStencil();
}

void GlDevice::applyStencil() const {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const std::size_t depth = std::min(pass_.clipDepth, kStencilBits);
    if (depth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    // Three open clips give 7, so a pixel passes only where all three bits are set. With the mask
    // at 0, the content leaves them unchanged.
    const GLuint bits = (1u << depth) - 1;
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(bits), bits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

GlDevice& glDevice() {
    return service<GlDevice>();
}

}  // namespace engine
