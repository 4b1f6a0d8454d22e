#pragma once

#include "core/Prelude.h"
#include "core/data/compete/SNGTournamentParam.h"
#include "core/widgets/ModalDialog.h"

namespace morvo {

/// Closes an open sit-and-go entry dialog.
inline constexpr Notification<> SNGDialogClose{"NotifySNGDialogClose"};

/// The sit-and-go entry dialog of the lobby: a slider and plus and minus buttons pick one of the server's levels,
/// whose entry fee, service fee and three prizes it shows; it joins the level, sends the player to buy coins, or
/// names the player level that is missing. Without levels it shows only its frame, fees and close button.
class SNGDialogLayer : public Creatable<SNGDialogLayer, ModalDialog> {
public:
    static constexpr int kTag = 8899;
    static constexpr int kZOrder = 100;

    bool init();

    /// The level picked, and the one whose figures are shown.
    int getChosenLevel() const { return chosenLevel_; }
    int getShownLevel() const { return shownLevel_; }
    int getLevelCount() const { return levelCount_; }

    void sliderValueChanged();
    void menuItemAddClick();
    void menuItemSubClick();
    void menuItemGoSNGClick();
    void menuItemGoBuyMoneyClick();
    /// Shows the figures and the button of a level of the list; another index, or the level shown, changes nothing.
    void refreshSNGInfo(int level);

    Slider* getSlider() const { return slider_; }
    Node* getArrow() const { return arrow_; }
    Label* getEntryFeeLabel() const { return entryFee_; }
    Label* getServiceFeeLabel() const { return serviceFee_; }
    Node* getPrizeRow() const { return prizeRow_; }
    MenuItem* getJoinButton() const { return joinButton_; }
    MenuItem* getBuyMoneyButton() const { return buyMoneyButton_; }
    Node* getLevelLocked() const { return levelLocked_; }
    Label* getLevelLockedLabel() const { return levelLockedLabel_; }
    Label* getNotEnoughNote() const { return notEnoughNote_; }

private:
    void buildFrame();
    void buildFees();
    void buildButtons();
    void buildSlider();
    void buildPrizeRow(const SNGTournamentParam& level);
    void followThumb();
    void stepTo(int level);

    int chosenLevel_ = 0;
    int shownLevel_ = -1;
    int levelCount_ = 0;
    Ref<Label> entryFee_;
    Ref<Label> serviceFee_;
    Ref<Label> notEnoughNote_;
    Ref<Node> prizeRow_;
    Ref<Node> levelLocked_;
    Ref<Label> levelLockedLabel_;
    Ref<MenuItem> joinButton_;
    Ref<MenuItem> buyMoneyButton_;
    Ref<Slider> slider_;
    Ref<Sprite> arrow_;
};

}  // namespace morvo
