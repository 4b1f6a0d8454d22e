#include "login/LoginErrorLog.h"

#include "core/bridge/NativeInterface.h"
#include "core/widgets/TmAdLoadingLayer.h"

namespace morvo {
namespace {

constexpr int kYearsFrom = 1900;

}  // namespace

bool LoginErrorLog::init() {
    NativeInterface::DataProcess_ErrorLogEnable(true);
    observe(NotifyLoginErrorLog, [this](Text* entry) { notifyLoginErrorLog(entry); });
    observe(NotifyLoadingTimeout, [this] { notifyLoadingTimeout(); });
    return true;
}

LoginErrorLog::~LoginErrorLog() {
    NativeInterface::DataProcess_ErrorLogEnable(false);
}

void LoginErrorLog::append(std::string_view entry, const std::tm& at) {
    log_ += fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} : {}\n", at.tm_year + kYearsFrom, at.tm_mon + 1,
                        at.tm_mday, at.tm_hour, at.tm_min, at.tm_sec, entry);
}

void LoginErrorLog::notifyLoginErrorLog(const Text* entry) {
    if (!entry) return;
    const std::time_t now = static_cast<std::time_t>(wallClock());
    std::tm local{};
    localtime_r(&now, &local);
    append(entry->value, local);
}

}  // namespace morvo
