#pragma once

#include "core/Prelude.h"
#include "table/chips/GameTipsParam.h"

namespace morvo {

/// What the control bar, its raise panel and its option menu ask of the rest of the table: the controller's leaving
/// and changing of tables, its stand and tip flags, the sit buttons, the chips in front of the seats and the tip
/// button. The table controller implements it and is `current()` for as long as it lives; without one, the flows that
/// need the controller do nothing. The tests implement it with a recording stand-in.
class ControlLinks {
public:
    /// Null while no table controller exists.
    static ControlLinks* current() { return service<ControlLinks*>(); }

    // The controller

    /// A change of table, maintenance or leaving is under way.
    virtual bool getIsReplaceRoomFlag() const = 0;
    /// Before leaving for the lobby: the controller stops its timers and lets go of the server's messages.
    virtual void leaveProcess() = 0;
    /// Before moving to another table: the controller resets the table.
    virtual void replaceProcess() = 0;
    /// The own player pressed stand.
    virtual void setWasClickStand(bool clicked) = 0;
    virtual void setTipStatus(GameTipsType status) = 0;
    /// Hides every sit button.
    virtual void sitsAllNoVisible() = 0;

    // The chips and the tip button; each answers as if nothing were at stake, or does nothing, without its layer

    virtual bool hasChipsLayer() const = 0;
    /// Whether the own player has money at stake in the running hand.
    virtual bool checkWasSpent() const = 0;
    /// The bet already in front of a display position in this betting round.
    virtual Money readPlusMoneyArray(int display) const = 0;
    /// Posts the tip button's new state.
    virtual void showGameTips(GameTipsType type) = 0;

    virtual ~ControlLinks() {
        if (current() == this) service<ControlLinks*>() = nullptr;
    }
    ControlLinks(const ControlLinks&) = delete;
    ControlLinks& operator=(const ControlLinks&) = delete;

protected:
    ControlLinks() { service<ControlLinks*>() = this; }
};

}  // namespace morvo
