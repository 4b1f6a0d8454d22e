#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class KeyboardKind { Any, Email, Numeric, Phone };

using EventParameters = std::map<std::string, std::string>;

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;

    bool succeeded() const { return status == 200; }
};

/// What the engine asks of its host. Whatever the host leaves out does nothing.
class Platform {
public:
    virtual ~Platform() = default;

    /// Shows a native alert over the game and returns at once.
    virtual void showMessageBox(std::string_view /*message*/, std::string_view /*title*/, std::string_view /*button*/) {
    }
    virtual void showKeyboard(KeyboardKind) {}
    virtual void hideKeyboard() {}

    /// The director has ended: the app should close.
    virtual void quit() {}

    virtual void startAnalyticsSession(std::string_view /*applicationKey*/) {}
    virtual void endAnalyticsSession() {}
    virtual void logAnalyticsEvent(std::string_view /*name*/, const EventParameters&) {}

    /// Lets the host answer a web request itself; without an answer the request goes to the network.
    virtual std::optional<HttpResponse> answerRequest(std::string_view /*url*/) { return std::nullopt; }

    /// A track or an effect has started, whether or not there is a device to hear it on.
    virtual void noteSound(std::string_view /*path*/) {}

    /// The game asked for a frame, sheet, sound or animation that the package lacks.
    virtual void noteMissing(std::string_view name);
};

/// The text of a file that the game asks for; null, and noted as missing, when the package lacks it.
std::optional<std::string> readWantedText(std::string_view path);

/// Logs, in one line, a file that is there but cannot be used: "the sprite sheet a.plist is damaged: why".
void logDamaged(std::string_view kind, std::string_view path, std::string_view problem);

/// The host that started the engine; while there is none, one that does nothing.
Platform& platform();

}  // namespace engine
