#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "core/data/TargetNotifier.h"

namespace morvo {

/// The bridge to the host's server connection: command lines out, connection events in.
class DataProcess {
public:
    /// Hands one command line to the server. A line that holds a line break would reach the server as two commands,
    /// so it is refused; when the host has no connection the line is dropped. Answers come later as server messages.
    static void sendString(std::string_view line);

    /// Hands a line to the host's connection, which feeds it back as if the server had sent it.
    static void sendCustomStringToSelf(std::string_view line);

    /// Asks the host to drop the server connection.
    void disconnect();

    /// The host's connection reports an event, such as "disconnect"; it goes to the target, if there is one.
    void notifyTargetSocketResult(const char* text) const;

    /// Whoever listens now: the running scene sets itself on entering and clears it on leaving.
    TargetNotifier* target = nullptr;
};

}  // namespace morvo
