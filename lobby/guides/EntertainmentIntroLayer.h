#pragma once

#include "lobby/guides/IntroListLayer.h"

namespace morvo {

/// The casino games' guide, a page of the lobby's stack: the bonus table, the slot machines and blackjack, each
/// opening its guide page.
class EntertainmentIntroLayer : public IntroListLayer {
public:
    static Ref<EntertainmentIntroLayer> create();
    bool init();
};

}  // namespace morvo
