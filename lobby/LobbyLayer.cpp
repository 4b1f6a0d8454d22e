#include "lobby/LobbyLayer.h"

#include "core/toolbox/Screen.h"

namespace morvo {
namespace {

constexpr Point kTitleAt{216, 262};
/// The backdrop is pale, so that a tint gives its colour: the lobby is deep navy.
constexpr Color kBackdropTint{70, 96, 150};

}  // namespace

bool LobbyLayer::init() {
    setTag(kTag);
    // The backdrop covers the widest screen; the page itself stands at the visible origin.
    Ref<Sprite> backdrop = Sprite::create("lobby_bg.png");
    backdrop->setColor(kBackdropTint);
    addChild(backdrop, screenCenter(), INT_MIN);
    addChild(Sprite::create("lobby_title.png"), pinned(kTitleAt, anchor::Top));
    return true;
}

}  // namespace morvo
