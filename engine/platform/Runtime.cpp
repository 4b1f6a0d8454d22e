/*
 * Passes what the host reports on to the engine's services and the game. Between `start` and
 * `stop` the host's own `Platform` is current; otherwise a plain one takes its place, so
 * `platform()` has an object to return. Frames, touches, keys and typed text end by draining the
 * release pool, the point at which nodes removed on the way can go.
 */
#include "engine/platform/Runtime.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/services/Http.h"

namespace engine {
namespace {

Platform absentPlatform;
Platform* currentPlatform = &absentPlatform;

struct Running {
    std::unique_ptr<Application> application;
};

std::unique_ptr<Application>& currentApplication() {
    return service<Running>().application;
}

}  // namespace

void Platform::noteMissing(std::string_view name) {
    logWarning("the package lacks {}", name);
}

std::optional<std::string> readWantedText(std::string_view path) {
    std::optional<std::string> text = files().readText(path);
    if (!text) platform().noteMissing(path);
    return text;
}

void logDamaged(std::string_view kind, std::string_view path, std::string_view problem) {
    logWarning("the {} {} is damaged: {}", kind, path, problem);
}

Platform& platform() {
    return *currentPlatform;
}

// The frame size is set before the launch because `Director::setDesignSize` ignores a call made
// while the frame is empty.
void runtime::start(Platform& host, const StartOptions& options, std::unique_ptr<Application> application) {
    currentPlatform = &host;
    files().setFolders(options.packageFolder, options.writableFolder);
    if (options.audible) audio().openDevice();
    director().setFrameSize(options.frameSize);
    currentApplication() = std::move(application);
    currentApplication()->applicationDidFinishLaunching();
}

// Scenes exit while the application and the services that they unregister from still exist, and
// the application goes before the services. The host stays current until the end, so reports made
// during the teardown still reach it.
void runtime::stop() {
    director().clearStage();
    currentApplication().reset();
    drainReleasePool();
    destroyServices();
    currentPlatform = &absentPlatform;
}

bool runtime::isStarted() {
    return currentPlatform != &absentPlatform;
}

// Responses are delivered before the director moves, so what their handlers change counts in this
// same frame.
void runtime::step(float seconds) {
    drainReleasePool();
    deliverHttpResponses();
    director().step(seconds);
    drainReleasePool();
}

void runtime::draw() {
    drawFrame();
}

void runtime::touch(TouchPhase phase, int id, Point pixel) {
    touchDispatcher().dispatch(phase, id, director().pixelToWorld(pixel));
    drainReleasePool();
}

void runtime::pressKey(Key key) {
    keyboard().press(key);
    drainReleasePool();
}

void runtime::typeText(std::string_view text) {
    keyboard().type(text);
    drainReleasePool();
}

void runtime::enterBackground() {
    touchDispatcher().cancelAll();
    currentApplication()->applicationDidEnterBackground();
}

void runtime::enterForeground() {
    currentApplication()->applicationWillEnterForeground();
}

void runtime::restoreGraphics() {
    forgetGraphicsContext();
    post(GraphicsRestored);
}

}  // namespace engine
