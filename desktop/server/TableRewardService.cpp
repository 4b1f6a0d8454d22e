/*
 * Pays the ring table's rewards: a scratch card on a timer, experience and levels after each hand,
 * achievements, and the claims made on the achievements page. Commands arrive through the handlers
 * that the constructor registers, while table events and update() come in as direct calls. The
 * scratch card moves between a running wait (scratchAt_), a frozen wait (scratchLeft_) and a card
 * on offer (scratchReady_). Every deed passes through achieved() to earn(), which either pays at
 * once or leaves the coins for claim(). Changes go to the store first and are then announced
 * through the outbox, so the balances and counts sent are read after the change.
 */
#include "desktop/server/TableRewardService.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "desktop/server/WireJson.h"

namespace desktop::server {
namespace {

// The prizes of the scratch card, the small ones the likelier; the card shows three of the others beside the prize.
struct ScratchPrize {
    std::int64_t coins;
    int weight;
};
// The weights add up to 100, so each one reads as a percentage. The coin amounts must stay
// distinct, because the decoys are told apart by their coins.
constexpr std::array kScratchPrizes{ScratchPrize{500, 30},  ScratchPrize{1000, 25}, ScratchPrize{2000, 20},
                                    ScratchPrize{5000, 12}, ScratchPrize{10000, 8}, ScratchPrize{50000, 4},
                                    ScratchPrize{100000, 1}};
// Must stay below the number of prizes, or the search for distinct decoys in scratch() would never
// end. The result message also has exactly three places for them.
constexpr std::size_t kScratchDecoys = 3;
// The countdown of the scratch card: seconds left, or none.
constexpr std::string_view kScratchWaits = "1";

// The reward pop-up that the table shows for an achievement's coins.
constexpr std::string_view kRewardShownAtTable = "0";
constexpr std::string_view kCoinsUnit = "籌碼";
// Compared with >=, so it depends on HandCategory listing the hands from weakest to strongest.
constexpr HandCategory kBigHand = HandCategory::Flush;

// Rounds up, so a wait that still runs is not shown as zero: 0.2 gives 1, while a negative value
// gives 0.
int wholeSeconds(double seconds) {
    return static_cast<int>(std::ceil(std::max(seconds, 0.0)));
}

}  // namespace

TableRewardService::TableRewardService(ServerState& state, CommandTable& commands, const PokerTableService& table)
    : state_(state), table_(table) {
    commands.add("scratch_do", [this](std::string_view) { scratch(); });
    commands.add("fetch_achievement_tab_info", [this](std::string_view) { sendTabCounts(); });
    commands.add("fetch_achievement_info", [this](std::string_view arguments) { sendList(arguments); });
    commands.add("patch_achievement_reward", [this](std::string_view arguments) { claim(arguments); });
}

void TableRewardService::update() {
    // An empty scratchAt_ means that no wait runs: the player is not playing, or a card is already
    // on offer.
    if (!scratchAt_ || state_.clock.now() < *scratchAt_) return;
    // Zero or negative here: the moment the wait ended, relative to now. With an end at 100.0 and
    // a clock at 100.3 it is -0.3. It must be worked out before the reset empties scratchAt_.
    const double due = *scratchAt_ - state_.clock.now();
    scratchAt_.reset();
    scratchReady_ = true;
    state_.outbox.send(SocketKey::ScratchReady, "", due);
}

// The scratch card's wait runs only while the player plays at the table, and waits for him when he stops.

void TableRewardService::joinedTable(double) {
    const Player* player = state_.player();
    // The same player coming back keeps his remaining wait or his waiting card, so leaving and
    // rejoining neither shortens nor restarts it. Only a different id resets the card.
    if (!player || player->id == playerId_) return;
    playerId_ = player->id;
    scratchAt_.reset();
    scratchLeft_ = kScratchWaitSeconds;
    scratchReady_ = false;
}

void TableRewardService::playing(double delay) {
    // A wait that already runs is left alone, so a repeated call cannot push the card further
    // away.
    if (scratchAt_) return;
    // A card that was on offer when he stopped is announced again instead of starting a new wait.
    if (scratchReady_) {
        state_.outbox.send(SocketKey::ScratchReady, "", delay);
        return;
    }
    startScratchWait(scratchLeft_, delay);
}

void TableRewardService::leftSeat() {
    // With a card on offer there is no wait to freeze; scratchReady_ stays set and playing()
    // offers the card again.
    if (!scratchAt_) return;
    // The end may have passed without update() having run since, hence the floor at zero.
    scratchLeft_ = std::max(*scratchAt_ - state_.clock.now(), 0.0);
    scratchAt_.reset();
}

void TableRewardService::startScratchWait(double wait, double delay) {
    // The wait begins once the delayed countdown message is due, so both use the same delay. With
    // a wait of 42.3 and a delay of 2, the card is due in 44.3 seconds and the message reads "1
    // 43".
    scratchAt_ = state_.clock.now() + delay + wait;
    state_.outbox.send(SocketKey::ScratchCountdown, fmt::format("{} {}", kScratchWaits, wholeSeconds(wait)), delay);
}

void TableRewardService::scratch() {
    const Player* player = state_.player();
    const std::optional<int> seat = table_.ownSeat();
    // A player who has a seat but has not yet brought in his chips does not count as playing.
    const bool playing = seat && !table_.occupant(*seat)->awaitingBringIn;
    if (!player || !scratchReady_ || !playing) {
        // The game keeps its button closed until the next countdown or card.
        state_.outbox.send(SocketKey::ScratchError, "");
        return;
    }
    int total = 0;
    for (const ScratchPrize& prize : kScratchPrizes) total += prize.weight;
    // Drawn from 1 to the total, so the walk below always stops within the table.
    int drawn = static_cast<int>(state_.asideRandom.between(1, total));
    // The walk subtracts each weight until the draw fits. A draw of 60 passes 30 (30 left), then
    // 25 (5 left), and stops at the weight 20: the prize is 2000.
    std::size_t won = 0;
    while (drawn > kScratchPrizes[won].weight) drawn -= kScratchPrizes[won++].weight;
    // The decoys are three other prizes, each once.
    std::vector<std::int64_t> decoys;
    // Draws again whenever the pick is the prize itself or a decoy already taken, until three are
    // found.
    while (decoys.size() < kScratchDecoys) {
        const std::size_t pick = static_cast<std::size_t>(state_.asideRandom.between(0, kScratchPrizes.size() - 1));
        const std::int64_t coins = kScratchPrizes[pick].coins;
        if (pick != won && std::find(decoys.begin(), decoys.end(), coins) == decoys.end()) decoys.push_back(coins);
    }
    const std::int64_t prize = kScratchPrizes[won].coins;
    // Cleared before the payment, so another scratch command is refused until the next wait has
    // run out.
    scratchReady_ = false;
    state_.store.credit(player->id, prize);
    state_.outbox.send(SocketKey::ScratchResult, fmt::format("0 {} {} {} {}", prize, decoys[0], decoys[1], decoys[2]));
    state_.outbox.send(SocketKey::ProfileTMoney, std::to_string(state_.player()->coins));
    startScratchWait(kScratchWaitSeconds, 0);
    achieved(Deed::Scratch);
}

// Experience, levels and achievements.

void TableRewardService::handPaid(const PokerHand& hand, const std::vector<PotAward>& awards, bool showdown,
                                  std::optional<int> ownSeat, double delay) {
    // Comes before the check of his own hand, because the table shows the experience of every seat
    // even when he sat the hand out.
    sendExperience(hand, awards, ownSeat, delay);
    // Null when he has no seat or his seat was not dealt into this hand; no deeds are counted
    // then.
    const HandSeat* own = ownSeat ? hand.seat(*ownSeat) : nullptr;
    if (!own) return;
    const bool won = std::any_of(awards.begin(), awards.end(), [&](const PotAward& award) {
        return std::any_of(award.winners.begin(), award.winners.end(),
                           [&](const Award& winner) { return winner.seat == *ownSeat && winner.chips > 0; });
    });
    achieved(Deed::HandPlayed, delay);
    if (won) achieved(Deed::HandWon, delay);
    // A flush that wins because the others folded does not count, as the hand must have reached a
    // showdown.
    if (won && showdown && hand.valueOf(*own).category >= kBigHand) achieved(Deed::BigHandWon, delay);
    // Going all in counts whether or not he won.
    if (own->allIn) achieved(Deed::AllIn, delay);
}

void TableRewardService::sendExperience(const PokerHand& hand, const std::vector<PotAward>& awards,
                                        std::optional<int> ownSeat, double delay) {
    // One entry per seat of the table, with 0 for a seat that was not in the hand.
    std::array<int, kTableSeats> gained{};
    for (const HandSeat& seat : hand.seats()) gained[static_cast<std::size_t>(seat.seat)] = kHandExperience;
    for (const PotAward& award : awards) {
        for (const Award& winner : award.winners) {
            // Assigned rather than added, so winning several pots brings the bonus once: 5 + 10 =
            // 15, however many pots there were.
            if (winner.chips > 0) gained[static_cast<std::size_t>(winner.seat)] = kHandExperience + kWinExperience;
        }
    }
    Json::Value experience(Json::arrayValue);
    for (const int points : gained) experience.append(points);
    state_.outbox.send(SocketKey::TableSeatExp, compactJson(experience), delay);

    const Player* player = state_.player();
    // The table has its figures by now; what follows stores the player's own. It is skipped when
    // his seat has been vacated or gained nothing.
    if (!player || !ownSeat || !table_.occupant(*ownSeat) || gained[static_cast<std::size_t>(*ownSeat)] == 0) return;
    const Progress progress = progressAfter(*player, gained[static_cast<std::size_t>(*ownSeat)]);
    // Compared before setProgress stores the new level, as the old one is needed to notice the
    // rise.
    const bool levelledUp = progress.level > player->level;
    state_.store.setProgress(player->id, progress.level, progress.experience);
    if (!levelledUp) return;
    Json::Value levelUps(Json::arrayValue);
    // One flag per seat, with a 1 at his own. Other seats stay 0, since only his level is tracked
    // here.
    for (int i = 0; i < kTableSeats; ++i) levelUps.append(i == *ownSeat ? 1 : 0);
    state_.outbox.send(SocketKey::TableSeatLevelUp, compactJson(levelUps), delay);
    state_.outbox.send(SocketKey::ProfileLevelUp, std::to_string(progress.level), delay);
}

void TableRewardService::achieved(Deed deed, double delay) {
    const Player* player = state_.player();
    if (!player) return;
    for (const Achievement& achievement : achievements()) {
        // One deed can meet several achievements: the tenth hand is checked against the targets of
        // 1, 10 and 50. Those already earned are tried again each time, and earn() drops them. A
        // deed without a counted figure counts as 1 here, so its achievement must ask for just
        // one.
        if (achievement.deed != deed) continue;
        // Hands played and won are counted in his figures; every other deed counts the first time.
        const std::int64_t done = deed == Deed::HandPlayed ? player->rounds : deed == Deed::HandWon ? player->wins : 1;
        if (done >= achievement.times) earn(achievement, delay);
    }
}

void TableRewardService::earn(const Achievement& achievement, double delay) {
    // Called from achieved(), which has made sure that a player is signed in.
    const Player* player = state_.player();
    // The gate against paying twice: when the store does not record the achievement as newly
    // earned, neither the notice nor the coins follow.
    if (!state_.store.earnAchievement(player->id, achievement.id)) return;

    Json::Value toast(Json::objectValue);
    // Without an icon the game shows the name alone.
    toast["icon"] = "";
    toast["name_en"] = std::string(achievement.name);
    Json::Value reached(Json::arrayValue);
    reached.append(std::move(toast));
    state_.outbox.send(SocketKey::TableAchieveReached, urlEncoded(compactJson(reached)), delay);
    if (achievement.payout == Payout::OnClaim) {
        // Its coins wait on the achievements page; the lobby's badge counts it.
        state_.outbox.send(SocketKey::AchieveNumber, std::to_string(claimableTotal()), delay);
        return;
    }
    state_.store.credit(player->id, achievement.coins);

    Json::Value reward(Json::objectValue);
    reward["show_type"] = std::string(kRewardShownAtTable);
    reward["name"] = urlEncoded(achievement.name);
    reward["count"] = std::to_string(achievement.coins);
    reward["unit"] = urlEncoded(kCoinsUnit);
    state_.outbox.send(SocketKey::TableReward, compactJson(reward), delay);
    // The coins go out at once: a figure that waited could overtake one that a later move of chips sends.
    state_.outbox.send(SocketKey::ProfileTMoney, std::to_string(state_.player()->coins));
}

}  // namespace desktop::server

