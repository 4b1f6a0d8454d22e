#pragma once

namespace morvo {

/// The kinds of the game-wide message box; the box picks its title, text and buttons by them.
enum class LobbyDialogType : int {
    LevelTooLow = 0,
    LevelTooLowQuick = 1,
    VipOnly = 2,
    NotEnoughChipsToSit = 3,
    SuggestTable = 4,
    SuggestTableQuick = 5,
    NotEnoughChipsTournament = 6,
    NotEnoughChipsCasino = 7,
    NotEnoughChipsToBet = 8,
    NotEnoughChipsToBuy = 9,
    ExchangePoints = 10,
    VipTrialEnding = 11,
    Blank = 12,
    Notice = 13,
    Maintenance = 14,
    LeaveTable = 15,
    LeaveBlackJack = 16,
    BlackJackBigTable = 17,
    BlackJackSmallTable = 18,
    LeaveTournament = 19,
    StandUp = 20,
    ChangeTable = 21,
    IdleTimeout = 22,
    NotEnoughChipsAtTable = 23,
    SitDownFailed = 24,
    MaintenanceInGame = 25,
};

}  // namespace morvo
