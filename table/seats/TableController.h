#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace morvo {

/// The table's controller as the seats and cards see it: the own seat, the chair layout of sit-and-go tables, the
/// message pump that their animations hold and resume, and the few flags of the controller they read or set. The
/// controller implements it and is `current()` while it lives; without one the seats and cards do nothing that needs
/// it.
class TableController {
public:
    /// Null while no table is up.
    static TableController* current() { return service<TableController*>(); }

    /// The own seat, or while standing the seat last held, or -1.
    virtual int getMyPos() const = 0;
    /// The chair at which a display position is drawn (9 for none), and back.
    virtual int sngTransform(int display) const = 0;
    virtual int sngTransformBack(int display) const = 0;

    // The pump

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

    // Flags of the controller

    /// 0 while no tip button has been offered at this table.
    virtual int getTipStatus() const = 0;
    virtual void setTipStatus(int status) = 0;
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

protected:
    TableController() { service<TableController*>() = this; }
    ~TableController() {
        if (current() == this) service<TableController*>() = nullptr;
    }
    TableController(const TableController&) = delete;
    TableController& operator=(const TableController&) = delete;
};

}  // namespace morvo
