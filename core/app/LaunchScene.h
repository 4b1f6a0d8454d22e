#pragma once

#include "core/Prelude.h"

namespace morvo {

/// The splash that runs first: the game's picture under a sweeping light while the entrance music starts and the
/// sounds load, then the login scene.
class LaunchScene : public Creatable<LaunchScene, Scene> {
public:
    /// Null when the scene cannot be set up.
    static Ref<Scene> scene();

    bool init();
    void onEnter() override;
    void onExit() override;

private:
    void buildPicture(Point center);
    void buildLightSweep(Point center);
    void startMusic();
    void showLogin();

    SpriteSheet sheet_;
};

}  // namespace morvo
