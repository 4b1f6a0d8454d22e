/*
 * Fills its base layer with the lobby's announcement; init fails when there is no game data or no
 * announcement to show.
 */
#include "lobby/news/LobbyAnnounceLayer.h"

#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyInfo.h"

namespace morvo {

bool LobbyAnnounceLayer::init() {
    if (!GameGlobal::dataModal) return false;
    // Kept in a member, which shown refers to while the record is filled in.
    announcement_ = GameGlobal::dataModal->lobbyInfo->getAnnounceParam();
    if (!announcement_) return false;
    const LobbyAnnounceParam& shown = *announcement_;
    return initWithRecord({.title = shown.getTitle(),
                           .content = shown.getContent(),
                           .buttonTitle = shown.getButtonTitle(),
                           .url = shown.getURL(),
                           .type = shown.getType()},
                          false);
}

}  // namespace morvo
