#include "core/app/Seams.h"

namespace morvo {

Ref<Scene> seams::createGameScene() {
    // PENDING(GameScene): create it
    return nullptr;
}

// PENDING(RewardLayer): define seams::createRewardLayer

}  // namespace morvo
