#include "core/app/Seams.h"
#include "lobby/LobbyScene.h"

namespace morvo {

Ref<Scene> seams::createLobbyScene() {
    return LobbyScene::scene();
}

}  // namespace morvo
