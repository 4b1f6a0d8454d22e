#pragma once

#include <optional>
#include <string>

#include "desktop/server/CommandTable.h"
#include "desktop/server/PokerTableService.h"
#include "desktop/server/ServerState.h"
#include "desktop/server/TableEvents.h"
#include "desktop/server/TableRewards.h"

namespace desktop::server {

/// What the ring table gives its player: experience after each hand and the levels it brings, achievements for what
/// he does, and a free scratch card from time to time while he plays; and the achievements page, where he sees them
/// all and claims the coins of those that are paid on claim.
class TableRewardService : public TableEvents {
public:
    TableRewardService(ServerState& state, CommandTable& commands, const PokerTableService& table);

    /// Offers the scratch card when its wait is over.
    void update();
    /// The player did something that may earn an achievement.
    void achieved(Deed deed, double delay = 0);

    void joinedTable(double delay) override;
    void playing(double delay) override;
    void leftSeat() override;
    void cardsDealt(const PokerHand&, std::optional<int>, double) override {}
    void handPaid(const PokerHand& hand, const std::vector<PotAward>& awards, bool showdown, std::optional<int> ownSeat,
                  double delay) override;

    /// Seconds from one scratch card to the next.
    static constexpr double kScratchWaitSeconds = 60;

private:
    void sendExperience(const PokerHand& hand, const std::vector<PotAward>& awards, std::optional<int> ownSeat,
                        double delay);
    void earn(const Achievement& achievement, double delay);
    // The achievements page: the tabs' counts, a tab's list and the claim of an achievement's coins.
    void sendTabCounts();
    void sendList(std::string_view arguments);
    void claim(std::string_view arguments);
    /// How many achievements wait to be claimed, over every tab.
    int claimableTotal() const;
    void scratch();
    void startScratchWait(double wait, double delay);

    ServerState& state_;
    const PokerTableService& table_;
    /// Whose scratch card waits: another player's sign-in starts his own.
    std::string playerId_;
    /// When the next card is offered, while the player plays at the table.
    std::optional<double> scratchAt_;
    /// The wait that was left when he stopped playing.
    double scratchLeft_ = kScratchWaitSeconds;
    bool scratchReady_ = false;
};

}  // namespace desktop::server
