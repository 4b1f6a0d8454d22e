#pragma once

#include <string>

#include "core/data/lobby/LobbyNotifyParam.h"
#include "lobby/news/WebNewsDialog.h"

namespace morvo {

/// One notice of the server; however it closes, it tells the server that the player has seen it.
class LobbyNotifyLayer : public Creatable<LobbyNotifyLayer, WebNewsDialog> {
public:
    /// Fails for a null record.
    bool init(LobbyNotifyParam* notice);

    void goSeeDetial() { seeDetail(); }

    const std::string& getSerial() const { return serial_; }

protected:
    void onClosing() override;

private:
    Ref<LobbyNotifyParam> notice_;
    std::string serial_;
};

}  // namespace morvo
