// Entries that only the JVM test's build of the library has: they make the game's host calls on demand, so that
// the Java side can check each against its own methods.

#include <SDL.h>
#include <jni.h>

#include "core/bridge/DataProcess.h"
#include "core/bridge/NativeInterface.h"
#include "core/bridge/java/JavaCalls.h"
#include "core/bridge/java/JavaText.h"
#include "engine/graphics/Graphics.h"

using namespace morvo;

namespace {

using N = NativeInterface;

// Takes the part of both target and notifier in the two downloads. Its starting values tell a
// callback that never came from one that brought an empty file, which sets read to 0, or a
// failure, which sets write to "fail".
class ProbeRecord : public Object, public TargetNotifier {
public:
    void notifyFileReadDone(std::span<const std::uint8_t> bytes) override { read = static_cast<int>(bytes.size()); }
    void notifyFileWriteDone(bool succeeded) override { write = succeeded ? "ok" : "fail"; }

    int read = -1;
    std::string write = "none";
};

// The one slot that startDownloads fills and downloadResult empties; it is null before the first
// and after the second.
Ref<ProbeRecord>& probeRecord() {
    static Ref<ProbeRecord> record;
    return record;
}

// The arguments differ within each call, so that the Java side can notice two that were swapped or
// dropped.
void makeEveryVoidCall() {
    N::DataProcess_sendString("sit 3 500");
    N::DataProcess_sendCustomStringToSelf("getDealerInfo []");
    N::DataProcess_disconnect();
    N::DataProcess_disconnectWithReconnect();
    N::DataProcess_ErrorLogEnable(true);
    N::GetHost_reLoginInit();
    N::GetHost_reLogin();
    N::GetHost_regisiterByString("register");
    // The name mixes Chinese characters with an emoji, which takes four bytes in UTF-8 but a
    // surrogate pair in Java's UTF-16, so a conversion that handles only shorter characters would
    // show up here.
    N::GetHost_loginByAccountAndPassword("小明😀", "pw");
    N::GetHost_loginByFacebook();
    N::GetHost_loginByYahoo();
    N::GetHost_loginByTwitter();
    N::loginByTrial();
    N::LobbyInfo_startGetOnlineNumber();
    N::LobbyInfo_stopGetOnlineNumber();
    N::updateIDPW("amy", "pw");
    N::updateFacebook();
    N::loginByFacebook();
    // The missing middle text must stay distinct from an empty one and must not shift its
    // neighbours.
    N::ProfileData_showLoginFailDialog("a", std::nullopt, "c");
    N::showDatePicker(631152000);
    N::webViewLoadUrl(2, "http://x", true);
    N::webViewSetMargins(1, 2, 3, 4);
    N::addLocalPushNotify(0, "輪到你", "30019", std::nullopt, std::nullopt, "e.mp3");
}

std::string answersOfGetters() {
    std::string answers;
    // Adds one "name=value" line per answer; fmt writes booleans as true and false, so a line may
    // read "getLBSEnable=true".
    const auto add = [&](std::string_view name, const auto& value) { answers += fmt::format("{}={}\n", name, value); };
    add("checkInternetConnection", N::checkInternetConnection());
    add("getWebViewIsShowing", N::getWebViewIsShowing());
    add("startReconnect", N::startReconnect());
    add("getLBSEnable", N::getLBSEnable());
    add("PingData_getNetMS", N::PingData_getNetMS());
    using Getter = void (*)(std::string&);
    const std::pair<std::string_view, Getter> texts[] = {
        {"getAccount", N::getAccount},
        {"getPassword", N::getPassword},
        {"getFBToken", N::getFBToken},
        {"getGameVersion", N::getGameVersion},
        {"getUUID", N::getUUID},
        {"getWebUrlParam", N::getWebUrlParam},
        {"getDeviceVersion", N::getDeviceVersion},
        {"getBundleID", N::getBundleID},
    };
    for (const auto& [name, getter] : texts) {
        // Set beforehand so that a getter that leaves its argument alone reads differently from
        // one that writes an empty text.
        std::string out = "unchanged";
        getter(out);
        add(name, out);
    }
    std::string country = "unchanged", gameString = "unchanged";
    N::getCountry(country);
    N::getGameString("key", gameString, "fallback");
    add("getCountry", country);
    add("getGameString", gameString);
    double latitude = 0, longitude = 0;
    // This call fills both numbers, so it has to come before the lines that print them.
    add("getLBSPosition", N::getLBSPosition(&latitude, &longitude));
    add("latitude", latitude);
    add("longitude", longitude);
    return answers;
}

}  // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_com_brisvel_morvo_test_HostProbe_callEveryHostMethod(JNIEnv* env, jclass) {
    return java::guarded(env, "callEveryHostMethod", jstring{}, [&] {
        makeEveryVoidCall();
        return java::toJava(env, answersOfGetters());
    });
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_test_HostProbe_sendMany(JNIEnv* env, jclass, jint count) {
    java::guarded(env, "sendMany", [&] {
        // Sends "say 0" up to "say count-1" in order; a count of zero or less sends nothing.
        for (jint i = 0; i < count; ++i) DataProcess::sendString(fmt::format("say {}", i));
    });
}

