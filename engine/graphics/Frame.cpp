#include "engine/graphics/Frame.h"

#include "engine/base/Service.h"
#include "engine/graphics/GlDevice.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Kept from frame to frame, so that its memory is reused.
struct FrameRecord {
    CommandList list;
};

}  // namespace

void recordFrame(CommandList& list) {
    list.clear();
    if (Scene* scene = director().getRunningScene()) scene->visit(list, {});
    director().getOverlay().visit(list, {});
}

void drawFrame() {
    CommandList& list = service<FrameRecord>().list;
    recordFrame(list);
    glDevice().drawFrame(list, director().getFrameSize(), director().getVisibleRect());
    // Let go of the textures now rather than at the next frame.
    list.clear();
    textures().frameDrawn();
}

Bitmap readFrame() {
    return glDevice().readFrame();
}

FrameStatistics lastFrameStatistics() {
    return glDevice().statistics();
}

}  // namespace engine
