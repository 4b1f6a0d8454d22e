/*
 * Connects the core's factory functions for the bonus scene, the casino lobby and the blackjack
 * page to the classes that build them.
 */
#include "casino/blackjack/BlackJackLayer.h"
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
    return BlackJackLayer::create();
}

}  // namespace morvo
