#include "core/app/Seams.h"
#include "table/rewards/RewardLayer.h"
#include "table/scene/GameScene.h"

namespace morvo {

Ref<Scene> seams::createGameScene() {
    return GameScene::scene();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the seam is declared with the reference taken by value.
Ref<Layer> seams::createRewardLayer(Ref<RewardLayerParam> reward) {
    return RewardLayer::createWithParam(reward.get());
}

}  // namespace morvo
