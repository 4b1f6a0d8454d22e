#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/data/compete/SNGTournamentParam.h"
#include "core/data/compete/TournamentParam.h"

namespace morvo::sitandgo {

/// The level that a value of the entry dialog's slider picks among `count` levels: each level owns an equal part of
/// the track from 0 to 1, and the ends pick the first and the last level.
int levelAtSliderValue(float value, int count);

/// Where the slider's thumb stands for a level: the start of that level's part of the track.
float sliderValueOfLevel(int level, int count);

/// The level one step up or down from `level`, within the list.
int steppedLevel(int level, int step, int count);

/// Entry and service fee together: what a player needs to join that level.
Money levelCost(const SNGTournamentParam& level);

/// Whether the player's coins pay for the level at that place of the list; a place outside it pays for nothing.
bool canAffordLevel(const std::vector<Ref<SNGTournamentParam>>& levels, int index, Money coins);

/// A finishing place as the result dialogs write it: " 1st ", " 2nd ", " 3rd ", then " 4th " and on.
std::string placeText(int place);

/// What the result dialog of a sit-and-go offers after the place `rank` on the level `joined`.
enum class ReplayOffer {
    /// Only back to the lobby.
    None = 0,
    /// The same level again.
    SameLevel = 1,
    /// The same level or the next one up.
    NextLevel = 2,
};
ReplayOffer replayOffer(int rank, int joined, const std::vector<Ref<SNGTournamentParam>>& levels, Money coins);

/// What a tournament card's join button says and does, by the first rule that holds.
struct JoinState {
    /// The button's word, a key of the lobby's table.
    std::string_view text;
    /// The button is dimmed: the word is already the reason why a tap does nothing.
    bool dimmed = false;
    /// A tap joins; otherwise it does nothing or, with `needsCoins`, tells the player of the coins he lacks.
    bool joins = false;
    bool needsCoins = false;
};
JoinState joinState(const TournamentParam& tournament);

}  // namespace morvo::sitandgo
