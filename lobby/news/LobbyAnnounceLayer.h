#pragma once

#include "core/data/lobby/LobbyAnnounceParam.h"
#include "lobby/news/WebNewsDialog.h"

namespace morvo {

/// The current announcement of the lobby data: its title, its HTML body and, when it has an action, a button for it.
class LobbyAnnounceLayer : public Creatable<LobbyAnnounceLayer, WebNewsDialog> {
public:
    /// Fails when the lobby data holds no announcement.
    bool init();

    void closeAnnounce() { closeDialog(); }
    void goSeeAnnounceDetial() { seeDetail(); }

private:
    Ref<LobbyAnnounceParam> announcement_;
};

}  // namespace morvo
