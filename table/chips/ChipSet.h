#pragma once

#include "core/Prelude.h"
#include "core/widgets/AutoSizeLabel.h"

namespace morvo {

/// Posted at every step of a seat rotation: no object for a clockwise step, any object for an anticlockwise one.
inline constexpr Notification<> UpdateChipPosition{"NotifyUpdateChipPosition"};

/// One chip stack on the table with its amount: a bet in front of a seat, the pot in the middle, or a payout on its
/// way to a winner.
class ChipSet : public Creatable<ChipSet, Layer> {
public:
    enum class Kind { Bet = 0, Pot = 1, Payout = 2 };
    /// The chip position of the pot.
    static constexpr int kPot = 9;

    /// The picture of a stack of that amount.
    static const char* chipPicture(Money amount);

    bool init();

    void setChipTypeAndPosition(Kind kind, int position);
    void setChipColor(Money amount);
    /// Colour and label.
    void setChips(Money amount);
    Money getChips() const { return chips_; }

    int getChipPosition() const { return position_; }
    void setChipPosition(int display) { position_ = display; }
    Kind getKind() const { return kind_; }
    Money getPlayerGotChips() const { return playerGotChips_; }
    void setPlayerGotChips(Money chips) { playerGotChips_ = chips; }

    /// Fades label and box in over 0.35 s, or hides them at once.
    void showMoney(bool show);
    void showMoneyNoAni();
    void callSelfNoVisible();

    /// Moves to the bet spot of a display position.
    void turnPos(float seconds, int display);
    /// Jumps there.
    void adjPos(int display);
    void notifyUpdateChipPosition(Object* anticlockwise);

    Sprite* getChipSprite() const { return chip_; }
    Sprite* getMoneyBox() const { return box_; }
    AutoSizeLabel* getAmountLabel() const { return label_; }

private:
    Ref<SpriteBatchNode> batch_;
    Ref<Sprite> chip_;
    Ref<Sprite> box_;
    Ref<AutoSizeLabel> label_;
    Kind kind_ = Kind::Bet;
    int position_ = 0;
    Money chips_ = 0;
    Money playerGotChips_ = 0;
};

}  // namespace morvo
