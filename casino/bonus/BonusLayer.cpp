/*
 * Runs the hand as a state machine around `hand_.gameState`. Button and clock notifications reach
 * `betClick` and `passClick`, which pick the command to send by that state; `setupGameState` reads
 * the same state to deal, reveal or settle. `later` spaces the steps from the reveal through
 * payout and reset to `beginGame`, which posts `BonusBusydone` so that the message pump goes on.
 * The views take the hand's figures from here, so a field has to be written before the view call
 * that shows it.
 */
#include "casino/bonus/BonusLayer.h"

#include <algorithm>
#include <utility>

#include "casino/bonus/BonusCard.h"
#include "casino/bonus/BonusCardsLayer.h"
#include "casino/bonus/BonusChip.h"
#include "casino/bonus/BonusChipsLayer.h"
#include "casino/bonus/BonusClock.h"
#include "casino/bonus/BonusEmoticonAnimationLayer.h"
#include "casino/bonus/BonusEmoticonsLayer.h"
#include "casino/bonus/BonusPlayer.h"
#include "casino/bonus/BonusPlayersLayer.h"
#include "casino/bonus/BonusRaiseLayer.h"
#include "casino/bonus/BonusScene.h"
#include "casino/bonus/BonusTableLayer.h"
#include "casino/hub/VegasIntroLayer.h"
#include "core/bridge/DataProcess.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/session/DealerParam.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/SettingData.h"
#include "core/data/shop/ShopData.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataReading.h"
#include "core/data/table/PlayerData.h"
#include "core/toolbox/LiveInstance.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/Screen.h"
#include "core/widgets/BvNumberLabel.h"
#include "lobby/LobbyDialogLayer.h"
#include "lobby/shop/ShopLayer.h"
#include "lobby/shop/ShopMessageLayer.h"
#include "table/cards/HandEvaluation.h"
#include "table/controls/ControlNotifications.h"
#include "table/rewards/AntennaLayer.h"

