#pragma once

#include <array>

#include "core/Prelude.h"
#include "core/pagestack/LayerPushProtocol.h"

namespace morvo {

class BvNumberLabel;
class TournamentParam;

/// The lobby's page of the running tournaments: the first two as wide cards with their requirements, stake, fee,
/// prizes and a join button that joins, or says why not, or tells the player of the coins he lacks.
class TournamentRoomLayer : public ColorLayer, public LayerPushProtocol {
public:
    static constexpr int kShownTournaments = 2;

    static Ref<TournamentRoomLayer> create();
    bool init();

    void popLayer();
    /// Rebuilds the cards from the data model's list.
    void refreshLayer();
    void refreshMoney(bool animated);
    void menuCompeteClick(MenuItem& sender);

    void keyBackClicked() override { popLayer(); }

    Layer* getCards() const { return cards_; }
    MenuItem* getJoinItem(int index) const { return joinItems_[static_cast<std::size_t>(index)]; }
    BvNumberLabel* getMoneyLabel() const { return moneyLabel_; }
    Sprite* getChipIcon() const { return chipIcon_; }

private:
    void buildCard(const TournamentParam& tournament, int index, Menu& menu);
    void buildRequirements(const TournamentParam& tournament, float base);
    void buildPrizes(const TournamentParam& tournament, float base);
    Ref<MenuItem> buildJoinButton(const TournamentParam& tournament);

    Ref<Layer> cards_;
    Ref<BvNumberLabel> moneyLabel_;
    Ref<Sprite> chipIcon_;
    std::array<Ref<MenuItem>, kShownTournaments> joinItems_;
};

}  // namespace morvo
