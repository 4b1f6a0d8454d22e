#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "table/chips/GameTipsParam.h"
#include "table/controls/MenuTags.h"

namespace morvo {

/// What the seats and the cards ask of the rest of the table: the controller's own seat, chair layout, pump and flags,
/// the chip stacks that ride along when the seats turn, the sit buttons, the control bar, the tip button and the turn
/// timers. The table controller implements it and is `current()` for as long as it lives; without one the seats and
/// cards do nothing that needs it. The tests implement it with a recording stand-in.
///
/// Seats are server seats 0 to 8, displays are display positions 0 to 8 (the own seat at 0).
class SeatLinks {
public:
    /// Null while no table is up.
    static SeatLinks* current() { return service<SeatLinks*>(); }

    // The controller

    /// The own seat, or while standing the seat last held, or -1.
    virtual int getMyPos() const = 0;
    /// The chair at which a display position is drawn (9 for none), and back.
    virtual int sngTransform(int display) const = 0;
    virtual int sngTransformBack(int display) const = 0;
    /// Clears the busy flag and takes the next message.
    virtual void busydone() = 0;
    /// Takes the next message.
    virtual void nextCmd() = 0;
    /// `busydone` after that many seconds.
    virtual void prebusydoneDelay(float seconds) = 0;
    /// Holds the pump while the seats turn.
    virtual void setIsTurnBusy(bool busy) = 0;
    /// The seats have turned: the controller moves the dealer button, clears the turn-busy flag and goes on.
    virtual void notifyPlayersTurnDone() = 0;
    /// 0 while no tip button has been offered at this table.
    virtual GameTipsType getTipStatus() const = 0;
    virtual void setTipStatus(GameTipsType status) = 0;
    virtual void setHadShowNeedPay(bool shown) = 0;
    virtual bool getIsSentSeeTable() const = 0;
    virtual void setIsSentSeeTable(bool sent) = 0;
    /// Shows or hides the hand-strength gauge, and greys it when the own player has folded.
    virtual void setCAVisible(bool shown) = 0;
    virtual void setCaLayerFold(bool folded) = 0;
    /// The own player tapped a free chair and waits for the seat list.
    virtual bool getWasClickSit() const = 0;
    virtual void setWasClickSit(bool clicked) = 0;
    /// Refreshes the sit buttons.
    virtual void sitsLayerProcess() = 0;
    /// Offer the change-table and stand-up buttons again; the seats ask for them every few seconds once seated.
    virtual void openReplaceButton() = 0;
    virtual void openStandButton() = 0;
    /// The table's loading view is gone, so the table plays its sounds.
    virtual bool getRemovedLoadingView() const = 0;
    /// The cards shown at the end of the hand: a JSON array of nine entries by seat.
    virtual std::string getFinish1ArrayStr() const = 0;
    virtual void setFinish1ArrayStr(std::string_view cards) = 0;

    // The chip stacks

    /// The bet already in front of a display position in this betting round.
    virtual Money readPlusMoneyArray(int display) const = 0;
    /// Every chip stack moves that many display positions clockwise (anticlockwise when negative) in that time, at
    /// once for 0, and keeps its place number in step, so that each stays with its seat.
    virtual void shiftChipSets(int steps, float seconds) = 0;

    // The sit buttons, the control bar and the tip button; each does nothing while its layer is missing

    virtual void sitProcess() = 0;
    virtual void checkStand(bool seated) = 0;
    virtual bool hasControlBar() const = 0;
    virtual MenuTags getMenuC() const = 0;
    virtual void menuSetting(MenuTags state) = 0;
    /// Emoticons may be sent again, and the emoticon button is back in its first state.
    virtual void allowEmoticons() = 0;
    /// Posts the tip button's new state.
    virtual void showGameTips(GameTipsType type) = 0;

    // The turn timers, one in each seat widget

    virtual Ref<Node> createTurnTimer() = 0;
    /// Runs a timer for a turn of `total` seconds with `left` to go; only the own seat's timer vibrates.
    virtual void startTurnTimer(Node& timer, float total, float left, bool own) = 0;
    virtual void stopTurnTimer(Node& timer) = 0;
    /// Full again, and stopped.
    virtual void initTurnTimer(Node& timer) = 0;

    virtual ~SeatLinks() {
        if (current() == this) service<SeatLinks*>() = nullptr;
    }
    SeatLinks(const SeatLinks&) = delete;
    SeatLinks& operator=(const SeatLinks&) = delete;

protected:
    SeatLinks() { service<SeatLinks*>() = this; }
};

}  // namespace morvo
