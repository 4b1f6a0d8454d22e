#include "core/bridge/DataProcess.h"

#include "core/bridge/NativeInterface.h"

namespace morvo {
namespace {

bool isOneLine(std::string_view line) {
    if (line.find_first_of("\r\n") == std::string_view::npos) return true;
    // The line itself may hold a password, so only its command word is named.
    logWarning("refused a command line with a line break: {}", line.substr(0, line.find_first_of(" \r\n")));
    return false;
}

}  // namespace

void DataProcess::sendString(std::string_view line) {
    if (isOneLine(line)) NativeInterface::DataProcess_sendString(line);
}

void DataProcess::sendCustomStringToSelf(std::string_view line) {
    if (isOneLine(line)) NativeInterface::DataProcess_sendCustomStringToSelf(line);
}

void DataProcess::disconnect() {
    NativeInterface::DataProcess_disconnect();
}

void DataProcess::notifyTargetSocketResult(const char* text) const {
    if (target) target->notifySocketResult(text);
}

}  // namespace morvo
