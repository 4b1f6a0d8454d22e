#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/data/SocketKey.h"

namespace morvo {

/// The host posts these when the app leaves the screen and when it comes back.
inline constexpr Notification<> GameEnterBackground{"NotifyGameEnterBackground"};
inline constexpr Notification<> GameEnterForeground{"NotifyGameEnterForeground"};

/// One message kept while the app was in the background, with the time of day at which it came.
struct TmDataParam {
    SocketKey key{};
    std::string value;
    double arrival = 0;
};

/// Keeps the table's messages while the app is in the background, where no frame runs, and plays them back a second
/// after it returns. Before each message the scheduler is moved on by the time that passed before it came, so that
/// countdowns and animations stand where they would have stood had the app been watched all along.
class TmDataQueue : public Creatable<TmDataQueue, Node> {
public:
    using Operation = std::function<void(SocketKey key, std::string_view value)>;

    /// How long the app has been back before the replay, which lets the host settle its connection.
    static constexpr float kReplayDelay = 1.0f;
    /// The scheduler is moved on in this many steps before each message, and after the last one.
    static constexpr int kStepsBeforeMessage = 5;
    static constexpr int kStepsAtEnd = 20;

    /// The operation is what the replay calls for each kept message.
    bool init(Operation operation);

    /// Whether the app is in the background, in which case the message is kept and the caller must not process it.
    bool queueSocketKeyAddValue(SocketKey key, std::string_view value);

    void notifyGameEnterBackground();
    void notifyGameEnterForeground();

    /// Plays back every kept message, in the order of arrival.
    void startPopQueue();

    bool isInBackground() const { return inBackground_; }
    std::size_t getQueuedCount() const { return records_.size(); }

private:
    void advanceScheduler(double until, int steps) const;

    std::vector<TmDataParam> records_;
    bool inBackground_ = false;
    Operation operation_;
    /// The time up to which the scheduler has been moved on; 0 while there is none.
    double lastTime_ = 0;
};

}  // namespace morvo
