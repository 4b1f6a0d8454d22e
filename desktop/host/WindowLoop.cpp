/*
 * Runs the game in real time: each round of the loop hands the waiting SDL events to the input
 * translator, steps the host by the time that has passed, then draws, presents and sleeps until
 * the next frame is due. The translator keeps the closed, hidden and finger states that the loop
 * and its own handlers consult. While the window is hidden, the host is still stepped but nothing
 * is drawn.
 */
#include "desktop/host/WindowLoop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <SDL.h>

#include "desktop/host/Surface.h"
#include "engine/scene/Director.h"

namespace desktop::host {
namespace {

/// A longer pause, such as a drag of the window, is not played back as one huge step.
constexpr double kLongestStep = 0.25;
/// How long a hidden window sleeps between looks at its events.
constexpr int kHiddenWaitMs = 100;
constexpr int kMouseFinger = 0;

// The counter's starting point is arbitrary, so only the difference between two readings means
// anything.
double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

/// Turns the window's events into the engine's touches, keys and life cycle.
class WindowInput {
public:
    WindowInput(Host& host, const Surface& surface) : host_(host), surface_(surface) {}

    bool isClosed() const { return closed_; }
    bool isHidden() const { return hidden_; }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_MOUSEBUTTONDOWN: mouse(event.button, engine::TouchPhase::Began); break;
        case SDL_MOUSEBUTTONUP: mouse(event.button, engine::TouchPhase::Ended); break;
        case SDL_MOUSEMOTION:
            // Motion counts only during a press, as a finger that hovers has no touch to move.
            if (fingerDown_) touch(engine::TouchPhase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_KEYDOWN: key(event.key.keysym.sym); break;
        case SDL_TEXTINPUT: engine::runtime::typeText(event.text.text); break;
        case SDL_WINDOWEVENT: window(event.window.event); break;
        default: break;
        }
    }

private:
    void mouse(const SDL_MouseButtonEvent& button, engine::TouchPhase phase) {
        if (button.button != SDL_BUTTON_LEFT || hidden_) return;
        // Lets through only real changes: a second press while down and a release while up both
        // compare equal and are dropped.
        if ((phase == engine::TouchPhase::Began) == fingerDown_) return;
        fingerDown_ = phase == engine::TouchPhase::Began;
        touch(phase, button.x, button.y);
    }

    void touch(engine::TouchPhase phase, int x, int y) {
        // Asked for at every touch, so that a changed window or drawable size is followed. At a
        // factor of 2, a click at (100, 50) becomes (200, 100) in pixels.
        const float scale = surface_.pixelsPerWindowUnit();
        engine::runtime::touch(phase, kMouseFinger, {x * scale, y * scale});
    }

    void key(SDL_Keycode code) {
        switch (code) {
        case SDLK_ESCAPE: host_.pressBack(); break;
        case SDLK_BACKSPACE: engine::runtime::pressKey(engine::Key::Backspace); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: engine::runtime::pressKey(engine::Key::Enter); break;
        default: break;
        }
    }

    // SDL may report one change by more than one event, such as shown and restored; hidden_ makes
    // sure that the host hears of each change once.
    void window(Uint8 change) {
        const bool hides = change == SDL_WINDOWEVENT_HIDDEN || change == SDL_WINDOWEVENT_MINIMIZED;
        const bool shows = change == SDL_WINDOWEVENT_SHOWN || change == SDL_WINDOWEVENT_RESTORED;
        if (hides && !hidden_) {
            hidden_ = true;
            // The press ends here for this class, so a button release that arrives later is
            // dropped by mouse.
            fingerDown_ = false;
            host_.enterBackground();
        } else if (shows && hidden_) {
            hidden_ = false;
            host_.enterForeground();
        }
    }

    Host& host_;
    const Surface& surface_;
    bool closed_ = false;
    bool hidden_ = false;
    bool fingerDown_ = false;
};

}  // namespace

int runWindow(const HostSetup& setup, const GameFactory& makeGame) {
    std::string error;
    std::unique_ptr<Surface> surface = Surface::open(SurfaceKind::Window, setup.frameSize, error);
    if (!surface) {
        std::fprintf(stderr, "morvo-desktop: %s\n", error.c_str());
        return 1;
    }
    HostSetup windowSetup = setup;
    // The surface may differ from the size asked for, through the aspect clamp or a high-density
    // screen, so the host gets the real pixels.
    windowSetup.frameSize = surface->pixelSize();
    // Declared after the surface, so the host is destroyed first, while the OpenGL context still
    // exists.
    Host host(windowSetup, nullptr, makeGame);
    WindowInput input(host, *surface);

    double last = secondsNow();
    // Frames are due at fixed times, so that rounding the sleeps to milliseconds does not change the rate.
    double due = last;
    while (!input.isClosed() && !host.isQuitting()) {
        SDL_Event event;
        // Waiting here keeps a hidden window from spinning, since the pacing at the end of the
        // loop is skipped for it.
        if (input.isHidden() && SDL_WaitEventTimeout(&event, kHiddenWaitMs)) input.handle(event);
        while (SDL_PollEvent(&event)) input.handle(event);
        const double now = secondsNow();
        host.step(static_cast<float>(std::min(now - last, kLongestStep)));
        last = now;
        if (input.isHidden()) continue;
        engine::runtime::draw();
        surface->present();
        // With due at 10.00 and an interval of 0.02 the next frame is due at 10.02. If now is
        // already 10.50, due becomes 10.50, so missed frames are not made up in a burst.
        due = std::max(due + engine::director().getAnimationInterval(), now);
        const double wait = due - secondsNow();
        if (wait > 0) SDL_Delay(static_cast<Uint32>(std::lround(wait * 1000)));
    }
    return 0;
}

}  // namespace desktop::host
