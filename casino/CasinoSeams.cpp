#include "casino/bonus/BonusScene.h"
#include "casino/hub/VegasLobbyLayer.h"
#include "core/app/Seams.h"

namespace morvo {

Ref<Scene> seams::createBonusScene() {
    return BonusScene::scene();
}

Ref<Layer> seams::createVegasLobbyLayer() {
    return VegasLobbyLayer::create();
}

Ref<Layer> seams::createBlackJackLayer() {
    // PENDING(BlackJackLayer): create it
    return nullptr;
}

}  // namespace morvo
