#pragma once

#include "core/Prelude.h"

namespace morvo {

/// The scratch card's button at the bottom right of the table: it counts down to the next free card, twinkles when a
/// card is ready, and asks the server for it when tapped.
class ScratchBtnLayer : public Creatable<ScratchBtnLayer, Layer> {
public:
    static constexpr int kStars = 7;

    bool init();

    void notifyBtnCountDown(const Text* seconds);
    void startCountDown();
    void secCount(float dt);
    void stopCountDown();
    void notifyForceOpenBtn();
    void notifyForceCloseBtn();
    void notifyFrozeScratchCountDown();
    void openScratch();
    void playBtnEffect(bool play);
    void createStar(int index);

    MenuButton* getButton() const { return button_; }
    Label* getCountDown() const { return countDown_; }
    Layer* getStars() const { return stars_; }
    bool isRequested() const { return requested_; }

private:
    /// The button's pictures lie on the card's sheet.
    SpriteSheet sheet_{"game/scratch.plist"};
    Ref<MenuButton> button_;
    Ref<Label> countDown_;
    Ref<Layer> stars_;
    bool requested_ = false;
    double waitSeconds_ = 0;
    double elapsed_ = 0;
};

}  // namespace morvo
