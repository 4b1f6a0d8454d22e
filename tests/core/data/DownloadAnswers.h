#pragma once

#include <span>

#include "core/bridge/HostDownloads.h"
#include "tests/support/RecordingHost.h"

namespace support {

// The host's end of a recorded download, whose last two arguments name it.

inline void answerWrite(const HostCall& download, bool succeeded) {
    const std::size_t count = download.arguments.size();
    morvo::downloads::finishWrite(download.longInteger(count - 2), download.longInteger(count - 1), succeeded);
}

inline void answerRead(const HostCall& download, std::span<const std::uint8_t> bytes) {
    const std::size_t count = download.arguments.size();
    morvo::downloads::finishRead(download.longInteger(count - 2), download.longInteger(count - 1), bytes);
}

}  // namespace support
