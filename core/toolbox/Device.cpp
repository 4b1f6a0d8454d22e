/*
 * Passes device questions and reports to one host class by method name. Questions bring the answer
 * to use when the host gives none, and both text reports share one helper that drops null or empty
 * text before any host call.
 */
#include "core/toolbox/Device.h"

#include "core/bridge/HostBridge.h"
#include "core/bridge/HostClasses.h"
#include "core/toolbox/MusicUtility.h"

namespace morvo {
namespace {

// JNI notation for one Java string in and no result.
constexpr std::string_view kTakesText = "(Ljava/lang/String;)V";

void reportText(std::string_view method, const char* text) {
    if (!text || !*text) return;
    const HostValue argument = std::string(text);
    callHost(host::kCodeUtility, method, kTakesText, {&argument, 1});
}

}  // namespace

bool CodeUtility::deviceIsApplePad() {
    return callHostBool(host::kCodeUtility, "checkIsPad_", false);
}

void CodeUtility::vibration(int milliseconds) {
    if (MusicUtility::bReconnectNotPlayAnything || !UserDefaultVibrate.get()) return;
    // The fixed width matches the `I` of the signature, a 32-bit Java int.
    const HostValue argument = std::int32_t{milliseconds};
    callHost(host::kCodeUtility, "vibration_", "(I)V", {&argument, 1});
}

int CodeUtility::getTotalMemory() {
    return callHostInt(host::kCodeUtility, "getTotalMemory_", 0);
}

void CodeUtility::tapjoyActionComplete(const char* action) {
    reportText("tapjoyActionComplete_", action);
}

void CodeUtility::trackConnectWithURL(const char* url) {
    reportText("trackConnectWithURL_", url);
}

}  // namespace morvo
