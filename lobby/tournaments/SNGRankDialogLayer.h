#pragma once

#include "core/Prelude.h"
#include "core/widgets/ModalDialog.h"

namespace morvo {

/// The end of a sit-and-go at the table for a player outside the first two places: his place, the first three
/// players with their prizes, and a button that plays the same level again when his coins pay for it, or leads back
/// to the lobby.
class SNGRankDialogLayer : public Creatable<SNGRankDialogLayer, ModalDialog> {
public:
    static constexpr int kZOrder = 10;

    /// Seven texts: the own place, the names of the first three places, their prizes.
    static Ref<SNGRankDialogLayer> createWithRankArray(const Array& ranks);
    bool initWithRankArray(const Array& ranks);

    /// The right button plays again rather than leaving.
    bool getReplay() const { return replay_; }

    void menuButtonRightClick();
    /// The close button and the back key lead back to the lobby.
    void closeDialog() override;

private:
    void buildFrame();
    void buildPlace(int place);
    void buildPodium(const Array& ranks);
    void buildButtons();

    bool replay_ = false;
};

}  // namespace morvo
