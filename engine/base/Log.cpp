#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// The sound preloader logs from its own thread.
std::mutex mutex;
LogSink currentSink;

}  // namespace

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(mutex);
    currentSink = std::move(sink);
}

void logLine(std::string_view line) {
    const std::scoped_lock lock(mutex);
    if (currentSink) {
        currentSink(line);
    } else {
        std::fputs(fmt::format("morvo: {}\n", line).c_str(), stderr);
    }
}

}  // namespace engine
