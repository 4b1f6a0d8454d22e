#pragma once

#include "core/Prelude.h"

namespace morvo {

/// The four big table buttons of the lobby home, left to right.
enum class TableSelect : int { Rooms = 0, QuickPlay = 1, Casino = 2, Tournaments = 3 };

/// Which table button was tapped, and where it stands.
class LobbyTableSelectParam : public Object {
public:
    static Ref<LobbyTableSelectParam> create() { return make<LobbyTableSelectParam>(); }

    TableSelect getTableSelect() const { return tableSelect_; }
    void setTableSelect(TableSelect select) { tableSelect_ = select; }
    Point getTablePosition() const { return tablePosition_; }
    void setTablePosition(Point position) { tablePosition_ = position; }

private:
    TableSelect tableSelect_ = TableSelect::Rooms;
    Point tablePosition_;
};

/// A table button was tapped; the home page decides what follows.
inline constexpr Notification<LobbyTableSelectParam> TableSelected{"NotifyTableSelect"};

}  // namespace morvo
