#pragma once

#include "core/Prelude.h"
#include "core/pagestack/LayerPushScene.h"

namespace morvo {

/// The curtain has slid away and the login screen is uncovered.
inline constexpr Notification<> LoginEntranceDone{"NotifyLoginEntranceDone"};

/// The pale curtain with the game's name that slides up once per run and uncovers the login screen. While it moves
/// it holds every touch and the back key.
class LoginEntranceLayer : public Creatable<LoginEntranceLayer, Layer> {
public:
    static constexpr float kSlideSeconds = 0.7f;

    bool init();

    void moveAnimationDone();

    bool onTouchBegan(const Touch&) override { return true; }
    void keyBackClicked() override {}

private:
    SpriteSheet sheet_;
    BackKeyClaim backKey_{*this};
};

}  // namespace morvo
