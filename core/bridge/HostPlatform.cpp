/*
 * Packs the engine's requests into host values and sends them to static methods of the main class.
 * No answer is read, so the engine can't learn whether a request took effect.
 */
#include "core/bridge/HostPlatform.h"

#include "core/bridge/HostBridge.h"
#include "core/bridge/HostClasses.h"

namespace morvo {
namespace {

// The span points into the list's temporary array, which lives until the caller's full expression
// ends, long enough for this synchronous call.
void callGame(std::string_view method, std::string_view signature, std::initializer_list<HostValue> arguments = {}) {
    callHost(host::kGameInstance, method, signature, std::span(arguments.begin(), arguments.size()));
}

}  // namespace

void HostPlatform::showMessageBox(std::string_view message, std::string_view title, std::string_view button) {
    callGame("showMessageBox_", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
             {hostText(message), hostText(title), hostText(button)});
}

void HostPlatform::showKeyboard(engine::KeyboardKind kind) {
    // The host receives the enumerator's bare number, so renumbering `KeyboardKind` changes what
    // the host is asked for.
    callGame("showKeyboard_", "(I)V", {std::int32_t{static_cast<int>(kind)}});
}

void HostPlatform::hideKeyboard() {
    callGame("hideKeyboard_", "()V");
}

void HostPlatform::quit() {
    callGame("quit_", "()V");
}

void HostPlatform::startAnalyticsSession(std::string_view applicationKey) {
    callGame("startAnalyticsSession_", "(Ljava/lang/String;)V", {hostText(applicationKey)});
}

void HostPlatform::endAnalyticsSession() {
    callGame("endAnalyticsSession_", "()V");
}

void HostPlatform::logAnalyticsEvent(std::string_view name, const engine::EventParameters& parameters) {
    HostStrings pairs;
    for (const auto& [key, value] : parameters) {
        // A parameter "level" with value "3" adds two entries, so the length stays even; no
        // parameters give an empty array, not null.
        pairs.emplace_back(key);
        pairs.emplace_back(value);
    }
    callGame("logAnalyticsEvent_", "(Ljava/lang/String;[Ljava/lang/String;)V", {hostText(name), std::move(pairs)});
}

}  // namespace morvo
