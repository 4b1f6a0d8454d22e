#pragma once

#include "core/Prelude.h"

namespace morvo {

/// The node tag of each scene, by which code learns which one runs.
enum class SceneTag {
    None = kNoTag,
    Launch = 0x1000000,
    Login = 0x2000000,
    Lobby = 0x3000000,
    Game = 0x4000000,
    Bonus = 0x5000000,
};

inline void setSceneTag(Scene& scene, SceneTag tag) {
    scene.setTag(static_cast<int>(tag));
}

inline SceneTag runningSceneTag() {
    const Scene* scene = director().getRunningScene();
    return scene ? static_cast<SceneTag>(scene->getTag()) : SceneTag::None;
}

}  // namespace morvo
