/*
 * Backs two of the app's seams with LobbyScene's own factory and sprite sheet.
 */
#include "core/app/Seams.h"
#include "lobby/LobbyScene.h"

namespace morvo {

Ref<Scene> seams::createLobbyScene() {
    return LobbyScene::scene();
}

void seams::prefetchLobbySheet() {
    SpriteSheet::prefetch(std::array{LobbyScene::kSheet});
}

}  // namespace morvo
