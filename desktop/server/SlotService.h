#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "desktop/server/CommandTable.h"
#include "desktop/server/JackpotService.h"
#include "desktop/server/ServerState.h"

namespace desktop::server {

/// The two slot machines: a spin takes a free ticket or the stake from the coins, draws its result by the machine's
/// pay table, pays it at once and tells the game where the reels stop; a jackpot takes the pool, and a big win is told
/// to the winners' ticker once the reels have come to rest.
class SlotService {
public:
    static constexpr int kWelcomeTickets = 3;
    /// Wins above this reach the ticker.
    static constexpr std::int64_t kBigWin = 500'000;
    /// The reels of a long spin rest about this long after the answer.
    static constexpr double kTickerDelay = 6.5;
    /// The share of a stake played for coins that feeds the jackpot, in thousandths.
    static constexpr std::int64_t kPoolSharePerMille = 10;

    SlotService(ServerState& state, CommandTable& commands, JackpotService& jackpot);

    /// Free tickets that the signed-in player has left.
    int tickets() const;

private:
    void spin(std::string_view arguments);
    void sendCoins(std::string_view);
    void sendTickets(std::string_view);
    void sendEvent(std::string_view);
    void tellWinner(int machine, std::int64_t win);
    int& ticketsOf(const std::string& id);

    ServerState& state_;
    JackpotService& jackpot_;
    std::map<std::string, int, std::less<>> tickets_;
};

}  // namespace desktop::server
