#include "core/app/Seams.h"

namespace morvo {

Ref<Scene> seams::createLobbyScene() {
    // PENDING(LobbyScene): create it
    return nullptr;
}

}  // namespace morvo
