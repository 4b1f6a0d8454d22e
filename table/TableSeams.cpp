#include "core/app/Seams.h"
#include "table/scene/GameScene.h"

namespace morvo {

Ref<Scene> seams::createGameScene() {
    return GameScene::scene();
}

// PENDING(RewardLayer): define seams::createRewardLayer

}  // namespace morvo
