/*
 * Maps a message key to the member that plays it, and turns the message's tokens into calls on the
 * seat, card and chip layers and the action bar. The usual path runs from table set-up and the own
 * seat through the seat list, the deal, turns and bets to the board and the payout. The handlers
 * lean on shared state: the own seat, the fold mark, the flag of the removed loading view, which
 * keeps the table silent until then, and the flags of a room change or a lack of chips, which
 * suppress later dialogs. A handler that returns Hold must have started work that resumes the
 * queue, or no further message is played.
 */
#include <array>
#include <limits>

#include "core/bridge/DataProcess.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyDialogParam.h"
#include "core/data/session/DealerParam.h"
#include "core/data/session/ProfileData.h"
#include "core/data/session/SettingData.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataReading.h"
#include "core/data/table/PlayerData.h"
#include "core/toolbox/LoadingView.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/text/JsonValues.h"
#include "core/toolbox/text/MoneyText.h"
#include "core/toolbox/text/TextTools.h"
#include "core/widgets/AutoSizeLabel.h"
#include "table/cards/PokersLayer.h"
#include "table/chips/ChipsLayer.h"
#include "table/chips/GameTipsParam.h"
#include "table/controls/ControlNotifications.h"
#include "table/controls/UILayer.h"
#include "table/decor/SpotLightLayer.h"
#include "table/items/AimLayer.h"
#include "table/items/ItemsLayer.h"
#include "table/scene/GameLayer.h"
#include "table/scene/TableValues.h"
#include "table/seats/Player.h"
#include "table/seats/PlayersLayer.h"
#include "table/seats/SeatNotifications.h"
#include "table/seats/SeatRing.h"
#include "table/showdown/PreShowDownLayer.h"
#include "table/sitting/BringMoneyLayer.h"
#include "table/sitting/SitsLayer.h"
// The handlers of the table's messages of seating and the course of a hand. Each ends in one of the pump's ways: it
// goes on, it holds the queue until a layer's work ends, or it waits for a delay. A message whose seat or pot the table
// has not got is passed over with the ending it would have had.

