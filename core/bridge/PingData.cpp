#include "core/bridge/PingData.h"

#include "core/bridge/NativeInterface.h"

namespace morvo {

int PingData::getNetMS() const {
    return NativeInterface::PingData_getNetMS();
}

void PingData::notifyTargetUpdateNetwork() {
    if (target) target->notifyUpdateNetwork();
}

void PingData::notifyTargetUpdateLag() {
    if (target) target->notifyUpdateLag();
}

void PingData::notifyTargetUpdateTimeout() {
    if (target) target->notifyUpdateTimeout();
}

}  // namespace morvo
