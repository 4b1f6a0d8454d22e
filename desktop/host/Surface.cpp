#include "desktop/host/Surface.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <SDL.h>

namespace desktop::host {
namespace {

constexpr float kWidestAspect = 16.0f / 9;
constexpr float kNarrowestAspect = 4.0f / 3;
constexpr int kStencilBits = 8;
constexpr const char* kTitle = "Morvo";

void askForContext() {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

/// Without a display SDL falls back to a driver that shows nothing, which a window must not settle for.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

}  // namespace

engine::Size clampAspect(engine::Size size) {
    const float width = std::clamp(size.width, size.height * kNarrowestAspect, size.height * kWidestAspect);
    return {std::round(width), size.height};
}

std::unique_ptr<Surface> Surface::open(SurfaceKind kind, engine::Size size, std::string& error) {
    if (kind == SurfaceKind::Headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // Nothing headless reads the window's events, so the quit that such a handler turns an interrupt or a
        // termination into would never be heard, and the process would not end.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("no display to open a window on ({})", SDL_GetError());
        return nullptr;
    }
    if (kind == SurfaceKind::Window && !hasDisplay()) {
        error = "no display to open a window on";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    askForContext();
    // Keeps the driver loaded for the whole run, as a phone's is, rather than once for each surface.
    SDL_GL_LoadLibrary(nullptr);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI |
                         (kind == SurfaceKind::Window ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    const engine::Size shown = clampAspect(size);
    SDL_Window* window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(shown.width), static_cast<int>(shown.height), flags);
    if (!window) {
        error = fmt::format("cannot open a window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = fmt::format("cannot have an OpenGL ES 2.0 context: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The host paces the frames itself, at the director's interval.
    SDL_GL_SetSwapInterval(0);
    return std::make_unique<Surface>(window, context);
}

Surface::~Surface() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

engine::Size Surface::pixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

float Surface::pixelsPerWindowUnit() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return width > 0 ? pixelSize().width / static_cast<float>(width) : 1.0f;
}

void Surface::present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace desktop::host