namespace morvo {
namespace {

using gamedata::tokenInt;
using gamedata::tokenMoney;
using Ending = GameLayer::Ending;

/// The sit-and-go notice, which goes when the game starts.
constexpr int kSitAndGoNoticeTag = 8765;
constexpr float kNoticeFadeSeconds = 0.5f;
constexpr float kFinishCardsDelay = 1;
// Shorter than kFinishCardsDelay: after a hand ends the queue may go on at 0.5 seconds, while
// finish1Delay runs at 1 second.
constexpr float kHandFinishResume = 0.5f;
// Leaves the chips two seconds to reach the winners before the next message is taken.
constexpr float kPayoutResume = 2;
constexpr float kYourTurnDelay = 0.5f;

std::vector<std::string> tokensOf(const KeyValueParam& message) {
    return CodeUtility::splitString(message.value, ' ');
}

/// A reply of the server to the own action: 0 when it was accepted.
bool accepted(const KeyValueParam& message) {
    return tokenInt(message.value) == 0;
}

// Compares the bar's current state with a short list, so that callers can name the states in which
// the bar must be left alone.
bool showsAnyOf(const UILayer& bar, std::initializer_list<MenuTags> states) {
    return std::ranges::find(states, bar.getMenuC()) != states.end();
}

}  // namespace

// Returns a pointer to a member, which the caller applies to the layer. A key without a case gives
// null and passes without an error, so a new message needs both a handler and a line here.
GameLayer::Handler GameLayer::handlerFor(SocketKey key) {
    using enum SocketKey;
    switch (key) {
    case TableWaitNextHand: return &GameLayer::waitNextHand;
    case TableInit: return &GameLayer::tableInit;
    case TableMySeat: return &GameLayer::mySeat;
    case TableSeats: return &GameLayer::seatList;
    case Key082: return &GameLayer::replaceClosed;
    case TableSeatMedals: return &GameLayer::seatMedals;
    case TableBlinds: return &GameLayer::blinds;
    case TableDealerSeat: return &GameLayer::dealerSeat;
    case TableSmallBlind: return &GameLayer::smallBlind;
    case TableBigBlind: return &GameLayer::bigBlind;
    case TableSeatChips: return &GameLayer::seatChips;
    case TableHandStart: return &GameLayer::handStart;
    case TableMyCards: return &GameLayer::myCards;
    case TablePlayerTurn: return &GameLayer::playerTurn;
    // Both replies only confirm the own action and change the bar in the same way, so one handler
    // serves them.
    case TableCallReply:
    case TableCheckReply: return &GameLayer::callOrCheckReply;
    case TableCall: return &GameLayer::call;
    case TableFoldReply: return &GameLayer::foldReply;
    case TableFold: return &GameLayer::fold;
    case TableCheck: return &GameLayer::check;
    case TableRaiseReply: return &GameLayer::raiseReply;
    case TableRaise: return &GameLayer::raise;
    case TablePots: return &GameLayer::pots;
    case TableSeatStatuses: return &GameLayer::seatStatuses;
    case TableFlopCards: return &GameLayer::flop;
    case TableTurnCard: return &GameLayer::turnCard;
    case TableRiverCard: return &GameLayer::riverCard;
    case TableHandFinish: return &GameLayer::handFinish;
    case TableShowdown: return &GameLayer::showdown;
    case TableWinNoShowdown: return &GameLayer::winNoShowdown;
    case TableBringInRequest: return &GameLayer::bringInRequest;
    case TableCurrentHand: return &GameLayer::currentHand;
    case TableReset: return &GameLayer::tableReset;
    case TableStopTimer: return &GameLayer::stopTimer;
    case TableStandUp: return &GameLayer::standUp;
    case TableNeedMoney: return &GameLayer::needMoney;
    case TablePreShowdown: return &GameLayer::preShowdown;
    // The table's events and side features
    case TableSeatExp: return &GameLayer::seatExp;
    case TableSeatLevelUp: return &GameLayer::seatLevelUp;
    case TableChat: return &GameLayer::chat;
    // These two kinds carry the four-character prefix that prefixedMood cuts off; the camp and
    // store kinds below carry the bare name. Under the wrong handler a name would lose its first
    // letters or keep the prefix.
    case TableMood:
    case TableVipMood: return &GameLayer::prefixedMood;
    case TableCampMood:
    case TableStoreMood: return &GameLayer::mood;
    case TableMotionPlay: return &GameLayer::motionPlay;
    case TableSitAndGoWaiting: return &GameLayer::sitAndGoWaiting;
    case TableBlindsRise: return &GameLayer::blindsRise;
    case TableSitFailed1:
    case TableSitFailed2:
    case TableSitFailed3: return &GameLayer::sitFailed;
    case Key143: return &GameLayer::seatLost;
    case TableSitAndGoInfo: return &GameLayer::sitAndGoInfo;
    case TableCardAnalysisStatus: return &GameLayer::cardAnalysisStatus;
    case TableCardAnalysisSwitch: return &GameLayer::cardAnalysisSwitch;
    case TableCardAnalysisAsk: return &GameLayer::cardAnalysisAsk;
    case TableCardAnalysisStrength: return &GameLayer::cardAnalysisStrength;
    default:
        // The lists, counts, profiles and rewards that GameData keeps for itself are never queued; any that reaches
        // the pump passes.
        return nullptr;
    }
}

void GameLayer::voice(std::string_view file) const {
    // Messages are already played while the loading view is up; the test keeps the dealer from
    // talking over it.
    if (!removedLoadingView_) return;
    const DealerParam* dealer = model().settingData->getDealerParam();
    const std::string folder = dealer ? dealer->getVoiceType() : std::string();
    // A string_view need not end in a null character, so the name is copied into a string first.
    // The temporary lives until the call returns, which is as long as the pointer may be used.
    MusicUtility::playMusicVoice(std::string(file).c_str(), folder.c_str());
}

void GameLayer::playSound(std::string_view file) const {
    if (removedLoadingView_) MusicUtility::playMusicEffect(std::string(file).c_str(), false);
}

void GameLayer::showDialog(LobbyDialogType type) {
    post(ShowLobbyDialog, LobbyDialogParam::create(type, ""));
}

void GameLayer::showBlinds(Money blind) {
    // A blind beyond half the largest amount shows its big blind as that amount rather than wrapping round.
    const Money big = blind > std::numeric_limits<Money>::max() / 2 ? std::numeric_limits<Money>::max() : 2 * blind;
    // Shows the small and the big blind: 50 gives 50 / 100.
    blindsValue_->setString(
        fmt::format("{} / {}", CodeUtility::getSimpleBlindString(blind), CodeUtility::getSimpleBlindString(big)));
    blindsValue_->autoSizeToFit(blindsValue_->getMinFontSize());
    // The title copies the size the value ended up with, so this must come after the value has
    // been fitted, or the two would differ when a long amount shrinks.
    blindsTitle_->setFontSize(blindsValue_->getFontSize());
    blindsTitle_->setVisible(true);
    blindsValue_->setVisible(true);
}

// Entering the table and taking seats

Ending GameLayer::waitNextHand(const KeyValueParam&) {
    scheduleSeatButtons();
    if (UILayer* bar = UILayer::uiLayer()) bar->menuSetting(MenuTags::WaitNextHand);
    return Ending::GoOn;
}

Ending GameLayer::tableInit(const KeyValueParam&) {
    // Set before initGame runs. If a resume came during that call and the flag were set
    // afterwards, the queue would stay held.
    isBusy_ = true;
    initGame();
    return Ending::Hold;
}

Ending GameLayer::mySeat(const KeyValueParam& message) {
    // As in tableInit, the flag goes up before the work that will clear it.
    isBusy_ = true;
    getMyPosProcess(tokenInt(message.value));
    return Ending::Hold;
}

Ending GameLayer::seatList(const KeyValueParam&) {
    // On first entry the list only moves the loading bar on to 0.8; the players are not filled
    // from it here.
    if (isFirstInTable_) {
        postLoadingStep("準備玩家資訊中..", 0.8f, 1);
        return Ending::GoOn;
    }
    if (getMyPos() < 0) return Ending::GoOn;
    // Marks the queue busy and lets the players layer resume it. With no such layer the ending is
    // GoOn, so nothing waits.
    const Ending ending = holdFor(playersLayer_.get(), [](PlayersLayer& players) { players.setPlayerDatas(); });
    // Meant for the list that finds the loading view still marked as up; lists that come once the
    // flag is set skip it.
    if (!removedLoadingView_) enterPlay();
    CodeUtility::removeLoadingView();
    return ending;
}

Ending GameLayer::replaceClosed(const KeyValueParam& message) {
    const std::vector<std::string> tokens = tokensOf(message);
    // The second token is an account. The message may concern another player, so the replace
    // window closes only when that account is the own one.
    if (tokens.size() >= 2 && tokens[1] == ownProfile().getAccount()) post(CloseReplace);
    return Ending::GoOn;
}

Ending GameLayer::seatMedals(const KeyValueParam&) {
    if (playersLayer_) playersLayer_->updatePlayersItem();
    return Ending::GoOn;
}

Ending GameLayer::blinds(const KeyValueParam&) {
    // The blind comes from the stored game data, not from the message; a value below 1 leaves the
    // labels as they are.
    const Money blind = gameData().getGameBlind();
    if (blind >= 1) showBlinds(blind);
    return Ending::GoOn;
}

Ending GameLayer::dealerSeat(const KeyValueParam& message) {
    // Without an own position the message is passed over and dealerSeat_ keeps its old value.
    if (getMyPos() != -1) {
        // Stored first, because dealerProcess takes no argument and the seat reaches it only
        // through the field.
        dealerSeat_ = tokenInt(message.value);
        dealerProcess();
    }
    return Ending::GoOn;
}

Ending GameLayer::smallBlind(const KeyValueParam& message) {
    // A thrown blind resumes nothing, so the next message goes on at once.
    if (chipsLayer_ && tablevalues::seatToken(tokensOf(message))) chipsLayer_->smallBlindProcess(message.value);
    return Ending::GoOn;
}

Ending GameLayer::bigBlind(const KeyValueParam& message) {
    // The seat is only checked here; the chips layer gets the whole text and reads seat and amount
    // itself.
    if (chipsLayer_ && tablevalues::seatToken(tokensOf(message))) chipsLayer_->bigBlindProcess(message.value);
    return Ending::GoOn;
}

Ending GameLayer::seatChips(const KeyValueParam&) {
    if (playersLayer_) playersLayer_->updateAllChips();
    return Ending::GoOn;
}

// The deal

Ending GameLayer::handStart(const KeyValueParam& message) {
    const std::optional<std::string> seats = tablevalues::playingSeats(message.value);
    // An unusable list of seats starts nothing: no voice, no deal and no hold.
    if (!seats) return Ending::GoOn;
    if (removedLoadingView_ && onRingTable()) {
        voice("gameStart.mp3");
    } else if (removedLoadingView_) {
        voice("matchStart.mp3");
        // The notice explains the rules before the start, so the first hand removes it. Later
        // hands find no such child and skip the fade.
        Node* notice = getChildByTag(kSitAndGoNoticeTag);
        if (gameData().getGameType() == GameData::kSitAndGo && notice) {
            // The removal is part of the sequence, so the panel goes only after its half second of
            // fading.
            notice->runAction(act::sequence({act::fadeTo(kNoticeFadeSeconds, 0), act::removeSelf()}));
        }
    }
    // The lambda borrows the seats by reference, which works because holdFor runs it before
    // returning; work kept for later would need a copy.
    const Ending ending = holdFor(pokersLayer_.get(), [&seats](PokersLayer& pokers) { pokers.playingPlayer(*seats); });
    if (UILayer* bar = UILayer::uiLayer()) bar->cleanAllWait();
    return ending;
}

Ending GameLayer::myCards(const KeyValueParam& message) {
    if (message.value.size() < tablevalues::kOwnCardsLength) return Ending::GoOn;
    // Takes back the mark that foldReply set in an earlier hand, since new own cards mean the
    // player is in again.
    if (playersLayer_) playersLayer_->setIsMeFold(false);
    return holdFor(pokersLayer_.get(), [&message](PokersLayer& pokers) { pokers.setMyCard(message.value); });
}

// Turns and actions

Ending GameLayer::playerTurn(const KeyValueParam& message) {
    UILayer* bar = UILayer::uiLayer();
    const std::vector<std::string> tokens = tokensOf(message);
    // Tokens 1 and 2 are read directly and so must exist; the amounts from token 3 on may be
    // missing.
    constexpr std::size_t kTokens = 3;
    const std::optional<int> seat = tablevalues::seatToken(tokens);
    if (!bar || getMyPos() == -1 || tokens.size() < kTokens || !seat) return Ending::GoOn;
    if (spotLightLayer_) spotLightLayer_->spotLightOn(displayOf(*seat));
    if (playersLayer_) {
        // The countdown needs both the full round time and the seconds given in token 2, because
        // they can differ when a turn is already under way.
        playersLayer_->startProgressLength(gameData().getGameRoundTime(), gamedata::tokenSeconds(tokens[2]), *seat);
    }
    // Zero in token 1 means that the turn is another player's.
    if (tokenInt(tokens[1]) == 0) {
        // In these states the own player has no hand to act on, so the buttons for choosing an
        // action in advance are not offered.
        if (!showsAnyOf(*bar, {MenuTags::Idle, MenuTags::HandStarting, MenuTags::WaitNextHand, MenuTags::ChooseSeat})) {
            bar->menuSetting(MenuTags::PreAction);
        }
        return Ending::GoOn;
    }
    // The own turn has begun, so the shop, the emoticon picker and the aiming layer are put away
    // before the action buttons are set up.
    post(ShopBuyClose);
    post(CloseEmoticonsLayer);
    if (AimLayer* aim = AimLayer::aimLayer()) aim->showAimLayer(false);
    if (removedLoadingView_) scheduleOnce(kYourTurnDelay, [this](float) { playEffectYourTurn(); });
    // A missing amount counts as 0: a message of four tokens gives its token 3, while tokens 4 and
    // 5 read as zero.
    const auto amount = [&tokens](std::size_t index) { return index < tokens.size() ? tokenMoney(tokens[index]) : 0; };
    const Money toCall = amount(4);
    // The amounts are kept by display position, and the own player sits at position 0.
    const Money ownBet = chipsLayer_ ? chipsLayer_->readPlusMoneyArray(0) : 0;
    bar->setRaiseInfo(amount(3), amount(5), toCall, ownBet);
    // Comes last, so that the raise limits and the amount to call are already set when an action
    // chosen in advance is carried out.
    bar->carryOutPreAction(toCall);
    return Ending::GoOn;
}

Ending GameLayer::callOrCheckReply(const KeyValueParam& message) {
    UILayer* bar = UILayer::uiLayer();
    // A refused action leaves the buttons as they are, so the player can choose again.
    if (bar && accepted(message)) bar->menuSetting(MenuTags::PreAction);
    return Ending::GoOn;
}

Ending GameLayer::raiseReply(const KeyValueParam& message) {
    UILayer* bar = UILayer::uiLayer();
    // A bar that has gone idle in the meantime is not brought back by a late reply.
    if (bar && accepted(message) && bar->getMenuC() != MenuTags::Idle) bar->menuSetting(MenuTags::PreAction);
    return Ending::GoOn;
}

Ending GameLayer::foldReply(const KeyValueParam& message) {
    if (!accepted(message)) return Ending::GoOn;
    if (playersLayer_) playersLayer_->setIsMeFold(true);
    UILayer* bar = UILayer::uiLayer();
    // A player who is already choosing a seat keeps those buttons; the fold mark above is set all
    // the same.
    if (bar && bar->getMenuC() != MenuTags::ChooseSeat) bar->menuSetting(MenuTags::Idle);
    return Ending::GoOn;
}

Ending GameLayer::call(const KeyValueParam& message) {
    // The status travels as a plain int because the seat widget takes and returns it in that form.
    return betPlaced(message, "call.mp3", static_cast<int>(PlayerStatus::Call));
}

Ending GameLayer::raise(const KeyValueParam& message) {
    return betPlaced(message, "raise.mp3", static_cast<int>(PlayerStatus::Raise));
}

Ending GameLayer::betPlaced(const KeyValueParam& message, std::string_view voiceFile, int status) {
    const std::vector<std::string> tokens = tokensOf(message);
    const std::optional<int> seat = tablevalues::seatToken(tokens);
    // A bet in flight resumes nothing, so the next message goes on at once.
    if (getMyPos() < 0 || tokens.size() < 2 || !seat || !playersLayer_ || !chipsLayer_) return Ending::GoOn;
    const Money amount = tokenMoney(tokens[1]);
    const int display = displayOf(*seat);
    playersLayer_->stopProgress();
    const PlayerData* record = gameData().getPlayerDataByPos(*seat);
    // For the own bet, the listeners to money changes are told to stop before the chips move.
    if (record->getIsMe()) post(UnListenMoneyChange);
    Player* widget = playersLayer_->getOnePlayer(*seat);
    // The message gives the total bet, so what already lies on the table is taken off before
    // comparing with the seat's chips. With 300 down and 700 left, a bet of 1000 adds 700 and is
    // all-in; with 900 left it is an ordinary call or raise. It must be worked out before
    // throwChip.
    if (amount - chipsLayer_->readPlusMoneyArray(display) == record->getTableChips()) {
        widget->setSTA(static_cast<int>(PlayerStatus::AllIn));
        if (itemsLayer_) itemsLayer_->allinMotionProcess(display);
        if (record->getIsMe()) {
            // After going all-in there is nothing left to decide, so the tips are hidden; the
            // stored status is set to match the posted one.
            post(UpdateGameTips, GameTipsParam::create(GameTipsType::Hide));
            setTipStatus(TipsFlags::Hide);
        }
    } else {
        voice(voiceFile);
        if (widget->getStatusCode() != status) widget->setSTA(status);
    }
    // The layer receives the total from the message, not the difference worked out above.
    chipsLayer_->throwChip(display, amount);
    return Ending::GoOn;
}

// Only the sound and the countdown are handled here. The seat's own fold mark comes with the
// status list, through playerFold.
Ending GameLayer::fold(const KeyValueParam&) {
    if (isReplaceRoomFlag_) return Ending::GoOn;
    voice("fold.mp3");
    if (playersLayer_) playersLayer_->stopProgress();
    return Ending::GoOn;
}

Ending GameLayer::check(const KeyValueParam& message) {
    const std::optional<int> seat = tablevalues::seatToken(tokensOf(message));
    if (!seat || !playersLayer_) return Ending::GoOn;
    // A check by the own player also ends the listening to money changes, as a bet does.
    if (gameData().getPlayerDataByPos(*seat)->getIsMe()) post(UnListenMoneyChange);
    Player* widget = playersLayer_->getOnePlayer(*seat);
    if (widget->getStatusCode() != static_cast<int>(PlayerStatus::Check)) {
        widget->setSTA(static_cast<int>(PlayerStatus::Check));
    }
    playersLayer_->stopProgress();
    // Two different sounds share this name: a table effect, and the dealer's voice from the
    // dealer's own folder.
    playSound("check.mp3");
    voice("check.mp3");
    return Ending::GoOn;
}

Ending GameLayer::pots(const KeyValueParam& message) {
    if (chipsLayer_) chipsLayer_->potProcess(message.value);
    if (spotLightLayer_) spotLightLayer_->spotLightOffAnima();
    return Ending::GoOn;
}

Ending GameLayer::seatStatuses(const KeyValueParam& message) {
    if (getMyPos() < 0 || !playersLayer_) return Ending::GoOn;
    const std::optional<Json::Value> statuses = gamedata::parseArray(message.value);
    if (!statuses) return Ending::GoOn;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // The array is indexed by server seat, and the first element of each entry is the status.
        // Empty entries and seats without a visible widget are skipped.
        const Json::Value& entry = CodeUtility::jsonElement(*statuses, static_cast<Json::ArrayIndex>(seat));
        Player* widget = playersLayer_->getOnePlayer(seat);
        if (entry.empty() || !widget || !widget->isShown()) continue;
        const std::string status = CodeUtility::getStringValueByJsonValue(CodeUtility::jsonElement(entry, 0));
        if (status == "plfold") {
            // The list is sent for the whole table and can repeat a fold; a seat already marked is
            // not folded a second time.
            if (widget->getStatusCode() == static_cast<int>(PlayerStatus::Fold) || isReplaceRoomFlag_) continue;
            playerFold(seat);
            // For another player's fold the work ends here; only the own one idles the bar and
            // stops the money listeners.
            if (gameData().getPlayerDataByPos(seat)->getAccount() != ownProfile().getAccount()) continue;
            if (UILayer* bar = UILayer::uiLayer()) bar->menuSetting(MenuTags::Idle);
            post(UnListenMoneyChange);
        } else if (status == "plpay_blind_force") {
            widget->setSTA(static_cast<int>(PlayerStatus::BlindChoice));
        }
    }
    return Ending::GoOn;
}

