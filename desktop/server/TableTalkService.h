#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "desktop/server/BonusTableService.h"
#include "desktop/server/CommandTable.h"
#include "desktop/server/PokerTableService.h"
#include "desktop/server/ServerState.h"
#include "desktop/server/TableEvents.h"
#include "desktop/server/TableRewardService.h"

namespace desktop::server {

/// What the players at the ring table say to one another: phrases, emoticons, thrown items and tips. The table
/// shows nothing before the server echoes it to every seat; the opponents chat now and then after a hand.
class TableTalkService : public TableEvents {
public:
    TableTalkService(ServerState& state, CommandTable& commands, const PokerTableService& table,
                     const BonusTableService& bonusTable, TableRewardService& rewards);

    void joinedTable(double) override { lastWin_ = 0; }
    void playing(double) override {}
    void leftSeat() override { lastWin_ = 0; }
    void cardsDealt(const PokerHand&, std::optional<int>, double) override {}
    void handPaid(const PokerHand& hand, const std::vector<PotAward>& awards, bool showdown, std::optional<int> ownSeat,
                  double delay) override;

    /// The longest phrase that the table passes on, in bytes.
    static constexpr std::size_t kLongestPhrase = 120;

private:
    /// The player's seat at the ring table, where what he says is shown; none when he is not seated there.
    std::optional<int> speakingSeat();
    /// False, with a refusal, for a command that only this table knows and that comes without a sign-in.
    bool signedIn();
    /// The sender, the command he used, his seat, the kind of message and what it shows.
    void echo(SocketKey key, std::string_view account, std::string_view word, int seat, std::string_view kind,
              std::string_view shown, double delay = 0);

    void say(std::string_view arguments);
    void mood(std::string_view arguments, bool vip);
    void campMood(std::string_view arguments);
    void storeMood(std::string_view arguments);
    void throwItem(std::string_view arguments);
    void tip(std::string_view arguments);
    void opponentChats(double delay);

    ServerState& state_;
    const PokerTableService& table_;
    const BonusTableService& bonusTable_;
    TableRewardService& rewards_;
    /// What the player won in the last hand, which a shared win gives a part of; once shared it is gone.
    std::int64_t lastWin_ = 0;
};

}  // namespace desktop::server
