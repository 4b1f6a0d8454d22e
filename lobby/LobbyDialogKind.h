#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/toolbox/text/StringTables.h"

namespace morvo {

/// How the message box lays its text out.
enum class DialogMessage {
    None,
    /// One fixed text, white, in the middle.
    Fixed,
    /// The given text alone, orange, in the middle; left out when empty.
    TextAlone,
    /// The given text alone, orange, from the upper left of the text area.
    TextFromTopLeft,
    /// A first piece, the given text in orange and a second piece on one line, and a block below.
    Joined,
    /// A fixed text and the server's reason, or the routine-maintenance hours.
    Maintenance,
    /// How many points can become how many coins.
    PointsOffer,
    /// A running coupon, with the time that it has left.
    CouponOffer,
};

/// What a button of the message box does; every one ends by closing the box.
enum class DialogAction {
    None,
    Close,
    QuickPlay,
    QuickPlayQuick,
    /// Quick play at the blind that the server suggested.
    SuggestedQuickPlay,
    SuggestedQuickPlayQuick,
    TopUp,
    ExchangePoints,
    BackToLogin,
    /// Leave the table; a sit-and-go table leaves by its own process.
    LeaveTable,
    LeaveBlackJack,
    BlackJackBigTable,
    BlackJackSmallTable,
    BackToLobby,
    StandUp,
    ChangeRoom,
    /// Back to the lobby, which then opens the top-up page.
    TopUpInLobby,
};

/// A text of a string table; an empty key is no text.
struct TableText {
    std::string_view key;
    Table table = Table::Lobby;

    bool empty() const { return key.empty(); }
    std::string_view text() const { return key.empty() ? std::string_view{} : localized(key, table); }
};

/// A button of the box: its label and what it does.
struct DialogButton {
    TableText label;
    DialogAction action = DialogAction::None;
    /// The plain white face with a black label, for the button that gives up a running hand.
    bool plain = false;

    bool exists() const { return action != DialogAction::None; }
};

/// Everything that the kind of a message box fixes.
struct DialogKind {
    TableText title;
    DialogMessage message = DialogMessage::None;
    /// Fixed: the text. Joined: the piece before the given text. Maintenance: the text above the reason.
    TableText first;
    /// Joined: the piece after the given text on the same line.
    TableText second;
    /// Joined: the block below the line.
    TableText below;
    DialogButton left;
    /// A box of one button shows only this one, in the middle.
    DialogButton right;
    DialogAction onClose = DialogAction::Close;
    /// The box stands for a message that ends a wait, so the loading overlay goes.
    bool endsLoading = false;
};

/// The kind of each type; type 23 differs while the player holds a coupon.
DialogKind dialogKind(LobbyDialogType type, bool couponShown);

/// The coupon time left as the box shows it: days and hours only when they are not 0, minutes always.
struct CouponTimeLeft {
    Money days = 0, hours = 0, minutes = 0;
};
/// A coupon that has run out leaves no time, not a negative one.
CouponTimeLeft couponTimeLeft(Money secondsLeft);

/// How many coins a point buys.
inline constexpr Money kCoinsPerPoint = 10'000;

}  // namespace morvo