// The board

Ending GameLayer::flop(const KeyValueParam& message) {
    return boardCards(message, tablevalues::kFlopLength, &PokersLayer::setFlop);
}

Ending GameLayer::turnCard(const KeyValueParam& message) {
    return boardCards(message, tablevalues::kCardLength, &PokersLayer::setTurn);
}

Ending GameLayer::riverCard(const KeyValueParam& message) {
    return boardCards(message, tablevalues::kCardLength, &PokersLayer::setRiver);
}

Ending GameLayer::boardCards(const KeyValueParam& message, std::size_t length,
                             void (PokersLayer::*show)(std::string_view)) {
    // Too short a value would leave the cards layer with nothing to flip, and the queue held for good.
    if (message.value.size() < length) return Ending::GoOn;
    // The status marks belong to the betting round that has just ended, so they go before the new
    // card is shown.
    if (playersLayer_) playersLayer_->offPlayerSTA();
    // The member pointer picks the flop, turn or river, so the three share one length check and
    // one way of holding the queue.
    return holdFor(pokersLayer_.get(), [&message, show](PokersLayer& pokers) { (pokers.*show)(message.value); });
}

// The end of the hand

Ending GameLayer::handFinish(const KeyValueParam& message) {
    // Kept in a field because finish1Delay runs a second later without an argument, when this
    // message is gone.
    finish1ArrayStr_ = message.value;
    scheduleOnce(kFinishCardsDelay, [this](float) { finish1Delay(); });
    prebusydoneDelay(kHandFinishResume);
    return Ending::Wait;
}

