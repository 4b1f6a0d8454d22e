#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "table/seats/SeatRing.h"

namespace morvo {

class Player;
class PlayerData;

/// The nine seat widgets of the table, widget i for seat i, placed so that the own seat is drawn at the bottom. It
/// turns the ring step by step when the player takes another seat, and fans the controller's requests (chips, folds,
/// status labels, turn timers) out to the right widget.
class PlayersLayer : public Layer {
public:
    /// Seconds of one rotation step.
    static constexpr float kTurnStepSeconds = 0.13f;

    /// Null while no table is up.
    static PlayersLayer* playersLayer();
    static Ref<PlayersLayer> create();
    ~PlayersLayer() override;

    bool init();

    /// The centre of the avatar at a display position; the dealer's place for -1, far off the screen for any other.
    static Point getPlayerPosByNum(int display);

    /// The widget of seat 0 to 8, null for any other value.
    Player* getOnePlayer(int seat) const;
    bool checkPlayerExists(std::string_view account) const;
    int getAllPlayersCount() const;
    /// The accounts of the occupied seats in seat order, joined by commas.
    std::string getAllPlayersID() const;

    // Hand and seat fan-out

    void initplayers();
    /// The seat list arrived: shows every seat, turning the ring first when the player took another seat.
    void setPlayerDatas();
    void setOnePlayerDatas(Player* player, PlayerData* record);
    void updateAllChips();
    void updatePlayersItem();
    void seatFlagAllNO();
    /// Clears the action labels; fold and all in stay.
    void offPlayerSTA();
    void playerFold(int seat);
    /// The bet in front of a display position rises to that amount.
    void throwChipPlayer(int display, Money amount) const;
    /// A payout's stack has landed at a display position, carrying the winner's new chips (0 for none): it is hidden.
    void plusPlayerChips(Node* stack, Money gotChips, int display);
    void startProgressLength(float total, float left, int seat) const;
    void stopProgress();
    void initCount();

    // Rotation

    /// Places every widget at once, turned by that many display positions.
    void firstAdjPlayerPos(int turn);
    void adjOnePlayer(int seat, int display) const;
    void setMeIn(int seat, bool clockwise);
    void playersTurnRight();
    void playersTurnLeft();
    void turnRightNotify();
    void turnLeftNotify();
    void playersTurnDone();

    bool getIsMeFold() const { return isMeFold_; }
    void setIsMeFold(bool folded) { isMeFold_ = folded; }
    int getTurnRightCount() const { return turnRightCount_; }
    void setTurnRightCount(int steps) { turnRightCount_ = steps; }
    int getTurnLeftCount() const { return turnLeftCount_; }
    void setTurnLeftCount(int steps) { turnLeftCount_ = steps; }
    int getTurnRightCountRefence() const { return turnRightCountRefence_; }
    void setTurnRightCountRefence(int steps) { turnRightCountRefence_ = steps; }
    int getTurnLeftCountRefence() const { return turnLeftCountRefence_; }
    void setTurnLeftCountRefence(int steps) { turnLeftCountRefence_ = steps; }

private:
    void adjustSitAndGo(int ownSeat) const;
    void turnStep(bool clockwise);
    void offerTips();
    /// The change-table and stand-up buttons, every few seconds while the own player is seated.
    void offerSeatButtons();

    std::array<Ref<Player>, kSeatCount> players_;
    bool isMeFold_ = false;
    int turnRightCount_ = 0;
    int turnLeftCount_ = 0;
    int turnRightCountRefence_ = 0;
    int turnLeftCountRefence_ = 0;
};

}  // namespace morvo
