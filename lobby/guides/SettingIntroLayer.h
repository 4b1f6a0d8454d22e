#pragma once

#include "lobby/guides/IntroListLayer.h"

namespace morvo {

/// The guides tab of the settings page: the member ranks, the game's screens and rules, the tournaments and the
/// casino games, in four groups. The settings page gives it its title bar and back button.
class SettingIntroLayer : public IntroListLayer {
public:
    static Ref<SettingIntroLayer> create();
    bool init();
};

}  // namespace morvo