namespace desktop::server {

// The achievements page.

int TableRewardService::claimableTotal() const {
    const Player* player = state_.player();
    if (!player) return 0;
    int total = 0;
    for (const int count : claimableCounts(*player)) total += count;
    return total;
}

void TableRewardService::sendTabCounts() {
    const Player* player = state_.player();
    if (!player) return state_.refuse("請先登入");
    Json::Value counts(Json::arrayValue);
    // The position in the array is the tab's number: Daily, General, Great, Event.
    for (const int count : claimableCounts(*player)) counts.append(count);
    state_.outbox.send(SocketKey::AchieveCounts, compactJson(counts));
    state_.outbox.send(SocketKey::AchieveNumber, std::to_string(claimableTotal()));
}

void TableRewardService::sendList(std::string_view arguments) {
    const Player* player = state_.player();
    if (!player) return state_.refuse("請先登入");
    const std::optional<Json::Value> request = parseJson(arguments);
    // Looked up only in an object, because jsoncpp does not allow lookup by name in other values
    // such as arrays. A missing tab gives null, which fails the isInt test below.
    const Json::Value tab = request && request->isObject() ? (*request)["tab"] : Json::Value();
    // A tab that is not one of the four is answered with an empty list, so the page never waits in vain.
    const int number = tab.isInt() ? tab.asInt() : -1;
    Json::Value list(Json::arrayValue);
    // The empty object stands where achievementList() puts its head, so both answers have the same
    // shape.
    list.append(Json::Value(Json::objectValue));
    if (number >= 0 && number < static_cast<int>(kAchievementTabs)) {
        list = achievementList(*player, static_cast<AchievementTab>(number));
    }
    state_.outbox.send(SocketKey::AchieveList, compactJson(list));
}

void TableRewardService::claim(std::string_view arguments) {
    const Player* player = state_.player();
    if (!player) return state_.refuse("請先登入");
    const std::optional<Json::Value> request = parseJson(arguments);
    const bool object = request && request->isObject();
    const Json::Value id = object ? (*request)["id"] : Json::Value();
    const Json::Value type = object ? (*request)["type"] : Json::Value();
    const Achievement* achievement = id.isInt() ? achievementNumbered(id.asInt()) : nullptr;
    // The order matters: claimAchievement changes the store, so it comes last and runs only when
    // the number, the tab and the claimable state have all passed. Its result decides whether
    // coins are paid.
    const bool paid = achievement && type.isInt() && type.asInt() == static_cast<int>(achievement->tab) &&
                      achievementClaimable(*player, *achievement) &&
                      state_.store.claimAchievement(player->id, achievement->id);
    if (paid) state_.store.credit(player->id, achievement->coins);

    Json::Value result(Json::objectValue);
    // A refused claim is answered too, with result 0 and with 0 in place of an id or type that was
    // no integer.
    result["result"] = paid ? 1 : 0;
    result["id"] = id.isInt() ? id.asInt() : 0;
    result["type"] = type.isInt() ? type.asInt() : 0;
    // Counted after the claim, so the achievement just paid is no longer included.
    result["success_alert"] = claimableTotal();
    state_.outbox.send(SocketKey::AchieveBonusResult, compactJson(result));
    if (paid) state_.outbox.send(SocketKey::ProfileTMoney, std::to_string(state_.player()->coins));
}

}  // namespace desktop::server
