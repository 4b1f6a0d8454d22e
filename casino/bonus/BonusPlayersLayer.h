#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace morvo {

class BonusPlayer;
class PlayerData;

/// The seats of the bonus table: up to five, numbered and placed in the order they are filled, the own seat first at
/// the bottom.
class BonusPlayersLayer : public Creatable<BonusPlayersLayer, Layer> {
public:
    static constexpr int kSeats = 5;

    /// The place of seat number n on the visible screen.
    static Point seatPlace(int seat);

    bool init();

    /// Seats the record at the first free place; nothing once all five are taken.
    void addPlayer(PlayerData* record);
    /// The seat with the lowest number whose record has that account, or null.
    BonusPlayer* getPlayerByAccount(std::string_view account) const;
    /// The own seat, or null before the seat list has made it.
    BonusPlayer* getUserPlayer() const;
    /// The seat at that index, or null.
    BonusPlayer* getPlayerAtIndex(int index) const;
    int getPlayerCount() const { return static_cast<int>(seats_.size()); }
    void showPlayerWinAnime(int seat) const;
    void removePlayerAtIndex(int index);

private:
    std::vector<Ref<BonusPlayer>> seats_;
    std::deque<Point> freePlaces_;
    std::deque<int> freeSeats_;
};

}  // namespace morvo
