/*
 * Holds the arithmetic and the decisions behind the sit-and-go dialogs and the tournament cards,
 * apart from any drawing. The functions keep no state: levels, coins and places come in as
 * arguments, and the answer is an index, a text or an enum value. Level indexes count from 0 while
 * finishing places count from 1.
 */
#include "lobby/tournaments/SitAndGoRules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace morvo::sitandgo {
namespace {

/// The places that have a word of their own.
constexpr std::array<std::string_view, 3> kPodiumPlaces{" 1st ", " 2nd ", " 3rd "};

/// The places that may move up a level.
constexpr int kLastAdvancingPlace = 2;

}  // namespace

int levelAtSliderValue(float value, int count) {
    if (count <= 0) return 0;
    if (value <= 0) return 0;
    if (value >= 1) return count - 1;
    // With 4 levels a value of 0.6 gives floor(2.4) = 2, the third level. The clamp also catches a
    // value just under 1 whose product rounds up to the count.
    return std::clamp(static_cast<int>(std::floor(value * static_cast<float>(count))), 0, count - 1);
}

// Level 2 of 4 stands at 0.5 and the last level at 0.75, not at the end of the track.
float sliderValueOfLevel(int level, int count) {
    return count > 0 ? static_cast<float>(level) / static_cast<float>(count) : 0;
}

int steppedLevel(int level, int step, int count) {
    return count > 0 ? std::clamp(level + step, 0, count - 1) : 0;
}

Money levelCost(const SNGTournamentParam& level) {
    return level.getCharge() + level.getSeatFee();
}

bool canAffordLevel(const std::vector<Ref<SNGTournamentParam>>& levels, int index, Money coins) {
    // The index is checked while still signed, so a negative one is refused before the cast to an
    // unsigned type.
    if (index < 0 || index >= std::ssize(levels)) return false;
    return coins >= levelCost(*levels[static_cast<std::size_t>(index)]);
}

std::string placeText(int place) {
    if (place >= 1 && place <= std::ssize(kPodiumPlaces)) {
        return std::string(kPodiumPlaces[static_cast<std::size_t>(place - 1)]);
    }
    // Place 11 gives " 11th "; the blanks on both sides match those of the podium words.
    return fmt::format(" {}th ", place);
}

ReplayOffer replayOffer(int rank, int joined, const std::vector<Ref<SNGTournamentParam>>& levels, Money coins) {
    // A level that the list no longer holds cannot be played again, nor can the one above it.
    if (joined < 0 || joined >= std::ssize(levels)) return ReplayOffer::None;
    if (rank > kLastAdvancingPlace) {
        return canAffordLevel(levels, joined, coins) ? ReplayOffer::SameLevel : ReplayOffer::None;
    }
    // On the last level there is none above, so a first or second place is offered the same one.
    if (joined + 1 >= std::ssize(levels)) return ReplayOffer::SameLevel;
    return canAffordLevel(levels, joined + 1, coins) ? ReplayOffer::NextLevel : ReplayOffer::SameLevel;
}

JoinState joinState(const TournamentParam& tournament) {
    const int canJoin = tournament.getCanJoin();
    const int check = tournament.getRequireCheck();
    // canJoin decides first; the check bits matter just for its other values. Several bits may be
    // set at once, and the first match wins: level, class, diamonds, then coins.
    if (canJoin == 1) return {.text = "參加比賽", .joins = true};
    if (canJoin == -1) return {.text = "非比賽時間", .dimmed = true};
    if (check & TournamentParam::kNoLevelCheck) return {.text = "等級不符", .dimmed = true};
    if (check & TournamentParam::kNoDiamondClassCheck) return {.text = "階級不足", .dimmed = true};
    if (check & TournamentParam::kNoDiamondCheck) return {.text = "鑽石不足", .dimmed = true};
    if (check & TournamentParam::kNoMoneyCheck) return {.text = "參加比賽", .needsCoins = true};
    // Nothing is missing, so the server lets the player in.
    return {.text = "參加比賽", .joins = true};
}

}  // namespace morvo::sitandgo
