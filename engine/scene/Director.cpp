/*
 * Decides the order of work in a frame: timers and actions first, then the end of the game or a
 * change of scene. A replacement waits in `nextScene_` until then, so a scene can ask for its
 * successor from inside its own update.
 */
#include "engine/scene/Director.h"

#include "engine/base/Service.h"
#include "engine/platform/Platform.h"

namespace engine {

void Director::setFrameSize(Size pixels) {
    frameSize_ = pixels;
    setDesignSize(designSize_.isEmpty() ? pixels : designSize_);
}

// The larger ratio wins, so the frame is filled. A frame of 1000 x 1000 with a design of 400 x 500
// gives max(2.5, 2) = 2.5 pixels per point, and 400 x 400 points are visible from (0, 50).
void Director::setDesignSize(Size points) {
    if (points.isEmpty() || frameSize_.isEmpty()) return;
    designSize_ = points;
    const double scale = std::max(double{frameSize_.width} / points.width, double{frameSize_.height} / points.height);
    pixelsPerPoint_ = static_cast<float>(scale);
    visible_ = Rect::around(points.center(), {frameSize_.width / scale, frameSize_.height / scale});
}

Point Director::pixelToWorld(Point pixel) const {
    return visible_.origin + Point{pixel.x, frameSize_.height - pixel.y} / pixelsPerPoint_;
}

Point Director::worldToPixel(Point world) const {
    const Point fromLowerLeft = (world - visible_.origin) * pixelsPerPoint_;
    return {fromLowerLeft.x, frameSize_.height - fromLowerLeft.y};
}

void Director::replaceScene(Ref<Scene> scene) {
    if (!scene) return;
    if (nextScene_) releaseLater(nextScene_);
    nextScene_ = std::move(scene);
}

Node& Director::getOverlay() {
    if (!overlay_) {
        overlay_ = Node::create();
        overlay_->onEnter();
    }
    return *overlay_;
}

void Director::step(float seconds) {
    if (animating_ && !paused_) scheduler().update(seconds);
    // Ending works even while paused or without animation, and it drops a pending replacement.
    if (std::exchange(ending_, false)) {
        nextScene_ = nullptr;
        switchScene(nullptr);
        platform().quit();
    } else if (animating_ && nextScene_) {
        switchScene(std::exchange(nextScene_, nullptr));
    }
}

void Director::clearStage() {
    switchScene(nullptr);
    // Cleared after the exit, so that a replacement requested by the exiting scene is dropped too.
    nextScene_ = nullptr;
    if (overlay_) overlay_->onExit();
    overlay_ = nullptr;
    drainReleasePool();
}

void Director::switchScene(Ref<Scene> scene) {
    if (runningScene_) runningScene_->onExit();
    drainReleasePool();
    runningScene_ = nullptr;
    drainReleasePool();

    runningScene_ = std::move(scene);
    if (runningScene_) runningScene_->onEnter();
}

Director& director() {
    return service<Director>();
}

}  // namespace engine
