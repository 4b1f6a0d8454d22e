#pragma once

#include "core/Prelude.h"
#include "engine/platform/Platform.h"

namespace morvo {

/// What the engine asks of a host that is reached through the host-call interface: the native alert, the
/// keyboard, closing the app and the analytics sink, each a static method of the host's main class. Whatever the
/// host lacks does nothing.
class HostPlatform : public engine::Platform {
public:
    void showMessageBox(std::string_view message, std::string_view title, std::string_view button) override;
    void showKeyboard(engine::KeyboardKind kind) override;
    void hideKeyboard() override;
    void quit() override;
    void startAnalyticsSession(std::string_view applicationKey) override;
    void endAnalyticsSession() override;
    /// The parameters go as one array of texts: name, value, name, value, ...
    void logAnalyticsEvent(std::string_view name, const engine::EventParameters& parameters) override;
};

}  // namespace morvo
