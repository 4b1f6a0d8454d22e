#pragma once

#include <array>

#include "core/Prelude.h"

namespace morvo {

/// The four big table buttons in the middle of the lobby home: rooms, quick play, the casino and tournaments.
class LobbyTableLayer : public Layer {
public:
    static constexpr int kButtonCount = 4;
    /// The casino button's shining frame plays above the buttons.
    static constexpr int kShineZ = 12;

    static Ref<LobbyTableLayer> create();

    /// Where the button of that index stands on a screen of that visible width, before the extra height.
    static Point buttonPlace(int index, float visibleWidth);

    MenuItem* getButton(int index) const { return buttons_[static_cast<std::size_t>(index)]; }

    bool init();

private:
    void startShining(Point at);

    std::array<Ref<MenuItem>, kButtonCount> buttons_;
};

}  // namespace morvo
