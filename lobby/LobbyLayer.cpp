#include "lobby/LobbyLayer.h"

#include "core/toolbox/Screen.h"

namespace morvo {
namespace {

constexpr Point kTitleAt{216, 262};

}  // namespace

bool LobbyLayer::init() {
    setTag(kTag);
    // The backdrop covers the widest screen; the page itself stands at the visible origin.
    addChild(Sprite::create("lobby_bg.png"), screenCenter(), INT_MIN);
    addChild(Sprite::create("lobby_title.png"), pinned(kTitleAt, anchor::Top));
    return true;
}

}  // namespace morvo
