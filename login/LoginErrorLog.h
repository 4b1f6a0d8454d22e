#pragma once

#include <ctime>
#include <string>

#include "core/Prelude.h"

namespace morvo {

/// An invisible layer of the login scene that collects the connection's log lines of one login attempt, each under
/// the device's local time. While it lives the host collects its own errors too.
class LoginErrorLog : public Creatable<LoginErrorLog, Layer> {
public:
    ~LoginErrorLog() override;

    bool init();

    /// Appends a line under the given local time: "2014-02-03 09:05:07 : entry".
    void append(std::string_view entry, const std::tm& localTime);
    void notifyLoginErrorLog(const Text* entry);
    void clearAll() { log_.clear(); }

    /// The lines are kept on the device only; nothing collects them yet.
    void sendLog() {}
    void notifyLoadingTimeout() { sendLog(); }

    const std::string& getLog() const { return log_; }

private:
    std::string log_;
};

}  // namespace morvo
