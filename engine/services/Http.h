#pragma once

#include <functional>
#include <string_view>

#include "engine/platform/Platform.h"

namespace engine {

/// Fetches web addresses for its owner, who keeps it as a member. An answer comes on the frame thread in a later frame,
/// and not at all once the client is gone.
class HttpClient {
public:
    void get(std::string_view url, std::function<void(const HttpResponse&)> onAnswer, float timeoutSeconds = 30);
};

/// Runs the callbacks of the requests that have finished.
void deliverHttpResponses();

}  // namespace engine
