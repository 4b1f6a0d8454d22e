#pragma once

#include <array>

#include "core/Prelude.h"
#include "core/widgets/BvNumberLabel.h"

namespace morvo {

/// What a scene does with the answer to a point exchange: a refusal is shown and the waiting overlay goes; success
/// asks for the session status, which brings the new coins and points, under the overlay. True when that status is
/// awaited: the scene then takes the overlay down when it comes.
bool takePointExchangeAnswer(const Text* refusal);

/// The exchange tab of the top-up page: five amounts of points to turn into coins at a fixed rate, the coins that the
/// chosen amount gives and the exchange button.
class PointToMoneyLayer : public Creatable<PointToMoneyLayer, Layer> {
public:
    static constexpr std::array<int, 5> kPoints{9, 50, 100, 300, 500};
    /// Coins for one point.
    static constexpr Money kCoinsPerPoint = 10'000;
    static constexpr int kNoChoice = -1;

    bool init();

    void refreshSegmentMenu();
    void refreshSendMenu();
    void segmentMenuButtonClick(int option);
    void menuButtonClick() const;
    void notifyRefreshStatus();

    int getChosen() const { return chosen_; }
    BvNumberLabel* getCoinsLabel() const { return coinsLabel_; }
    MenuItem* getOption(int option) const { return options_[static_cast<std::size_t>(option)]; }
    MenuItem* getSendButton() const { return sendButton_; }

private:
    int chosen_ = kNoChoice;
    Ref<BvNumberLabel> coinsLabel_;
    std::array<Ref<MenuItem>, kPoints.size()> options_;
    Ref<Menu> optionMenu_;
    Ref<Menu> sendMenu_;
    Ref<MenuItem> sendButton_;
};

}  // namespace morvo