Ending GameLayer::showdown(const KeyValueParam& message) {
    // Keeps messages that arrive during the payout from being played before the two seconds are
    // over.
    isBusy_ = true;
    // An unusable payout throws no chips, but the delay below still runs, so the queue is released
    // either way.
    if (const std::optional<std::string> payout = tablevalues::showdownPayout(message.value); payout && chipsLayer_) {
        chipsLayer_->showDownProcess(*payout);
    }
    prebusydoneDelay(kPayoutResume);
    return Ending::Hold;
}

Ending GameLayer::winNoShowdown(const KeyValueParam& message) {
    isBusy_ = true;
    if (tablevalues::isNoShowdownPayout(tokensOf(message)) && chipsLayer_) {
        chipsLayer_->noShowDownProcess(message.value);
    }
    // Stands outside the test above for the same reason as in showdown: without it a rejected
    // payout would hold the queue for good.
    prebusydoneDelay(kPayoutResume);
    return Ending::Hold;
}

Ending GameLayer::preShowdown(const KeyValueParam& message) {
    if (playersLayer_) playersLayer_->offPlayerSTA();
    // Stores no text of its own; the field keeps what handFinish last put there.
    scheduleOnce(kFinishCardsDelay, [this](float) { finish1Delay(); });
    for (int card = 0; card < PokersLayer::kBoardCount; ++card) {
        // The overlay needs a full board. With only the flop out, cards 0 to 2 pass, card 3 reads
        // as absent and the queue simply goes on.
        if (!pokersLayer_ || pokersLayer_->readCardArrayC(card) <= 0) return Ending::GoOn;
    }
    post(ShopBuyClose);
    // The overlay may close, and resume the queue, before the post returns.
    isBusy_ = true;
    post(PreShowDone, tablevalues::preShowdownHands(message.value));
    return Ending::Hold;
}

