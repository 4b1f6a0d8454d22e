// The host's entries into the engine: start, frames, input and the app's life cycle.
//
// The library opens no window and no graphics context of its own. The host makes its context current before it
// starts the game and around every frame; a host without a surface (a test in a bare VM) starts with drawing off,
// and its frames then move the game on without drawing.

#include <array>
#include <optional>

#include <jni.h>

#include "core/app/AppDelegate.h"
#include "core/bridge/HostPlatform.h"
#include "core/bridge/java/JavaCalls.h"
#include "core/bridge/java/JavaText.h"
#include "engine/platform/Runtime.h"

using namespace morvo;

namespace {

constexpr std::array kTouchPhases{engine::TouchPhase::Began, engine::TouchPhase::Moved, engine::TouchPhase::Ended,
                                  engine::TouchPhase::Cancelled};
constexpr std::array kKeys{engine::Key::Back, engine::Key::Backspace, engine::Key::Enter};

struct LibraryRun {
    HostPlatform platform;
    bool drawing = false;
};

std::optional<LibraryRun>& run() {
    static std::optional<LibraryRun> current;
    return current;
}

/// Whether the engine runs; an input or a frame before the start is dropped.
bool started() {
    return run() && engine::runtime::isStarted();
}

template <class T, std::size_t N>
std::optional<T> codeOf(const std::array<T, N>& codes, jint code, std::string_view what) {
    if (code >= 0 && static_cast<std::size_t>(code) < N) return codes[static_cast<std::size_t>(code)];
    logWarning("the host sent an unknown {} code {}", what, code);
    return std::nullopt;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_brisvel_morvo_GameInstance_nativeStart(JNIEnv* env, jclass, jint width, jint height,
                                                                       jstring packageFolder, jstring writableFolder,
                                                                       jboolean drawing) {
    java::guarded(env, "nativeStart", [&] {
        if (started()) {
            logWarning("the host started the game twice");
            return;
        }
        run().emplace().drawing = drawing == JNI_TRUE;
        const engine::StartOptions options{
            .frameSize = {static_cast<float>(width), static_cast<float>(height)},
            .packageFolder = java::toTextOrEmpty(env, packageFolder),
            .writableFolder = java::toTextOrEmpty(env, writableFolder),
        };
        engine::runtime::start(run()->platform, options, std::make_unique<AppDelegate>());
    });
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_GameInstance_nativeFrame(JNIEnv* env, jclass, jfloat seconds) {
    java::guarded(env, "nativeFrame", [&] {
        if (!started()) return;
        engine::runtime::step(seconds);
        if (run()->drawing) engine::runtime::draw();
    });
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_GameInstance_nativeTouch(JNIEnv* env, jclass, jint phase, jint id,
                                                                       jfloat x, jfloat y) {
    java::guarded(env, "nativeTouch", [&] {
        const std::optional<engine::TouchPhase> touchPhase = codeOf(kTouchPhases, phase, "touch");
        if (started() && touchPhase) engine::runtime::touch(*touchPhase, id, {x, y});
    });
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_GameInstance_nativeKey(JNIEnv* env, jclass, jint key) {
    java::guarded(env, "nativeKey", [&] {
        const std::optional<engine::Key> pressed = codeOf(kKeys, key, "key");
        if (started() && pressed) engine::runtime::pressKey(*pressed);
    });
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_GameInstance_nativeText(JNIEnv* env, jclass, jstring text) {
    java::guarded(env, "nativeText", [&] {
        if (started()) engine::runtime::typeText(java::toTextOrEmpty(env, text));
    });
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_GameInstance_nativePause(JNIEnv* env, jclass) {
    java::guarded(env, "nativePause", [&] {
        if (started()) engine::runtime::enterBackground();
    });
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_GameInstance_nativeResume(JNIEnv* env, jclass) {
    java::guarded(env, "nativeResume", [&] {
        if (started()) engine::runtime::enterForeground();
    });
}

}  // extern "C"
