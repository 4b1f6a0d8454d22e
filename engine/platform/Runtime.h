#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/platform/Platform.h"

namespace engine {

/// The game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    /// Sets up the screen and runs the first scene.
    virtual void applicationDidFinishLaunching() {}
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
};

struct StartOptions {
    /// The drawing surface, in pixels.
    Size frameSize;
    std::string packageFolder;
    std::string writableFolder;
    /// False keeps the audio device closed.
    bool audible = true;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };
enum class Key { Back, Backspace, Enter };

/// Everything that a host tells the engine enters here, on the thread that draws.
namespace runtime {

/// The platform must outlive `stop`.
void start(Platform& host, const StartOptions& options, std::unique_ptr<Application> application);

/// Destroys the scenes, the application and every service; the engine can then be started again.
void stop();

bool isStarted();

/// Moves the game on by one frame, without drawing.
void step(float seconds);

/// Draws the running scene. Only this needs the host's graphics context to be current.
void draw();

/// `pixel` counts from the surface's upper left corner.
void touch(TouchPhase phase, int id, Point pixel);
void pressKey(Key key);
void typeText(std::string_view text);

void enterBackground();
void enterForeground();

/// The old graphics context is gone, with all that was in it, and a new one is current.
void restoreGraphics();

}  // namespace runtime
}  // namespace engine
