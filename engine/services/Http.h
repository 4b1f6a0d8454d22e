#pragma once

#include <functional>
#include <string_view>

#include "engine/platform/Platform.h"

namespace engine {

/// Fetches web addresses for its owner, who keeps it as a member. An answer comes on the frame thread in a later frame,
/// and not at all once the client is gone; its callback is let go of at once then, with whatever it holds.
///
/// The host may answer a request itself; all others go to the network on a thread of their own, with certificates
/// checked. A request that fails or takes longer than its time-out answers with status 0 and logs one line.
class HttpClient {
public:
    HttpClient() = default;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    void get(std::string_view url, std::function<void(const HttpResponse&)> onAnswer, float timeoutSeconds = 30);
};

/// Runs the callbacks of the requests that have finished.
void deliverHttpResponses();

}  // namespace engine
