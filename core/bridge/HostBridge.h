#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/Prelude.h"

namespace morvo {

/// A Java `String[]`; entries may be null.
using HostStrings = std::vector<std::optional<std::string>>;

/// One Java value on its way to or from a static method of the host. `std::monostate` is what a void method
/// returns; `std::nullptr_t` is a null reference (a null String, array or Object). Texts are UTF-8 here and UTF-16
/// on the Java side.
using HostValue = std::variant<std::monostate, std::nullptr_t, bool, std::int32_t, std::int64_t, double, std::string,
                               HostStrings, std::vector<float>, Bytes>;

/// The one way from the core to the host: a static method of a host class, named by its class path ("a/b/C"), its
/// name and its JNI signature ("(Ljava/lang/String;I)Z"). The library implements it with JNI; the desktop host and
/// the tests implement it in C++. Every call comes on the frame thread.
class HostBridge {
public:
    /// The method's result, `std::monostate` for a void one; nothing when the host lacks the class or the method
    /// (or the method failed), in which case the caller takes its safe default.
    virtual std::optional<HostValue> call(std::string_view className, std::string_view method,
                                          std::string_view signature, std::span<const HostValue> arguments) = 0;

    /// The host that serves the calls; null while there is none, and then every method counts as missing.
    static HostBridge* current() { return current_; }

    /// `bridge` must stay until it is replaced or uninstalled (null).
    static void install(HostBridge* bridge) { current_ = bridge; }
    virtual ~HostBridge() = default;

private:
    static inline HostBridge* current_ = nullptr;
};

/// A text argument.
inline HostValue hostText(std::string_view text) {
    return std::string(text);
}

/// Calls a host method through the current bridge; nothing when there is no bridge or it lacks the method.
std::optional<HostValue> callHost(std::string_view className, std::string_view method, std::string_view signature,
                                  std::span<const HostValue> arguments = {});

// Typed calls for the usual kinds of result: the host's answer when the method exists and answers that kind, the
// fallback otherwise.
bool callHostBool(std::string_view className, std::string_view method, bool fallback);
std::int32_t callHostInt(std::string_view className, std::string_view method, std::int32_t fallback);
double callHostDouble(std::string_view className, std::string_view method, double fallback);

/// How the host answered a text getter.
enum class HostText { Missing, Null, Text };

/// A text getter ("...)Ljava/lang/String;"); `out` takes the text only when the answer is `HostText::Text`.
HostText callHostText(std::string_view className, std::string_view method, std::string_view signature,
                      std::span<const HostValue> arguments, std::string& out);

}  // namespace morvo
