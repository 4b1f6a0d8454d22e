/*
 * Passes a notice's fields to the web news dialog and reports the notice's serial on closing.
 */
#include "lobby/news/LobbyNotifyLayer.h"

#include "core/bridge/DataProcess.h"
#include "core/toolbox/text/CommandLine.h"

namespace morvo {

bool LobbyNotifyLayer::init(LobbyNotifyParam* notice) {
    if (!notice) return false;
    notice_ = notice;
    // Set before initWithRecord, so the serial is in place for onClosing.
    serial_ = notice->getSerial();
    return initWithRecord({.title = notice->getTitle(),
                           .content = notice->getContent(),
                           .buttonTitle = notice->getButtonTitle(),
                           .url = notice->getURL(),
                           .type = notice->getType()},
                          true);
}

void LobbyNotifyLayer::onClosing() {
    Json::Value serials(Json::arrayValue);
    // Sent as a JSON array with this one serial.
    serials.append(serial_);
    DataProcess::sendString(CodeUtility::commandLine("notify", serials));
}

}  // namespace morvo
