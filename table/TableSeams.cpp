/*
 * Defines the factory functions that core declares, so their callers can build the table's scene
 * and reward layer without its headers.
 */
#include "core/app/Seams.h"
#include "table/rewards/RewardLayer.h"
#include "table/scene/GameScene.h"

namespace morvo {

Ref<Scene> seams::createGameScene() {
    return GameScene::scene();
}

Ref<Layer> seams::createRewardLayer(const Ref<RewardLayerParam>& reward) {
    return RewardLayer::createWithParam(reward.get());
}

}  // namespace morvo
