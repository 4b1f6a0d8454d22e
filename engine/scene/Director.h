#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// Posted once a lost graphics context has been replaced.
inline constexpr Notification<> GraphicsRestored{"event_come_to_foreground"};

/// Runs one scene at a time and maps the game's points onto the host's pixels.
class Director {
public:
    // The screen

    /// The drawing surface, in pixels.
    Size getFrameSize() const { return frameSize_; }
    void setFrameSize(Size pixels);

    /// The design size is scaled to fill the frame, and what overflows is cropped.
    void setDesignSize(Size points);
    Size getWinSize() const { return designSize_; }

    /// The part of the design size that is on the screen.
    Rect getVisibleRect() const { return visible_; }
    Point getVisibleOrigin() const { return visible_.origin; }
    Size getVisibleSize() const { return visible_.size; }

    /// Pixels of the frame in one point.
    float getPixelsPerPoint() const { return pixelsPerPoint_; }

    /// Pixels of a picture in one point.
    float getContentScale() const { return contentScale_; }
    void setContentScale(float scale) { contentScale_ = scale; }

    /// Pixels count from the frame's upper left corner.
    Point pixelToWorld(Point pixel) const;
    Point worldToPixel(Point world) const;

    // Scenes

    Scene* getRunningScene() const { return runningScene_; }

    /// Takes effect at the end of the frame, and the last request wins. The old scene exits and is destroyed before the
    /// new one enters. Null is ignored.
    void replaceScene(Ref<Scene> scene);

    /// A node that stays on stage over every scene, for a host that draws its own views with the engine.
    Node& getOverlay();

    // Time

    /// Stops timers and actions only: input, drawing and scene replacement go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// Without animation no frame runs at all, as while the app is in the background.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    /// The time between frames that the host should aim for.
    float getAnimationInterval() const { return animationInterval_; }
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }

    /// Ends the running scene after this frame and asks the host to close the app.
    void end() { ending_ = true; }

    void step(float seconds);
    void clearStage();

private:
    void switchScene(Ref<Scene> scene);

    Size frameSize_;
    Size designSize_;
    Rect visible_;
    float pixelsPerPoint_ = 1;
    float contentScale_ = 1;

    Ref<Scene> runningScene_;
    Ref<Scene> nextScene_;
    Ref<Node> overlay_;

    float animationInterval_ = 1.0f / 60;
    bool paused_ = false;
    bool animating_ = true;
    bool ending_ = false;
};

Director& director();

inline Point visibleOrigin() {
    return director().getVisibleOrigin();
}

inline Size visibleSize() {
    return director().getVisibleSize();
}

inline Size winSize() {
    return director().getWinSize();
}

}  // namespace engine
