/*
 * Holds the fixed part of the lobby's dialogs, their titles, texts, buttons and close actions, in
 * a table built at compile time. dialogKind looks a type up by its number and returns a copy,
 * changed for one type when a coupon is shown. Texts are keys paired with the string table they
 * belong to, and small builders fill in rows that share a shape. couponTimeLeft stands apart and
 * splits a number of seconds into days, hours and minutes.
 */
#include "lobby/LobbyDialogKind.h"

#include <array>

namespace morvo {
namespace {

using enum DialogAction;

constexpr TableText lobby(std::string_view key) {
    return {key, Table::Lobby};
}
constexpr TableText game(std::string_view key) {
    return {key, Table::Game};
}
constexpr TableText common(std::string_view key) {
    return {key, Table::Common};
}

constexpr TableText kLevelTitle = game("等級不足");
constexpr TableText kMoneyTitle = game("金額不足");
constexpr TableText kReminderTitle = game("貼心提醒");
constexpr TableText kLeaveTitle = game("離開遊戲");
constexpr TableText kChangeTableTitle = game("更換牌桌");
constexpr TableText kMaintenanceTitle = common("系統維護");

constexpr TableText kMoneyShort = lobby("您的德撲幣不足");
constexpr TableText kCannotSit = lobby("因此無法入桌\n \n立刻儲值進行遊戲吧！");
constexpr TableText kLeaveWarning = game("牌局進行中，若中途離開\n已下注的金額不會歸還\n \n確定要離開嗎？");
constexpr TableText kChangeWarning = game("牌局進行中，若中途換桌\n已下注的金額不會歸還\n \n確定要更換嗎？");

constexpr DialogButton kPlayNow{lobby("馬上配桌"), QuickPlay};
constexpr DialogButton kTopUp{lobby("立刻儲值"), TopUp};
constexpr DialogButton kConfirm{common("確定"), Close};
// Reads the same as kConfirm but leads back to the login, so the two cannot be swapped.
constexpr DialogButton kConfirmToLogin{common("確定"), BackToLogin};
constexpr DialogButton kKeepPlaying{game("繼續遊戲"), Close};

// The sentence is split because the number of missing levels belongs between first and second. The
// two rows that use this differ only in the action; the label stays that of kPlayNow.
constexpr DialogKind levelTooLow(DialogAction play) {
    return {.title = kLevelTitle,
            .message = DialogMessage::Joined,
            .first = lobby("您的等級還差"),
            .second = lobby("級"),
            .below = lobby("先嘗試小局累積等級吧！"),
            .right = {kPlayNow.label, play}};
}

constexpr DialogKind cannotSit() {
    return {.title = kMoneyTitle,
            .message = DialogMessage::Joined,
            .first = kMoneyShort,
            .below = kCannotSit,
            .right = kTopUp};
}

constexpr DialogKind suggestTable(DialogAction play) {
    return {.title = kReminderTitle, .message = DialogMessage::TextFromTopLeft, .right = {kPlayNow.label, play}};
}

// Leaving is on the left and staying on the right. onClose is not set, so it keeps the default of
// DialogKind.
constexpr DialogKind warning(TableText title, TableText text, DialogButton leave, DialogButton stay = kKeepPlaying) {
    return {.title = title, .message = DialogMessage::Fixed, .first = text, .left = leave, .right = stay};
}

// The button and the close action both lead to the login, so either way out ends in the same
// place.
constexpr DialogKind maintenance(TableText reassurance) {
    return {.title = kMaintenanceTitle,
            .message = DialogMessage::Maintenance,
            .first = reassurance,
            .right = kConfirmToLogin,
            .onClose = BackToLogin,
            .endsLoading = true};
}

// A row's place, counted from 0, is the number of its LobbyDialogType, so rows cannot be moved or
// taken out alone. That is why cannotSit() is repeated and why the empty row 12 stays: each holds
// the place of its number. A row too many does not compile, but one too few does, and leaves an
// empty kind at the end.
constexpr std::array<DialogKind, 26> kKinds{{
    levelTooLow(QuickPlay),
    levelTooLow(QuickPlayQuick),
    {.title = game("成為VIP"), .message = DialogMessage::TextAlone, .right = kTopUp},
    cannotSit(),
    suggestTable(SuggestedQuickPlay),
    suggestTable(SuggestedQuickPlayQuick),
    cannotSit(),
    cannotSit(),
    {.title = kMoneyTitle,
     .message = DialogMessage::Joined,
     .first = kMoneyShort,
     .below = lobby("\n立刻儲值進行遊戲吧！"),
     .right = kTopUp},
    {.title = kMoneyTitle,
     .message = DialogMessage::Joined,
     .first = kMoneyShort,
     .below = lobby("因此無法購買\n \n立刻儲值購買吧！"),
     .right = kTopUp},
    {.title = kMoneyTitle,
     .message = DialogMessage::PointsOffer,
     .left = {lobby("回儲值兌換"), TopUp},
     .right = {lobby("全部兌換"), ExchangePoints}},
    {.title = kReminderTitle,
     .message = DialogMessage::Joined,
     .first = lobby("VIP桌體驗券時效只剩"),
     .second = lobby("天"),
     .below = lobby("把握最後機會，豪賭贏翻倍吧"),
     .left = {lobby("延長期限"), TopUp},
     .right = {lobby("馬上玩"), QuickPlay}},
    {},
    {.message = DialogMessage::TextAlone, .right = kConfirm, .endsLoading = true},
    maintenance(common("為了您的資料安全\n請稍後再進入遊戲")),
    warning(kLeaveTitle, kLeaveWarning, {game("離開"), LeaveTable, true}),
    warning(kLeaveTitle, kLeaveWarning, {game("離開"), LeaveBlackJack, true}),
    warning(kChangeTableTitle, kChangeWarning, {game("換桌"), BlackJackBigTable}),
    warning(kChangeTableTitle, kChangeWarning, {game("換桌"), BlackJackSmallTable}),
    warning(game("離開比賽"), game("比賽進行中，若中途離開\n視為退出比賽\n \n確定要離開嗎？"),
            {game("離開"), BackToLobby}, {game("繼續比賽"), Close}),
    warning(game("站起觀戰"), game("牌局進行中，若中途站起\n已下注的金額不會歸還\n \n確定要站起嗎？"),
            {game("站起"), StandUp}),
    warning(kChangeTableTitle, kChangeWarning, {game("換桌"), ChangeRoom}),
    {.title = kReminderTitle,
     .message = DialogMessage::Fixed,
     .first = game("由於您太久沒有動作\n是否想另配一桌好風水呢？"),
     .left = {game("返回大廳"), BackToLobby},
     .right = {game("換桌"), ChangeRoom},
     .onClose = BackToLobby},
    {.title = kMoneyTitle,
     .message = DialogMessage::Joined,
     .first = kMoneyShort,
     .below = kCannotSit,
     .left = {game("返回大廳"), BackToLobby},
     .right = {game("前往儲值"), TopUpInLobby},
     .onClose = BackToLobby},
    {.title = game("入座失敗"),
     .message = DialogMessage::Fixed,
     .first = game("入座失敗\n即將返回大廳"),
     .right = {game("返回大廳"), BackToLobby},
     .onClose = BackToLobby,
     .endsLoading = true},
    maintenance(common("請放心！\n您的紀錄不會因此遺失")),
}};

constexpr Money kSecondsPerMinute = 60;
constexpr Money kSecondsPerHour = 3'600;
constexpr Money kSecondsPerDay = 86'400;
constexpr Money kHoursPerDay = 24;
constexpr Money kMinutesPerHour = 60;

}  // namespace

DialogKind dialogKind(LobbyDialogType type, bool couponShown) {
    const auto index = static_cast<std::size_t>(type);
    // A negative number becomes a huge index in the cast, so one check covers both ends; the
    // answer is then an empty kind.
    if (index >= kKinds.size()) return {};
    DialogKind kind = kKinds[index];
    // Only the message and the buttons change; title, texts and close action stay as the table has
    // them.
    if (type == LobbyDialogType::NotEnoughChipsAtTable && couponShown) {
        kind.message = DialogMessage::CouponOffer;
        kind.left = {};
        kind.right = {lobby("立刻儲值"), TopUpInLobby};
    }
    return kind;
}

CouponTimeLeft couponTimeLeft(Money secondsLeft) {
    // Without this a negative time would give negative parts, as integer division rounds toward
    // zero.
    const Money left = std::max<Money>(secondsLeft, 0);
    // 93,784 seconds make 1 day, 26 % 24 = 2 hours and 1,563 % 60 = 3 minutes; the last 4 seconds
    // are dropped.
    return {.days = left / kSecondsPerDay,
            .hours = left / kSecondsPerHour % kHoursPerDay,
            .minutes = left / kSecondsPerMinute % kMinutesPerHour};
}

}  // namespace morvo