JNIEXPORT void JNICALL Java_com_brisvel_morvo_test_HostProbe_startDownloads(JNIEnv* env, jclass) {
    java::guarded(env, "startDownloads", [&] {
        // A fresh record for each round, so a late callback from an earlier round lands in the old
        // record and not in this one. Both downloads can share it because each writes its own
        // field.
        probeRecord() = make<ProbeRecord>();
        N::readFileFromHttpURL("http://pic/1.png", probeRecord(), probeRecord());
        N::writeFileFromHttpURL("http://pic/2.png", "/data/2.png", probeRecord(), probeRecord());
    });
}

JNIEXPORT jstring JNICALL Java_com_brisvel_morvo_test_HostProbe_downloadResult(JNIEnv* env, jclass) {
    return java::guarded(env, "downloadResult", jstring{}, [&] {
        // Needs a startDownloads before each call, since the record is let go below. Before any
        // callback the result is "read=-1 write=none"; after a five-byte read and a successful
        // write it is "read=5 write=ok".
        const std::string result = fmt::format("read={} write={}", probeRecord()->read, probeRecord()->write);
        probeRecord() = nullptr;
        return java::toJava(env, result);
    });
}

// Plays the part of a phone's view: a GL ES 2 surface, made off the screen, current on the calling thread, as the
// host's view makes its own before it starts the game.
JNIEXPORT jboolean JNICALL Java_com_brisvel_morvo_test_HostProbe_openOffscreenSurface(JNIEnv* env, jclass, jint width,
                                                                                      jint height) {
    return java::guarded(env, "openOffscreenSurface", jboolean{JNI_FALSE}, [&] {
        // SDL picks its video driver during initialisation, so the hint has to be set first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return jboolean{JNI_FALSE};
        // SDL applies these attributes when the window and context are created; set later, they
        // would not shape this surface.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_Window* window = SDL_CreateWindow("jvm", 0, 0, width, height, SDL_WINDOW_OPENGL);
        // The surface lives as long as the process, as a phone's view outlives the game in it.
        const bool made = window && SDL_GL_CreateContext(window);
        // Each return spells out jboolean because JNI_TRUE and JNI_FALSE are integer macros, and a
        // lambda's returns must all have one type.
        return made ? jboolean{JNI_TRUE} : jboolean{JNI_FALSE};
    });
}

JNIEXPORT jint JNICALL Java_com_brisvel_morvo_test_HostProbe_lastFrameDrawCalls(JNIEnv* env, jclass) {
    return java::guarded(env, "lastFrameDrawCalls", jint{0},
                         [&] { return static_cast<jint>(engine::lastFrameStatistics().drawCalls); });
}

}  // extern "C"
