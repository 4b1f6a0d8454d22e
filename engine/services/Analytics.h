#pragma once

#include <string_view>

#include "engine/platform/Platform.h"

/// Usage events, handed to the sink that the host supplies. An event may be logged before the session starts.
namespace engine::analytics {

inline void startSession(std::string_view applicationKey) {
    platform().startAnalyticsSession(applicationKey);
}

inline void endSession() {
    platform().endAnalyticsSession();
}

inline void logEvent(std::string_view name, const EventParameters& parameters = {}) {
    platform().logAnalyticsEvent(name, parameters);
}

}  // namespace engine::analytics
