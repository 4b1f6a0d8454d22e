#pragma once

#include "core/Prelude.h"
#include "core/data/compete/RacePrizeParam.h"
#include "core/widgets/ModalDialog.h"
#include "lobby/tournaments/SitAndGoRules.h"

namespace morvo {

/// The result of a tournament or a sit-and-go: the place, the emblem of a prized place and the prize, and for a
/// sit-and-go the offer to play the same level again or the next one.
class TournamentDialogLayer : public Creatable<TournamentDialogLayer, ModalDialog> {
public:
    static constexpr int kTag = 9528;
    /// At the table; the lobby adds it to its home page at 100.
    static constexpr int kZOrder = 10;

    /// Without a prize record the dialog still opens, with empty prizes.
    static Ref<TournamentDialogLayer> createWithRacePrizeParam(const RacePrizeParam* prize);
    bool initWithRacePrizeParam(const RacePrizeParam* prize);

    /// Closes it without posting anything.
    void forceCloseDialog() { close(); }

    int getGameType() const { return gameType_; }
    int getPlace() const { return place_; }
    sitandgo::ReplayOffer getButtonMode() const { return buttonMode_; }
    int getButtonCount() const { return buttonCount_; }
    int getSngRank() const { return sngRank_; }

    void menuButtonLeftClick();
    void menuButtonRightClick();
    void closeDialog() override;
    void keyBackClicked() override;

private:
    bool isSitAndGo() const;
    bool isWinning() const;
    /// The x of the place, the prize and the buttons.
    float textColumn() const;
    void buildFrame();
    void buildEmblem();
    void buildLosing();
    void buildWinning(const RacePrizeParam& prize);
    void buildButtons();
    void joinAgain(int level);

    int gameType_ = 0;
    int place_ = 0;
    int sngRank_ = 0;
    int joined_ = 0;
    sitandgo::ReplayOffer buttonMode_ = sitandgo::ReplayOffer::None;
    int buttonCount_ = 1;
};

}  // namespace morvo
