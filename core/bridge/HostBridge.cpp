/*
 * Looks up the installed bridge for each call and turns its loosely typed answer into the kind the
 * caller asked for. The typed helpers all go through `callHost`, so a missing bridge, a missing
 * method and a failed one look the same to them.
 */
#include "core/bridge/HostBridge.h"

namespace morvo {
namespace {

// The type has to match exactly, as nothing is converted: asked for an int with fallback 1000, an
// answer of 20 held as a 64-bit integer still gives 1000.
template <class T>
T answerOr(const std::optional<HostValue>& answer, T fallback) {
    if (!answer) return fallback;
    const T* value = std::get_if<T>(&*answer);
    return value ? *value : fallback;
}

}  // namespace

std::optional<HostValue> callHost(std::string_view className, std::string_view method, std::string_view signature,
                                  std::span<const HostValue> arguments) {
    HostBridge* bridge = HostBridge::current();
    if (!bridge) return std::nullopt;
    return bridge->call(className, method, signature, arguments);
}

bool callHostBool(std::string_view className, std::string_view method, bool fallback) {
    return answerOr(callHost(className, method, "()Z"), fallback);
}

std::int32_t callHostInt(std::string_view className, std::string_view method, std::int32_t fallback) {
    return answerOr(callHost(className, method, "()I"), fallback);
}

double callHostDouble(std::string_view className, std::string_view method, double fallback) {
    return answerOr(callHost(className, method, "()D"), fallback);
}

HostText callHostText(std::string_view className, std::string_view method, std::string_view signature,
                      std::span<const HostValue> arguments, std::string& out) {
    const std::optional<HostValue> answer = callHost(className, method, signature, arguments);
    if (!answer) return HostText::Missing;
    const std::string* text = std::get_if<std::string>(&*answer);
    // Covers an answer of any other kind too, not just a null reference.
    if (!text) return HostText::Null;
    out = *text;
    return HostText::Text;
}

}  // namespace morvo