// Chips, snapshots and standing up

// NOLINTNEXTLINE(readability-make-member-function-const): a handler, of the one type the pump's table holds.
Ending GameLayer::bringInRequest(const KeyValueParam&) {
    // Once the dialog about too few chips has been shown, requests to bring in money are passed
    // over.
    if (hadShowNeedPay_) return Ending::GoOn;
    const Money automatic = gameData().getAutoBringInMoney();
    // The preset amount must be at least 1 and strictly below the player's money. A preset of 500
    // with 2000 owned is sent at once; with exactly 500 owned the player is asked instead.
    if (automatic >= 1 && automatic < model().profileData->profileParam->getTMoney()) {
        DataProcess::sendString(fmt::format("bring_in {}", automatic));
    } else {
        post(ShowBringMoneyLayer);
    }
    return Ending::GoOn;
}

Ending GameLayer::currentHand(const KeyValueParam& message) {
    const std::size_t blank = message.value.find(' ');
    // A message of one token carries no snapshot, so a pending one is dropped as well.
    if (blank == std::string::npos) {
        hasPendingCurrentPlaying_ = false;
        return Ending::GoOn;
    }
    // The snapshot is all that follows the first token, blanks and all.
    hasPendingCurrentPlaying_ = true;
    // Only the first blank separates: from "7 ab cd" the text kept is "ab cd".
    currentPlayingText_ = message.value.substr(blank + 1);
    constexpr std::size_t kShortest = 4;
    // Without an own seat the snapshot can't be placed yet. It stays in the field with the pending
    // flag up, for use once the seat is known.
    if (mySeat_ < 0 || currentPlayingText_.size() < kShortest) return Ending::GoOn;
    // Lowered before the snapshot is played, so that it isn't taken for one still waiting.
    hasPendingCurrentPlaying_ = false;
    curryPlayingProcess(currentPlayingText_);
    return Ending::Hold;
}

