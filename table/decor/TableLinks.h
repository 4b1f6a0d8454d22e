#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "table/chips/GameTipsParam.h"
#include "table/controls/MenuTags.h"

namespace morvo {

class ChipSet;

/// What the sitting, decor, chip and showdown layers ask of the rest of the table: the controller's pump and flags,
/// the seat widgets, the board and the control bar. The table controller implements it for as long as it lives (the
/// own seat and the chair mapping come from `seams::PokerTable`); the tests implement it with a recording stand-in.
///
/// Seats are server seats 0 to 8, displays are display positions 0 to 8 (the own seat at 0).
class TableLinks {
public:
    /// Null while no table exists.
    static TableLinks* current() { return service<TableLinks*>(); }

    // The controller.

    /// The table has finished loading: sounds and vibrations may play.
    virtual bool getRemovedLoadingView() const = 0;
    /// A change of table is under way.
    virtual bool getIsReplaceRoomFlag() const = 0;
    /// Takes the next queued message now.
    virtual void nextCmd() = 0;
    /// Ends the animation that holds the pump, and lets it go on.
    virtual void busydone() = 0;
    /// The tip button's state: 0 hidden, 1 tip the dealer, 2 share the win, 3 hidden.
    virtual void setTipStatus(GameTipsType status) = 0;
    /// The display position whose chair shows a value that the chair mapping gave; the identity on ring tables.
    virtual int sngTransformBack(int value) const = 0;
    /// The own hand-strength analysis as the table last reported it: 1 on, -1 off, 0 locked.
    virtual int getCaStatus() const = 0;

    // The seat widgets.

    /// Whether the widget of a seat shows a player.
    virtual bool isPlayerShown(int seat) const = 0;
    /// The centre of the avatar at a display position.
    virtual Point getPlayerPosByNum(int display) const = 0;
    /// A seat's bet rises to amount: its table chips drop by the difference to what it had bet this round.
    virtual void throwChipPlayer(int display, Money amount) = 0;
    /// A payout flight has landed: the winner's chips become the stack's total and the pump goes on.
    virtual void plusPlayerChips(ChipSet& stack, int display) = 0;
    /// The status label of a seat, a `PlayerStatus` code.
    virtual void setPlayerStatus(int seat, int status) = 0;
    /// Switches on the winner effect of a seat.
    virtual void setPlayerWin(int seat) = 0;
    virtual bool getIsMeFold() const = 0;
    /// The steps of the last rotation of the seats, kept after it ran.
    virtual int getTurnRightCountRefence() const = 0;
    virtual int getTurnLeftCountRefence() const = 0;

    // The board.

    /// Dealing starts at this display position.
    virtual void setDealerIndex(int display) = 0;
    /// The hand's card lights and the hand-type hint go off.
    virtual void offNowCard() = 0;
    virtual void setWinCardlist(std::string_view codes) = 0;
    virtual void showWinCard(int display) = 0;
    /// The code of board card i (0 to 4), "-1" while it is face down.
    virtual std::string getBoardCode(int index) const = 0;
    /// Both own hole cards are known.
    virtual bool ownCardsKnown() const = 0;

    // The control bar.

    virtual bool hasControlBar() const = 0;
    virtual MenuTags getMenuC() const = 0;
    virtual void menuSetting(MenuTags menuTag) = 0;
    /// The result text of a hand: the winner's nickname (may be empty) and the hand category, -1 for none.
    virtual void setScore(std::string_view nickname, int category) = 0;

    virtual ~TableLinks() {
        if (current() == this) service<TableLinks*>() = nullptr;
    }

protected:
    TableLinks() { service<TableLinks*>() = this; }
};

}  // namespace morvo