namespace morvo {
namespace {

// The controller's layers, bottom to top.
constexpr int kTableZ = 1, kSeatsZ = 2, kEmoticonsZ = 2, kCardsZ = 3, kChipsZ = 4, kSignalZ = 9, kChooserZ = 10,
              kPickerZ = 10;
constexpr Point kChooserAt{14, 10};

constexpr std::string_view kMusic = "Music/Background/BonusBGmusic.ogg";

/// The coins must cover this many lowest bets for a hand to begin, and the ante may take at most this share of them.
constexpr Money kLowestBetsToPlay = 3;

// The course of a hand, in seconds from the step that schedules it.
constexpr float kDealerRevealDelay = 2.5f;
constexpr float kShowdownDelay = 1.5f;
// Counted from the showdown, the bonus payout shows at 1.7 seconds, the comparison at 2, the ante
// payout at 4.5, the clearing at 5 and the next hand at 8. The ante payout's delay must stay below
// `kClearAfterResult`, because `resetGame` zeroes `anteWin_`.
constexpr float kBonusWinDelay = 1.7f;
constexpr float kCompareDelay = 2.0f;
constexpr float kAnteWinDelay = 2.5f;
constexpr float kClearAfterResult = 3;
// A folded hand has no comparison to look at, so it clears after 1 second and the next hand begins
// 3 seconds later.
constexpr float kClearAfterFold = 1;
constexpr float kNextHandDelay = 3;

}  // namespace

BonusLayer* BonusLayer::bonusLayer() {
    return liveInstance<BonusLayer>().get();
}

bool BonusLayer::init() {
    busy_ = false;
    // Registered before the layers are built, so that a view can already find the table through
    // `bonusLayer()` during its own creation.
    liveInstance<BonusLayer>() = this;
    setCascadeOpacity(true);
    buildLayers();
    // The target is set once the layers exist, because the messages that arrive through it are
    // played on them.
    gameData().setTarget(this);
    DataProcess::sendString("get_camp_mood_list");
    DataProcess::sendString("store_mood_backpack");
    // Both setters write to the table layer and the chooser, so they must come after
    // `buildLayers`.
    setLowestBet(kLowestBet);
    setHighestBet(kHighestBet);
    sendBringIn();
    observeButtons();
    hand_.gameState = BonusGameState::Ante;
    tableLayer_->enableBet(false);
    anteOpen_ = false;
    bringInRetries_ = 0;
    promptReady_ = true;
    return true;
}

BonusLayer::~BonusLayer() {
    liveInstance<BonusLayer>() = nullptr;
}

void BonusLayer::buildLayers() {
    // The members are weak references: being a child of this layer is what keeps each view alive.
    tableLayer_ = addChild(BonusTableLayer::create(), kTableZ);
    cardsLayer_ = addChild(BonusCardsLayer::create(), kCardsZ);
    playersLayer_ = addChild(BonusPlayersLayer::create(), kSeatsZ);
    chipsLayer_ = addChild(BonusChipsLayer::create(), kChipsZ);
    Ref<BonusRaiseLayer> chooser = BonusRaiseLayer::create();
    chooser->setPnNumber(kHighestBet, lowestBet_);
    // Closes the chooser directly, since this layer's own `closeRaiseLayer` goes through
    // `raiseLayer_`, which is not set until the next line.
    chooser->closeRaiseLayer();
    raiseLayer_ = addChild(chooser, kChooserAt, kChooserZ);
    raiseOpen_ = false;
    emoticonsLayer_ = addChild(BonusEmoticonsLayer::create(), kPickerZ);
    emoticonPlayer_ = addChild(BonusEmoticonAnimationLayer::create(), kEmoticonsZ);
    addChild(AntennaLayer::create(), kSignalZ);
}

void BonusLayer::observeButtons() {
    // Running out of time counts as a pass: it declines the bonus bet, folds at the flop and
    // checks on the turn or the river.
    observe(ClockExpire, [this] { clockExpire(); });
    observe(FaceOpen, [this] { notifyEmoOpen(); });
    observe(FaceCloseDone, [this] { notifyEmoClose(); });
    observe(BonusSceneBackKey, [this] { backClick(); });
    observe(BackClick, [this] { backClick(); });
    observe(PassClick, [this] { passClick(); });
    observe(BetClick, [this] { betClick(); });
    observe(OpenBonusRate, [this] { openBonusRateChart(); });
    observe(BuyShopDone, [this](ShopMessageParam* result) { notifyBuyShopDone(result); });
    observe(GameBackToLobby, [this] { backToLobby(); });
    observe(BonusBusydone, [this] { busydone(); });
    observe(OpenShop, [this] { openShopLayer(); });
}

void BonusLayer::onEnter() {
    MusicUtility::playBackgroundMusic(kMusic.data(), true, true);
    Layer::onEnter();
    // What the server sent while the lobby was still leaving waits in the queue.
    getCommandArrayObject();
}

void BonusLayer::onExit() {
    gameData().setTarget(nullptr);
    MusicUtility::playBackgroundMusic(kMusic.data(), false, true);
    Layer::onExit();
}

void BonusLayer::sendBringIn() const {
    // The amount comes from the profile because no seat record exists yet when `init` sends this.
    DataProcess::sendString(fmt::format("bonus_bring_in {}", ownProfile().getTMoney()));
}

void BonusLayer::playVoice(std::string_view file) {
    if (!GameGlobal::dataModal) return;
    const DealerParam* dealer = model().settingData->getDealerParam();
    // Without a dealer the folder name is empty, and the line is still requested.
    const std::string folder = dealer ? dealer->getVoiceType() : std::string();
    MusicUtility::playMusicVoice(std::string(file).c_str(), folder.c_str());
}

Money BonusLayer::ownCoins() const {
    const BonusPlayer* own = getUserPlayer();
    const PlayerData* record = own ? own->getPlayerData() : nullptr;
    return record ? record->getTMoney() : ownProfile().getTMoney();
}

// Limits and bets

void BonusLayer::setLowestBet(Money amount) {
    lowestBet_ = amount;
    // A new lowest bet also resets both chosen bets to it, whereas `setHighestBet` leaves them as
    // they are.
    hand_.anteBet = amount;
    hand_.bonusBet = amount;
    tableLayer_->setLowestBetText(amount);
    // The chooser takes both ends of the range at once, the highest first, so each setter passes
    // the other's stored limit along.
    raiseLayer_->setPnNumber(highestBet_, amount);
}

void BonusLayer::setHighestBet(Money amount) {
    highestBet_ = amount;
    tableLayer_->setHighestBetText(amount);
    raiseLayer_->setPnNumber(amount, lowestBet_);
}

void BonusLayer::checkAnteBetLimit() {
    // Besides waiting for the seat, this keeps the division below from dividing by zero.
    if (!getUserPlayer() || lowestBet_ <= 0) return;
    // Counted in full: a fortune beyond two thousand million antes still allows the highest bet.
    const Money antes = ownCoins() / kLowestBetsToPlay / lowestBet_;
    // The limit is a third of the coins, rounded down to whole lowest bets. With 1,000,000 coins
    // and a lowest bet of 10,000, the division gives 33 antes, so the chooser stops at 330,000
    // even though the table allows more.
    raiseLayer_->setPnNumber(std::min(highestBet_, antes * lowestBet_), lowestBet_);
}

void BonusLayer::notifyCanBet() {
    tableLayer_->dismissNotifyBar();
    tableLayer_->enableBet(true);
    tableLayer_->showNotifyText();
    tableLayer_->setBetStatePosition();
    tableLayer_->updateButtonText();
    // Coins below the ante leave the turn and the river only the check.
    const bool shortOfCoins = (hand_.gameState == BonusGameState::TurnDecision && hand_.noTurnBet) ||
                              (hand_.gameState == BonusGameState::RiverDecision && hand_.noRiverBet);
    // Must follow `enableBet(true)` above, which would otherwise switch the bet button back on.
    if (shortOfCoins) tableLayer_->disableBet();
}

void BonusLayer::startCountDown() {
    tableLayer_->startClock(countdownSeconds_);
    // The seat's ring gets the same seconds as the table's clock, so the two run out together;
    // before the seat list arrives only the table's clock runs.
    if (BonusPlayer* own = getUserPlayer()) own->startClock(countdownSeconds_);
    notifyCanBet();
}

void BonusLayer::stopCountDown() {
    tableLayer_->stopClock();
    if (BonusPlayer* own = getUserPlayer()) own->stopClock();
}

void BonusLayer::betClick() {
    switch (hand_.gameState) {
    case BonusGameState::Ante:
    case BonusGameState::BonusBet:
        // For the ante and the bonus one button does two jobs: the first press opens the chooser,
        // and the next takes the amount shown and sends it.
        if (!raiseOpen_) {
            tableLayer_->changeToBetState();
            openRaiseLayer();
            return;
        }
        if (hand_.gameState == BonusGameState::Ante) {
            hand_.anteBet = raiseLayer_->getAmount();
            closeRaiseLayer();
            placeAnteChip();
        } else {
            stopCountDown();
            hand_.bonusBet = raiseLayer_->getAmount();
            closeRaiseLayer();
            placeBonusChip();
        }
        return;
    case BonusGameState::FlopDecision: decide("bonus_flop 1"); return;
    case BonusGameState::TurnDecision: decide("bonus_turn 1"); return;
    case BonusGameState::RiverDecision: decide("bonus_river 1"); return;
    // A press while cards are dealt or the hand is being settled has no effect.
    default: return;
    }
}

void BonusLayer::passClick() {
    switch (hand_.gameState) {
    case BonusGameState::Ante: DataProcess::sendString("bonus_flop 0"); return;
    case BonusGameState::BonusBet:
        // The pass may come from the clock while the player is still choosing an amount, so the
        // chooser can be open here.
        if (raiseOpen_) closeRaiseLayer();
        stopCountDown();
        // A declined bonus is sent as a bet of zero, "bonus_bonus 0", so the server gets an answer
        // either way.
        hand_.bonusBet = 0;
        placeBonusChip();
        return;
    case BonusGameState::FlopDecision:
        // The flop is the one street where passing gives up the hand. On the turn and the river a
        // 0 is a check, and the flag only records that no bet was placed there.
        fold();
        decide("bonus_flop 0");
        return;
    case BonusGameState::TurnDecision:
        hand_.noTurnBet = true;
        decide("bonus_turn 0");
        return;
    case BonusGameState::RiverDecision:
        hand_.noRiverBet = true;
        decide("bonus_river 0");
        return;
    default: return;
    }
}

void BonusLayer::decide(std::string_view command) {
    removeTableVisual();
    stopCountDown();
    DataProcess::sendString(command);
}

// Marks the turn and river as unbet too, as a folded hand places nothing more. From Folded,
// `setupGameState` goes on to a showdown that skips the bonus check and the comparison.
void BonusLayer::fold() {
    hand_.folded = true;
    hand_.noTurnBet = true;
    hand_.noRiverBet = true;
    hand_.gameState = BonusGameState::Folded;
}

void BonusLayer::placeAnteChip() {
    removeTableVisual();
    DataProcess::sendString(fmt::format("bonus_ante {}", hand_.anteBet));
}

void BonusLayer::placeBonusChip() {
    removeTableVisual();
    DataProcess::sendString(fmt::format("bonus_bonus {}", hand_.bonusBet));
}

// Takes down what `notifyCanBet` put up. Bets, and passes after the ante, go through here before
// their command is sent.
void BonusLayer::removeTableVisual() {
    tableLayer_->removeBetState();
    tableLayer_->enableBet(false);
    tableLayer_->dismissNotifyText();
}

void BonusLayer::openRaiseLayer() {
    raiseLayer_->openRaiseLayer();
    // `betClick` tells its first press from its second by this flag, so the chooser should be
    // opened and closed only through this pair of methods.
    raiseOpen_ = true;
}

void BonusLayer::closeRaiseLayer() {
    raiseLayer_->closeRaiseLayer();
    // The bet button looks pressed only while the chooser is open.
    tableLayer_->changeToDefaultState();
    raiseOpen_ = false;
}

// The course of a hand

void BonusLayer::setupGameState() {
    // Acts on whatever state it finds, so callers set the state first. Two cases advance it and
    // call the method again at once: the river goes on to the dealer's reveal and a fold to the
    // showdown.
    switch (hand_.gameState) {
    case BonusGameState::Ante:
        tableLayer_->dismissNotifyText();
        chipsLayer_->placeBet();
        tableLayer_->enableBet(false);
        return;
    case BonusGameState::BonusBet:
        tableLayer_->dismissNotifyText();
        tableLayer_->enableBet(false);
        // `dealCard` takes no argument and the views read the state from here, so Dealing must be
        // set before the hole cards are dealt.
        hand_.gameState = BonusGameState::Dealing;
        cardsLayer_->dealCard();
        return;
    case BonusGameState::FlopDecision:
        cardsLayer_->dealCard();
        playVoice("flop.mp3");
        return;
    case BonusGameState::TurnDecision:
        cardsLayer_->dealCard();
        playVoice("turn.mp3");
        return;
    case BonusGameState::RiverDecision:
        cardsLayer_->dealCard();
        playVoice("river.mp3");
        // Changes only after the river card is dealt; set earlier, it would have `dealCard` run
        // under DealerReveal.
        hand_.gameState = BonusGameState::DealerReveal;
        setupGameState();
        return;
    case BonusGameState::Folded:
        hand_.gameState = BonusGameState::Showdown;
        setupGameState();
        return;
    // The dealer's cards turn 2.5 seconds after the river and the showdown follows 1.5 seconds
    // later, 4 seconds in all.
    case BonusGameState::DealerReveal: later(kDealerRevealDelay, &BonusLayer::flipDealerCard); return;
    case BonusGameState::Showdown: showdown(); return;
    default: return;
    }
}

void BonusLayer::showdown() {
    if (hand_.folded) {
        later(kClearAfterFold, &BonusLayer::clearCards);
        later(kClearAfterFold, &BonusLayer::resetGame);
        // A fold counts as the dealer's win, and this has to be known before `placeBet` moves the
        // chips.
        hand_.resultWin = -1;
        chipsLayer_->placeBet();
        return;
    }
    // Works out the bonus odds before `placeBet`, so that the chips are not moved by the figures
    // of the previous hand.
    checkBonus();
    chipsLayer_->placeBet();
    later(kBonusWinDelay, &BonusLayer::addBonusWin);
    // The `placeBet` above runs under Showdown and the one in `compareResult` under Result, so the
    // state has to change between the two.
    hand_.gameState = BonusGameState::Result;
    later(kCompareDelay, &BonusLayer::compareResult);
}

void BonusLayer::later(float seconds, void (BonusLayer::*step)()) {
    // The step is an action of this layer and ends with it, so the captured `this` is not used
    // after the table has gone.
    runAction(act::after(seconds, [this, step] { (this->*step)(); }));
}

void BonusLayer::clearCards() {
    cardsLayer_->clearCard();
}

void BonusLayer::flipDealerCard() {
    cardsLayer_->flipDealerCard();
    // Set now although the showdown is 1.5 seconds away: `setupGameState` will act on the state it
    // finds then, so nothing may change it in between.
    hand_.gameState = BonusGameState::Showdown;
    later(kShowdownDelay, &BonusLayer::setupGameState);
}

void BonusLayer::checkBonus() {
    // Cleared first, so that each early return below leaves the hand with no odds.
    hand_.bonusOddsWon = 0;
    BonusPlayer* own = getUserPlayer();
    if (hand_.bonusBet == -1 || hand_.folded || !own) return;
    const std::optional<BonusHandCategory> category = bonusCategoryOf(own->getFirstCard(), own->getSecondCard());
    if (!category) return;
    // The category doubles as the index: a pair of queens is HighPair, 4, and earns 10. The odds
    // describe the cards alone, while the animation below also needs a payout in `bonusWin_`.
    hand_.bonusOddsWon = kBonusOdds[static_cast<std::size_t>(*category)];
    if (bonusWin_ >= 1) own->displayBonusWinAnime(hand_.bonusOddsWon, static_cast<int>(*category));
}

void BonusLayer::compareResult() {
    // In both lists index 0 is the player and index 1 the dealer. A missing entry becomes an empty
    // five or type -1, which the hand-naming functions answer with an empty name.
    const auto fiveAt = [this](std::size_t index) {
        return index < winningFives_.size() ? winningFives_[index] : std::string();
    };
    const auto typeAt = [this](std::size_t index) { return index < handTypes_.size() ? handTypes_[index] : -1; };
    if (hand_.resultWin == 0) {
        tableLayer_->displayWinNotifyBar(0, {}, {});
    } else if (hand_.resultWin == 1) {
        cardsLayer_->displayWinningCard(fiveAt(0));
        playersLayer_->showPlayerWinAnime(0);
        const BonusPlayer* own = getUserPlayer();
        const PlayerData* record = own ? own->getPlayerData() : nullptr;
        tableLayer_->displayWinNotifyBar(typeAt(0), fiveAt(0), record ? record->getNickname() : std::string());
        // Hand types rise with strength, three of a kind being 3 and a straight 4, so the strict
        // comparison makes the straight the first hand to pay the ante. Set before `placeBet`
        // below, which settles the chips.
        hand_.antePays = typeAt(0) > static_cast<int>(HandCategory::ThreeKind);
    } else {
        cardsLayer_->displayWinningCard(fiveAt(1));
        tableLayer_->displayWinNotifyBar(typeAt(1), fiveAt(1), {});
    }
    chipsLayer_->placeBet();
    later(kAnteWinDelay, &BonusLayer::addAnteWin);
    later(kClearAfterResult, &BonusLayer::clearCards);
    later(kClearAfterResult, &BonusLayer::resetGame);
}

void BonusLayer::addBonusWin() {
    if (bonusWin_ >= 1) showOwnCoins(bonusWin_);
}

void BonusLayer::addAnteWin() {
    // The bonus payout is already on the label; the ante side adds to it rather than replacing it.
    if (anteWin_ >= 1) showOwnCoins(gamedata::addMoney(std::max<Money>(bonusWin_, 0), anteWin_));
}

// Counts from the record's coins, not from what the label shows, so a later payout must include
// the earlier one. With 100,000 coins, a bonus of 50,000 and an ante win of 20,000, the label goes
// to 150,000 and then to 170,000.
void BonusLayer::showOwnCoins(Money payout) const {
    BonusPlayer* own = getUserPlayer();
    const PlayerData* record = own ? own->getPlayerData() : nullptr;
    if (record) own->getCoinsLabel()->setToNumber(gamedata::addMoney(record->getTMoney(), payout), true);
}

void BonusLayer::resetGame() {
    hand_.gameState = BonusGameState::Ante;
    anteWin_ = 0;
    bonusWin_ = 0;
    tableLayer_->resetTable();
    // Clears the cards and results, but the fold and street flags in `hand_` last until
    // `beginGame`, and so does `pendingPayout_`, which is still needed there.
    handTypes_.clear();
    boardCards_.clear();
    winningFives_.clear();
    later(kNextHandDelay, &BonusLayer::beginGame);
}

void BonusLayer::beginGame() {
    // The server settles the coins only with the next ante, so the payout of the hand just shown still counts.
    const Money coins = gamedata::addMoney(ownCoins(), std::exchange(pendingPayout_, 0));
    if (coins < kLowestBetsToPlay * lowestBet_) {
        DataProcess::sendString("bonus_exit");
    } else {
        tableLayer_->setBetStatePosition();
        hand_.folded = false;
        hand_.noTurnBet = false;
        hand_.noRiverBet = false;
        hand_.anteBet = lowestBet_;
        hand_.bonusBet = lowestBet_;
        hand_.gameState = BonusGameState::Ante;
        // If the ante is already open, the prompt goes up here. `notifyCanBet` enables the
        // buttons, so the pass is disabled after it.
        if (anteOpen_) {
            notifyCanBet();
            tableLayer_->disablePass();
        }
        promptReady_ = true;
    }
    // Done on both branches, because messages queued behind the result must go on even when the
    // player is leaving. The flag holds the pump, so it is cleared before the notification is
    // posted.
    resultShown_ = false;
    post(BonusBusydone);
}

// Leaving and pages

void BonusLayer::backClick() {
    // Only opens the dialog; "bonus_exit" is sent by `backToLobby` when `GameBackToLobby` arrives.
    post(ShowLobbyDialog, LobbyDialogParam::create(LobbyDialogType::LeaveTable, ""));
}

void BonusLayer::backToLobby() {
    DataProcess::sendString("bonus_exit");
}

void BonusLayer::openShopLayer() {
    addAtVisibleOrigin(*this, ShopLayer::create(ShopOpenType::Bonus, ownProfile().getAccount(), ShopItemFilter::None),
                       ShopLayer::kZOrder);
}

void BonusLayer::notifyBuyShopDone(ShopMessageParam* result) {
    // A result with code -1 is dropped without a message.
    if (!result || result->getCode() == -1) return;
    ShopMessageLayer::showOn(*this, result->getMessage());
}

void BonusLayer::openBonusRateChart() {
    constexpr int kRulesZ = 10;
    addChild(VegasIntroLayer::create(VegasIntroType::Bonus), kRulesZ);
}

void BonusLayer::notifyEmoOpen() {
    // The emoticon button stays off until `FaceCloseDone` brings `notifyEmoClose`.
    tableLayer_->enableEmo(false);
    emoticonsLayer_->show();
}

void BonusLayer::notifyEmoClose() {
    tableLayer_->enableEmo(true);
}

// What the views read

BonusPlayer* BonusLayer::getUserPlayer() const {
    // The cards layer is created before the seats, so a view may ask while `playersLayer_` is
    // still empty.
    return playersLayer_ ? playersLayer_->getUserPlayer() : nullptr;
}

BonusPlayer* BonusLayer::getPlayerAtIndex(int index) const {
    return playersLayer_ ? playersLayer_->getPlayerAtIndex(index) : nullptr;
}

std::string BonusLayer::getCardTypeAtIndex(int index) const {
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    return index >= 0 && static_cast<std::size_t>(index) < boardCards_.size()
               ? boardCards_[static_cast<std::size_t>(index)]
               : std::string();
}

std::string BonusLayer::convertAceAndTen(char rank) {
    return rankText(rank);
}

std::string BonusLayer::convertHandToText(int handType, std::string_view five, bool win, bool voice) {
    if (voice) {
        // A type outside the table has no line, so nothing is played, but the text is still
        // returned.
        if (const std::string_view line = handVoice(handType); !line.empty()) playVoice(line);
    }
    return handText(handType, five, win);
}

}  // namespace morvo
