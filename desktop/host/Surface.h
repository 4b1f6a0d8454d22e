#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"

struct SDL_Window;

namespace desktop::host {

enum class SurfaceKind { Window, Headless };

/// A window, or an invisible surface for a script, with an OpenGL ES 2.0 context and a stencil buffer.
class Surface {
public:
    /// Null, with the reason in `error`, when the video system or the context cannot be had.
    static std::unique_ptr<Surface> open(SurfaceKind kind, engine::Size size, std::string& error);

    /// Takes over the window and its current context.
    Surface(SDL_Window* window, void* context) : window_(window), context_(context) {}
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    /// What the game draws into, in pixels; more than the window's size on a high-density screen.
    engine::Size pixelSize() const;
    /// The factor from the window's coordinates, which mouse events give, to pixels.
    float pixelsPerWindowUnit() const;

    void present();

private:
    SDL_Window* window_;
    void* context_;
};

/// A size that shows the picture no wider than 16:9 and no narrower than 4:3, keeping the height.
engine::Size clampAspect(engine::Size size);

}  // namespace desktop::host
