#pragma once

#include <cstdint>
#include <span>

namespace morvo {

/// How the bridge objects and the data classes report to the one object that listens to each. Every report does
/// nothing unless the listener overrides it. Texts are valid only during the call.
class TargetNotifier {
public:
    // Reports that nothing in the game sends; hosts of other builds may.
    virtual void notifyImageDone1(int, int, int, void*) {}
    virtual void notifyImageDone2(int, int, int, void*) {}

    /// A download into memory has ended; no bytes when it failed or was empty.
    virtual void notifyFileReadDone(std::span<const std::uint8_t> /*bytes*/) {}

    /// A download into a file has ended.
    virtual void notifyFileWriteDone(bool /*succeeded*/) {}

    virtual void notifyImageDone(void*, void*) {}

    /// `GameData` has queued a table message.
    virtual void notifyNewMessage(int /*value*/) {}

    virtual void notifyForceMessage(void*) {}
    virtual void notifySetInfo(void*) {}

    /// The host has measured the network again: `PingData::getNetMS` has the new round trip.
    virtual void notifyUpdateNetwork() {}

    /// The connection lags: as good as a round trip of a second.
    virtual void notifyUpdateLag() {}
    virtual void notifyUpdateTimeout() {}

    virtual void notifyPointResult(void*) {}

    /// The host's login layer, or `ProfileData`, reports a result; the text may be null.
    virtual void notifyLoginResult(const char* /*text*/) {}

    /// The host's connection reports an event such as "disconnect".
    virtual void notifySocketResult(const char* /*text*/) {}

protected:
    // Listeners are never destroyed through this interface.
    ~TargetNotifier() = default;
};

}  // namespace morvo
