/*
 * Passes ping reads through to the host and the host's reports on to the current target; a report
 * that comes while none is set is dropped.
 */
#include "core/bridge/PingData.h"

#include "core/bridge/NativeInterface.h"

namespace morvo {

int PingData::getNetMS() const {
    return NativeInterface::PingData_getNetMS();
}

void PingData::notifyTargetUpdateNetwork() const {
    if (target) target->notifyUpdateNetwork();
}

void PingData::notifyTargetUpdateLag() const {
    if (target) target->notifyUpdateLag();
}

void PingData::notifyTargetUpdateTimeout() const {
    if (target) target->notifyUpdateTimeout();
}

}  // namespace morvo
