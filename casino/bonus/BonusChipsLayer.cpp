/*
 * Plays the money side of a hand as timed chip flights, one step for each game state given to
 * placeBet. The Ante state makes the five bet chips and an unfolded Showdown makes the five pay
 * chips, all hidden until thrown, so these states must come before the ones that use their chips.
 * Showdown settles the bonus or a fold; Result pays the winning bets and merges what lies on the
 * table into one chip. Later steps run from delays on the layer with their own copy of the hand,
 * and look chips up in chips_, where a missing one is skipped.
 */
#include "casino/bonus/BonusChipsLayer.h"

#include "casino/bonus/BonusChip.h"
#include "casino/bonus/BonusLayer.h"
#include "core/toolbox/Device.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/Screen.h"

namespace morvo {
namespace {

// Where chips start, as fractions of the visible screen.
constexpr Point kBetStart{0.46f, 0.19f};
constexpr Point kPayStart{0.45f, 0.9f};
constexpr Point kTabletChip{0.5f, 0.18f};
constexpr Point kPhoneChip{0.44f, 0.19f};
/// Off the top of the screen, behind the dealer.
constexpr Point kToDealer{0.46f, 1.1f};
constexpr Point kBonusToPlayer{0.47f, 0.15f};
constexpr Point kToPlayer{0.47f, 0.1f};

// The bet panel's centre, and the spots on it from there.
constexpr float kPanelX = 0.49f;
constexpr float kPanelY = 0.485f;
constexpr Point kAnteSpot{8, -12};
constexpr Point kBonusSpot{63.5f, -13};
constexpr Point kFlopSpot{-27, 12};
constexpr Point kTurnSpot{2, 12};
constexpr Point kRiverSpot{31, 12};
/// The dealer's payment of a bet lands on top of that bet, its amount just above the bet's; the ante's, which has
/// the turn bet above it, lands beside it instead.
constexpr Point kStreetPayLift{0, 14};
constexpr Point kBonusPaySpot = kBonusSpot + kStreetPayLift;
constexpr Point kAntePaySpot = kAnteSpot + Point{-29, 0};
constexpr Point kFlopPaySpot = kFlopSpot + kStreetPayLift;
constexpr Point kTurnPaySpot = kTurnSpot + kStreetPayLift;
constexpr Point kRiverPaySpot = kRiverSpot + kStreetPayLift;

constexpr float kBetSeconds = 0.6f;
constexpr float kPaySeconds = 1.2f;
constexpr float kLoseSeconds = 1.2f;
constexpr float kReturnSeconds = 0.6f;
// Counted from the throw: a pay chip flies for 1.2 seconds and then rests for 0.6 before it is
// collected.
constexpr float kAfterPay = 1.8f;
constexpr float kGatherSeconds = 0.3f;
// A little longer than the 0.3 seconds of gathering, so the chips have met before the merged one
// replaces them.
constexpr float kMergeShows = 0.4f;
constexpr float kMergeLeaves = 0.3f;

enum Z : int { kBetZ = 1, kPayZ = 2, kMergedZ = 3 };

constexpr const char* kBetSound = "chipone.mp3";
constexpr const char* kPaySound = "chipwin.mp3";
constexpr const char* kRingSound = "light_ring.mp3";
constexpr const char* kCollectSound = "chippool.mp3";

Point onScreen(Point fraction) {
    const Size screen = visibleSize();
    return {screen.width * fraction.x, screen.height * fraction.y};
}

Ref<Action> eased(const Ref<Action>& action) {
    return act::easeExponentialOut(action);
}

/// What the bet chips show: a chip that was never placed counts 0.
Money flopBet(const BonusHand& hand) {
    // The flop bet is twice the ante: an ante of 10 gives 20, while the turn and river bets are 10
    // each.
    return hand.folded ? 0 : 2 * hand.anteBet;
}
Money turnBet(const BonusHand& hand) {
    return hand.noTurnBet ? 0 : hand.anteBet;
}
Money riverBet(const BonusHand& hand) {
    return hand.noRiverBet ? 0 : hand.anteBet;
}

}  // namespace

Point BonusChipsLayer::betPanel() {
    const Size screen = visibleSize();
    const auto extraHeight = static_cast<float>(static_cast<int>(CodeUtility::nScreen_Bonus_Height));
    // A sixth of the extra height, cut to a whole number first, is added: 45.9 counts as 45 and
    // lifts the panel by 7.5.
    return {screen.width * kPanelX, extraHeight / 6 + screen.height * kPanelY};
}

bool BonusChipsLayer::init() {
    return true;
}

void BonusChipsLayer::placeBet() {
    if (const BonusLayer* controller = BonusLayer::bonusLayer()) placeBet(controller->getHand());
}

void BonusChipsLayer::placeBet(const BonusHand& hand) {
    const Point panel = betPanel();
    switch (hand.gameState) {
    case BonusGameState::Ante:
        // Fresh chips replace any left from the hand before, all at the start place and hidden.
        initPlayerChip();
        throwChip(Ante, hand.anteBet, panel + kAnteSpot, kBetSeconds);
        break;
    case BonusGameState::BonusBet:
        if (BonusChip* bonus = chips_[Bonus]) bonus->changeToBonus();
        throwChip(Bonus, hand.bonusBet, panel + kBonusSpot, kBetSeconds);
        break;
    case BonusGameState::FlopDecision:
        if (!hand.folded) throwChip(Flop, flopBet(hand), panel + kFlopSpot, kBetSeconds);
        break;
    case BonusGameState::TurnDecision:
        if (!hand.noTurnBet) throwChip(Turn, hand.anteBet, panel + kTurnSpot, kBetSeconds);
        break;
    case BonusGameState::RiverDecision:
        if (!hand.noRiverBet) throwChip(River, hand.anteBet, panel + kRiverSpot, kBetSeconds);
        break;
    case BonusGameState::Showdown:
        // A fold ends here without pay chips, which is why the removals below leave those alone
        // for a folded hand.
        if (hand.folded) {
            playerFold(hand);
            break;
        }
        initWinChip();
        chips_[BonusWin]->changeToBonus();
        // The profit comes from setBonusProfit, not from the hand, so it must be set before this
        // state is played. A profit below 1 throws no chip.
        if (hand.bonusOddsWon > 0 && bonusProfit_ >= 1) {
            throwChip(BonusWin, bonusProfit_, panel + kBonusPaySpot, kPaySeconds);
            MusicUtility::playMusicEffect(kPaySound, false);
            MusicUtility::playMusicEffect(kRingSound, false);
        }
        runAction(act::after(kAfterPay, [this, hand] { returnBonusWin(hand); }));
        break;
    case BonusGameState::Result:
        // resultWin is 1 for a win and negative for a loss. Anything else, such as 0, pays nothing
        // but still returns the bets to the player.
        if (hand.resultWin == 1) {
            placeWinBet(hand);
            MusicUtility::playMusicEffect(kRingSound, false);
        }
        runAction(act::after(kAfterPay, [this, hand] { mergeChips(hand); }));
        break;
    default: break;
    }
}

// Shows a chip with its value and sends it off from wherever it lies. Before its chip is made, or
// after it is removed, the call does nothing, not even a sound.
void BonusChipsLayer::throwChip(Chip chip, Money value, Point to, float seconds) {
    BonusChip* shown = chips_[chip];
    if (!shown) return;
    shown->setVisible(true);
    shown->setChipValue(value);
    fly(chip, to, seconds);
    // The bets come first in the Chip enum, up to River; pay chips stay silent here and their
    // sounds are played by placeBet.
    if (chip <= River) MusicUtility::playMusicEffect(kBetSound, false);
}

// Hidden chips fly too but are not shown, so callers need not ask whether a chip was ever placed.
void BonusChipsLayer::fly(Chip chip, Point to, float seconds) {
    if (BonusChip* shown = chips_[chip]) shown->runAction(eased(act::moveTo(seconds, to)));
}

void BonusChipsLayer::removeChip(Chip chip) {
    if (BonusChip* shown = chips_[chip]) shown->removeFromParent();
    chips_[chip] = nullptr;
}

// Making the chips of a hand

void BonusChipsLayer::initPlayerChip() {
    for (Chip chip : {Ante, Bonus, Flop, Turn, River}) {
        removeChip(chip);
        // chips_ holds only weak references, so this local one keeps the chip alive until addChild
        // hands it to the layer.
        Ref<BonusChip> made = BonusChip::create();
        chips_[chip] = made;
        initChipPosition(made);
        addChild(made, kBetZ);
    }
}

void BonusChipsLayer::initWinChip() {
    for (Chip chip : {AnteWin, BonusWin, FlopWin, TurnWin, RiverWin}) {
        removeChip(chip);
        Ref<BonusChip> made = BonusChip::create();
        chips_[chip] = made;
        initWinChipPosition(made);
        addChild(made, kPayZ);
    }
}

void BonusChipsLayer::initChipPosition(BonusChip* chip) {
    chip->setPosition(onScreen(kBetStart));
    chip->setVisible(false);
}

void BonusChipsLayer::initWinChipPosition(BonusChip* chip) {
    chip->setPosition(onScreen(kPayStart));
    chip->setVisible(false);
}

void BonusChipsLayer::initChip() {
    addChild(BonusChip::create(), onScreen(CodeUtility::deviceIsApplePad() ? kTabletChip : kPhoneChip), kBetZ);
}

// The showdown

void BonusChipsLayer::placeWinBet(const BonusHand& hand) {
    const Point panel = betPanel();
    if (!hand.folded) {
        // With an ante of 10 the flop pays 20 and the turn and river 10 each, but only for bets
        // that were made.
        throwChip(FlopWin, flopBet(hand), panel + kFlopPaySpot, kPaySeconds);
        if (!hand.noTurnBet) throwChip(TurnWin, hand.anteBet, panel + kTurnPaySpot, kPaySeconds);
        if (!hand.noRiverBet) throwChip(RiverWin, hand.anteBet, panel + kRiverPaySpot, kPaySeconds);
    }
    // The ante is paid on its own condition: a winning hand may have its other bets paid and the
    // ante merely returned.
    if (hand.antePays) throwChip(AnteWin, hand.anteBet, panel + kAntePaySpot, kPaySeconds);
}

void BonusChipsLayer::returnBonusWin(const BonusHand& hand) {
    // A bonusBet of -1 stands for no bonus bet. Such a hand takes the losing path below, where the
    // chip that was never shown flies hidden and is then removed.
    if (hand.bonusBet != -1 && hand.bonusOddsWon > 0) {
        const BonusChip* bonus = chips_[Bonus];
        if (bonus && bonus->isVisible()) MusicUtility::playMusicEffect(kCollectSound, false);
        fly(Bonus, onScreen(kBonusToPlayer), kReturnSeconds);
        // The bet and its payment go to the player together; without a payment chip in sight only
        // the bet is seen to move.
        fly(BonusWin, onScreen(kBonusToPlayer), kReturnSeconds);
        runAction(act::after(kReturnSeconds, [this, hand] { removeBonusChips(hand); }));
        return;
    }
    fly(Bonus, onScreen(kToDealer), kLoseSeconds);
    runAction(act::after(kLoseSeconds, [this, hand] { removeBonusChips(hand); }));
}

void BonusChipsLayer::removeBonusChips(const BonusHand& hand) {
    removeChip(Bonus);
    if (!hand.folded) removeChip(BonusWin);
}

void BonusChipsLayer::playerFold(const BonusHand& hand) {
    fly(Ante, onScreen(kToDealer), kLoseSeconds);
    if (hand.bonusBet != -1) fly(Bonus, onScreen(kToDealer), kLoseSeconds);
    // Both removals wait for the flight to end; removing the chips sooner would cut it off on the
    // table.
    runAction(act::after(kLoseSeconds, [this, hand] {
        removeBonusChips(hand);
        removeAllChips(hand);
    }));
    MusicUtility::playMusicEffect(kCollectSound, false);
}

// The end of the hand

Money BonusChipsLayer::calculateMergeChipValue(const BonusHand& hand) {
    const Money bets = flopBet(hand) + turnBet(hand) + riverBet(hand);
    // A win returns each bet with its equal, and the ante doubles only if it pays. With an ante of
    // 10 and every street bet, the bets are 40, so a win shows 10 + 10 + 80 = 100, or 90 without
    // the ante's pay. Otherwise it is 50. The bonus is never counted.
    if (hand.resultWin == 1) return hand.anteBet + (hand.antePays ? hand.anteBet : 0) + 2 * bets;
    return hand.anteBet + bets;
}

void BonusChipsLayer::mergeChips(const BonusHand& hand) {
    removeMergeChip();
    Ref<BonusChip> merged = BonusChip::create();
    merged->setChipValue(calculateMergeChipValue(hand));
    // Kept hidden until the others have gathered under it.
    merged->setVisible(false);
    chips_[Merged] = merged;
    addChild(merged, screenCenter(), kMergedZ);
    std::vector<Chip> gathered{Ante, Flop, Turn, River};
    // After a loss no pay chip was thrown, so only the bets are gathered.
    if (hand.resultWin >= 0) gathered.insert(gathered.end(), {AnteWin, FlopWin, TurnWin, RiverWin});
    for (Chip chip : gathered)
        if (BonusChip* shown = chips_[chip]) shown->runAction(act::moveTo(kGatherSeconds, screenCenter()));
    runAction(act::after(kMergeShows, [this, hand] { displayMergeChip(hand); }));
}

void BonusChipsLayer::displayMergeChip(const BonusHand& hand) {
    // Shown before the gathered chips are removed, in the same call, so the middle of the table is
    // not empty in between.
    if (BonusChip* merged = chips_[Merged]) merged->setVisible(true);
    removeAllChips(hand);
    // Only the outcome is kept for this step, as the chip already carries its amount.
    runAction(act::after(kMergeLeaves, [this, lost = hand.resultWin < 0] {
        if (lost) {
            playerLose();
        } else {
            returnWinBet();
        }
    }));
}

void BonusChipsLayer::playerLose() {
    fly(Merged, onScreen(kToDealer), kLoseSeconds);
    runAction(act::after(kLoseSeconds, [this] { removeMergeChip(); }));
    MusicUtility::playMusicEffect(kCollectSound, false);
}

void BonusChipsLayer::returnWinBet() {
    fly(Merged, onScreen(kToPlayer), kReturnSeconds);
    runAction(act::after(kReturnSeconds, [this] { removeMergeChip(); }));
    MusicUtility::playMusicEffect(kCollectSound, false);
}

void BonusChipsLayer::removeMergeChip() {
    removeChip(Merged);
}

void BonusChipsLayer::removeAllChips(const BonusHand& hand) {
    // Bonus is left out because removeBonusChips clears it on its own, earlier schedule.
    for (Chip chip : {Ante, Flop, Turn, River}) removeChip(chip);
    if (!hand.folded)
        for (Chip chip : {AnteWin, FlopWin, TurnWin, RiverWin}) removeChip(chip);
}

}  // namespace morvo