Ending GameLayer::tableReset(const KeyValueParam&) {
    isBusy_ = true;
    initGame();
    post(FrozeScratchCountDown);
    // The button still marks the dealer of the hand just cleared, so it is hidden.
    dealerButton_->setVisible(false);
    return Ending::Hold;
}

Ending GameLayer::stopTimer(const KeyValueParam&) {
    if (playersLayer_) playersLayer_->stopProgress();
    return Ending::GoOn;
}

Ending GameLayer::standUp(const KeyValueParam& message) {
    // Other players' stand-ups are passed over; the rest concerns the own seat alone.
    if (tokenInt(message.value) != mySeat_) return Ending::GoOn;
    UILayer* bar = UILayer::uiLayer();
    // A lack of chips, a room change or a match already accounts for the loss of the seat, so no
    // idle dialog follows then.
    if (!hadShowNeedPay_ && !isReplaceRoomFlag_ && onRingTable()) {
        if (wasClickStand_) {
            // The click is used up here, so that a later stand-up the player did not ask for is
            // not taken for a chosen one.
            wasClickStand_ = false;
            if (bar) {
                bar->setIsCanFace(false);
                bar->setFaceButtonState(UILayer::kToggleGrey);
            }
            if (pokersLayer_) pokersLayer_->myPokerBack();
        } else if (!idleDialogShown_ && bar) {
            // Set along with the dialog, so that further forced stand-ups do not open it again.
            idleDialogShown_ = true;
            showDialog(LobbyDialogType::IdleTimeout);
        }
    }
    // Reached by both a chosen and a forced stand-up, so seats can be picked again after either.
    post(OpenSitLock);
    return Ending::GoOn;
}

Ending GameLayer::needMoney(const KeyValueParam& message) {
    // An unset own seat is -1, and the first test keeps a message carrying -1 from matching it.
    if (mySeat_ >= 0 && tokenInt(message.value) == mySeat_) {
        // This flag also makes bringInRequest pass and keeps standUp from adding the idle dialog
        // to this one.
        setHadShowNeedPay(true);
        showDialog(LobbyDialogType::NotEnoughChipsAtTable);
    }
    return Ending::GoOn;
}

}  // namespace morvo
