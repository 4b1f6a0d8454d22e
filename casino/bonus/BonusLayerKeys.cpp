#include <algorithm>
#include <limits>

#include "casino/bonus/BonusCard.h"
#include "casino/bonus/BonusCardsLayer.h"
#include "casino/bonus/BonusChip.h"
#include "casino/bonus/BonusChipsLayer.h"
#include "casino/bonus/BonusEmoticonAnimationLayer.h"
#include "casino/bonus/BonusLayer.h"
#include "casino/bonus/BonusPlayer.h"
#include "casino/bonus/BonusPlayersLayer.h"
#include "casino/bonus/BonusRaiseLayer.h"
#include "casino/bonus/BonusScene.h"
#include "casino/bonus/BonusTableLayer.h"
#include "core/bridge/DataProcess.h"
#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataReading.h"
#include "core/data/table/PlayerData.h"
#include "core/toolbox/MusicUtility.h"
#include "core/toolbox/text/StringTables.h"
#include "core/toolbox/text/TextCoding.h"
#include "core/toolbox/text/TextTools.h"

// The handlers of the bonus table's messages. Each ends in one of three ways: it releases the pump and the pass goes
// on, it goes on leaving the busy flag as it is (a hold, when it set it), or it stops the pass. Whatever a message
// lacks is read as empty or 0, and the hand moves on as far as it can.

namespace morvo {
namespace {

using gamedata::tokenInt;
using gamedata::tokenMoney;
using Ending = BonusLayer::Ending;

/// The seat list has room for the nine seats of any table; the bonus table shows five.
constexpr Json::ArrayIndex kListedSeats = 9;
/// A "userid" this short names nobody.
constexpr std::size_t kShortestAccount = 2;
/// The own seat shows the own photo, which the profile keeps.
constexpr std::string_view kOwnPhoto = "profileImage";

/// An emoticon message: "account command seat kind name".
constexpr std::size_t kMoodTokens = 5;
constexpr std::size_t kMoodSeat = 2, kMoodName = 4;
/// The basic and VIP emoticons are named after a prefix of this length, which the player leaves out.
constexpr std::size_t kMoodPrefix = 4;

/// A leave message: token 1 says why.
constexpr std::size_t kLeaveTokens = 2;
constexpr int kLeftForCoins = 1, kLeftForIdling = 2;

/// A refused bring-in: the coins did not read, or the player cannot be seated.
constexpr int kBringInUnread = 0, kBringInTooFewCoins = 1, kBringInNotJoined = 2;
constexpr int kBringInRetries = 3;

/// The board's cards in the result: the river is the fifth.
constexpr Json::ArrayIndex kRiver = 4;
constexpr Json::ArrayIndex kFlopCards = 3;
constexpr Json::ArrayIndex kTurn = 3;
constexpr Json::ArrayIndex kDealerCards = 2;
constexpr Json::ArrayIndex kFiveCards = 5;

std::vector<std::string> tokensOf(const KeyValueParam& message) {
    return CodeUtility::splitString(message.value, ' ');
}

std::string firstToken(const KeyValueParam& message) {
    std::vector<std::string> tokens = tokensOf(message);
    return tokens.empty() ? std::string() : std::move(tokens.front());
}

std::string textAt(const Json::Value& list, Json::ArrayIndex index) {
    return CodeUtility::getStringValueByJsonValue(CodeUtility::jsonElement(list, index));
}

std::string bonusText(std::string_view key) {
    return std::string(localized(key, Table::Bonus));
}

void playEffect(std::string_view file) {
    MusicUtility::playMusicEffect(std::string(file).c_str(), false);
}

/// A nickname as the seat list sends it: URL-coded, with "+" for a blank.
std::string decodedNickname(std::string nickname) {
    CodeUtility::replaceString(nickname, "+", "%20");
    return CodeUtility::getURLDecodedString(nickname);
}

}  // namespace

BonusLayer::Handler BonusLayer::handlerFor(SocketKey key) {
    using enum SocketKey;
    switch (key) {
    case BonusPlayers: return &BonusLayer::players;
    case BonusAnteOpen: return &BonusLayer::anteOpen;
    case BonusCountdown: return &BonusLayer::countdown;
    case BonusMyMoney: return &BonusLayer::myMoney;
    case BonusPlayerMoney: return &BonusLayer::playerMoney;
    case BonusAnteDone: return &BonusLayer::anteDone;
    case BonusBetRange: return &BonusLayer::betRange;
    case BonusBetOpen: return &BonusLayer::betOpen;
    case BonusBetDone: return &BonusLayer::betDone;
    case BonusMyCards: return &BonusLayer::myCards;
    case BonusFlopDecision: return &BonusLayer::flopDecision;
    case BonusFlopBet: return &BonusLayer::flopBet;
    case BonusFlopCards: return &BonusLayer::flopCards;
    case BonusTurnDecision: return &BonusLayer::turnDecision;
    case BonusTurnBet:
    case BonusRiverBet: return &BonusLayer::streetBet;
    case BonusTurnCard: return &BonusLayer::turnCard;
    case BonusRiverDecision: return &BonusLayer::riverDecision;
    case BonusResult: return &BonusLayer::result;
    case BonusLeave: return &BonusLayer::leave;
    case BonusMood:
    case BonusVipMood: return &BonusLayer::mood;
    case BonusCampMood:
    case BonusStoreMood: return &BonusLayer::moodAsNamed;
    case BonusBringInResult: return &BonusLayer::bringInResult;
    default:
        // The join result and the emoticon lists are read by the data model; other keys are not the bonus table's.
        return nullptr;
    }
}

// The pump

void BonusLayer::notifyNewMessage(int) {
    getCommandArrayObject();
}

void BonusLayer::getCommandArrayObject() {
    // The flag is looked at only when a pass starts: a pass takes every message that is queued, held or not.
    if (busy_ || pumping_) return;
    pumping_ = true;
    KeyValueParam message;
    while (gameData().popQueuedMessage(&message)) {
        const Handler handler = handlerFor(message.key);
        const Ending ending = handler ? (this->*handler)(message) : Ending::GoOn;
        if (ending == Ending::Release) busy_ = false;
        if (ending == Ending::Stop) break;
    }
    pumping_ = false;
}

void BonusLayer::busydone() {
    // The river's turn would let the next hand's settled coins in while the result is still counted onto the label.
    if (resultShown_) return;
    busy_ = false;
    // Inside a pass, the pass itself goes on.
    getCommandArrayObject();
}

// The seats

BonusLayer::Ending BonusLayer::players(const KeyValueParam& message) {
    busy_ = true;
    const std::optional<Json::Value> list = gamedata::parseArray(message.value);
    if (!list) return Ending::Release;
    const std::string own = ownProfile().getAccount();
    for (Json::ArrayIndex i = 0; i < kListedSeats; ++i) {
        const Json::Value& entry = CodeUtility::jsonElement(*list, i);
        if (!entry.isObject()) continue;
        const std::string account = gamedata::textMember(entry, "userid");
        if (account.size() >= kShortestAccount) seatRecord(entry, static_cast<int>(i), account == own);
    }
    return Ending::Release;
}

void BonusLayer::seatRecord(const Json::Value& entry, int index, bool isOwn) {
    Ref<PlayerData> record = PlayerData::create();
    record->setAccount(gamedata::textMember(entry, "userid"));
    const Json::Value& photo = CodeUtility::jsonMember(entry, "pic");
    if (photo.isString() || photo.isNull()) {
        record->setPhotoString(isOwn ? std::string(kOwnPhoto) : gamedata::textMember(entry, "pic"));
        if (!isOwn) record->goGetImage();
    }
    record->setNickname(decodedNickname(gamedata::textMember(entry, "nick")));
    record->setTableChips(gamedata::moneyMember(entry, "chips"));
    record->setTMoney(gamedata::moneyMember(entry, "tmoney"));
    GameData::readDecorations(*record, entry);
    if (isOwn) {
        GameData::takeOwnProfile(*record);
        if (!getUserPlayer()) {
            playersLayer_->addPlayer(record);
            if (BonusPlayer* seat = getUserPlayer()) seat->displayEnterGameAnime();
        } else {
            getUserPlayer()->setPlayerData(record);
        }
        return;
    }
    record->isMe = false;
    const std::string gender = gamedata::textMember(entry, "gender", "m");
    if (gender == "m") record->setIsMale(true);
    if (gender == "f") record->setIsMale(false);
    if (BonusPlayer* seat = getPlayerAtIndex(index)) {
        seat->setPlayerData(record);
    } else {
        playersLayer_->addPlayer(record);
    }
}

BonusLayer::Ending BonusLayer::myMoney(const KeyValueParam& message) {
    busy_ = true;
    // These are the settled coins: the payout of the hand shown is in them.
    pendingPayout_ = 0;
    if (BonusPlayer* own = getUserPlayer()) own->setPlayerMoney(tokenMoney(firstToken(message)));
    return Ending::Release;
}

BonusLayer::Ending BonusLayer::playerMoney(const KeyValueParam& message) {
    busy_ = true;
    const std::vector<std::string> tokens = tokensOf(message);
    if (tokens.size() >= 2 && playersLayer_) {
        if (BonusPlayer* seat = playersLayer_->getPlayerByAccount(tokens[1]))
            seat->setPlayerMoney(tokenMoney(tokens[0]));
    }
    return Ending::Release;
}

// The ante and the bonus bet

BonusLayer::Ending BonusLayer::anteOpen(const KeyValueParam&) {
    busy_ = true;
    checkAnteBetLimit();
    if (promptReady_) {
        tableLayer_->dismissNotifyBar();
        notifyCanBet();
    }
    tableLayer_->disablePass();
    anteOpen_ = true;
    return Ending::Release;
}

BonusLayer::Ending BonusLayer::countdown(const KeyValueParam& message) {
    busy_ = true;
    countdownSeconds_ = static_cast<std::int16_t>(
        std::clamp(tokenInt(firstToken(message)), 0, static_cast<int>(std::numeric_limits<std::int16_t>::max())));
    startCountDown();
    return Ending::Release;
}

BonusLayer::Ending BonusLayer::anteDone(const KeyValueParam& message) {
    busy_ = true;
    hand_.anteBet = tokenMoney(firstToken(message));
    setupGameState();
    anteOpen_ = false;
    analytics::logEvent("bonusstart");
    return Ending::Release;
}

BonusLayer::Ending BonusLayer::betRange(const KeyValueParam& message) {
    busy_ = true;
    if (const Money amount = tokenMoney(firstToken(message)); amount != 0) raiseLayer_->setPnNumber(amount, lowestBet_);
    return Ending::Release;
}

BonusLayer::Ending BonusLayer::betOpen(const KeyValueParam&) {
    busy_ = true;
    hand_.gameState = BonusGameState::BonusBet;
    return Ending::Release;
}

BonusLayer::Ending BonusLayer::betDone(const KeyValueParam& message) {
    busy_ = true;
    hand_.bonusBet = tokenMoney(firstToken(message));
    if (hand_.bonusBet >= 1) {
        chipsLayer_->placeBet();
    } else if (hand_.bonusBet == 0) {
        hand_.gameState = BonusGameState::BonusBet;
        playEffect("check.mp3");
    }
    return Ending::Release;
}

// The streets

BonusLayer::Ending BonusLayer::myCards(const KeyValueParam& message) {
    busy_ = true;
    if (const std::optional<Json::Value> cards = gamedata::parseArray(message.value)) {
        if (BonusPlayer* own = getUserPlayer()) own->setCardType(textAt(*cards, 0), textAt(*cards, 1));
    }
    return dealAndHold(BonusGameState::BonusBet);
}

BonusLayer::Ending BonusLayer::flopDecision(const KeyValueParam&) {
    busy_ = true;
    hand_.gameState = BonusGameState::FlopDecision;
    return Ending::Release;
}

BonusLayer::Ending BonusLayer::flopBet(const KeyValueParam&) {
    busy_ = true;
    chipsLayer_->placeBet();
    return Ending::Release;
}

BonusLayer::Ending BonusLayer::flopCards(const KeyValueParam& message) {
    busy_ = true;
    if (hand_.folded) return Ending::Release;
    appendBoard(message.value, 0, kFlopCards);
    if (ownCoins() < hand_.anteBet) hand_.noTurnBet = true;
    return dealAndHold(BonusGameState::FlopDecision);
}

BonusLayer::Ending BonusLayer::turnDecision(const KeyValueParam&) {
    busy_ = true;
    hand_.gameState = BonusGameState::TurnDecision;
    if (ownCoins() < hand_.anteBet) hand_.noTurnBet = true;
    return Ending::Release;
}

BonusLayer::Ending BonusLayer::streetBet(const KeyValueParam& message) {
    busy_ = true;
    chipsLayer_->placeBet();
    if (tokenMoney(firstToken(message)) == 0) playEffect("check.mp3");
    return Ending::Release;
}

BonusLayer::Ending BonusLayer::turnCard(const KeyValueParam& message) {
    busy_ = true;
    if (hand_.folded) return Ending::Release;
    appendBoard(message.value, kTurn, 1);
    if (ownCoins() < hand_.anteBet) hand_.noRiverBet = true;
    return dealAndHold(BonusGameState::TurnDecision);
}

BonusLayer::Ending BonusLayer::riverDecision(const KeyValueParam&) {
    busy_ = true;
    hand_.gameState = BonusGameState::RiverDecision;
    if (ownCoins() < hand_.anteBet) hand_.noRiverBet = true;
    return Ending::Release;
}

BonusLayer::Ending BonusLayer::dealAndHold(BonusGameState dealing) {
    // Only a deal ends in a turn of the cards that lets the pump go on; out of its place the message holds nothing.
    const bool deals = hand_.gameState == dealing;
    setupGameState();
    return deals ? Ending::GoOn : Ending::Release;
}

void BonusLayer::appendBoard(std::string_view value, Json::ArrayIndex first, Json::ArrayIndex count) {
    // A card that does not read keeps its place, so that the later cards still land where they belong.
    const std::optional<Json::Value> cards = gamedata::parseArray(value);
    for (Json::ArrayIndex i = first; i < first + count; ++i) boardCards_.push_back(cards ? textAt(*cards, i) : "");
}

// The result

BonusLayer::Ending BonusLayer::result(const KeyValueParam& message) {
    promptReady_ = false;
    busy_ = true;
    const std::optional<Json::Value> result = gamedata::parseObject(message.value);
    const bool folded = result && gamedata::intMember(*result, "fold") == 1;
    // A hand is shown from the river's question on; a result that does not read, or comes before it, shows nothing.
    if (!result || (!folded && hand_.gameState != BonusGameState::RiverDecision)) {
        // No animation would end this hold: the hand is cleared and the next one may come.
        clearCards();
        resetGame();
        return Ending::Release;
    }
    resultShown_ = true;
    const Json::Value& own = CodeUtility::jsonElement(CodeUtility::jsonMember(*result, "players"), 0);
    if (folded) {
        // The server folds for a player who let the clock run out as it does for one who folded himself.
        if (!hand_.folded) {
            removeTableVisual();
            stopCountDown();
            fold();
        }
        setupGameState();
        return Ending::Stop;
    }
    readResult(*result, own);
    setupGameState();
    analytics::logEvent("bonussuccess");
    // The result holds the pump until the next hand, so that the settled coins arrive only after it is shown.
    return Ending::Stop;
}

void BonusLayer::readResult(const Json::Value& result, const Json::Value& own) {
    tableLayer_->displayNotifyBar(bonusText("Good Luck To You"));
    const Json::Value& board = CodeUtility::jsonMember(result, "commucards");
    boardCards_.push_back(textAt(board, kRiver));
    hand_.resultWin = gamedata::intMember(own, "win");
    handTypes_.push_back(gamedata::intMember(own, "pdt"));
    const Json::Value& reward = CodeUtility::jsonMember(own, "reward");
    anteWin_ = gamedata::moneyMember(reward, "reward");
    bonusWin_ = gamedata::moneyMember(reward, "bonus");
    chipsLayer_->setBonusProfit(bonusWin_ - std::max<Money>(hand_.bonusBet, 0));
    pendingPayout_ = gamedata::addMoney(std::max<Money>(anteWin_, 0), std::max<Money>(bonusWin_, 0));
    const Json::Value& dealer = CodeUtility::jsonMember(result, "bankercards");
    for (Json::ArrayIndex i = 0; i < kDealerCards; ++i) boardCards_.push_back(textAt(dealer, i));
    handTypes_.push_back(gamedata::intMember(result, "bdt"));
    for (const Json::Value* five :
         {&CodeUtility::jsonMember(own, "pcomb"), &CodeUtility::jsonMember(result, "bcomb")}) {
        std::string codes;
        for (Json::ArrayIndex i = 0; i < kFiveCards; ++i) codes += textAt(*five, i);
        winningFives_.push_back(std::move(codes));
    }
}

// Leaving

BonusLayer::Ending BonusLayer::leave(const KeyValueParam& message) {
    busy_ = true;
    const std::vector<std::string> tokens = tokensOf(message);
    if (tokens.size() >= kLeaveTokens) {
        const int reason = tokenInt(tokens[1]);
        if (reason == kLeftForCoins) {
            platform().showMessageBox(bonusText("您擁有的德撲幣不足以繼續進行遊戲，即將返回大廳"),
                                      bonusText("金幣不足"), localized("確認", Table::Common));
        } else if (reason == kLeftForIdling) {
            platform().showMessageBox(bonusText("太久沒動作 返回大廳"), bonusText("返回大廳"),
                                      localized("確認", Table::Common));
        }
    }
    DataProcess::sendString("toLobby");
    BonusScene::returnToLobby();
    return Ending::Release;
}

BonusLayer::Ending BonusLayer::bringInResult(const KeyValueParam& message) {
    busy_ = true;
    const int code = tokenInt(firstToken(message));
    if (code == kBringInTooFewCoins || code == kBringInNotJoined) {
        DataProcess::sendString("bonus_exit");
    } else if (code == kBringInUnread) {
        // The coins may have changed meanwhile: asked again a few times, then the table is left.
        if (bringInRetries_ < kBringInRetries) {
            ++bringInRetries_;
            sendBringIn();
        } else {
            DataProcess::sendString("bonus_exit");
        }
    }
    return Ending::Release;
}

// Emoticons

void BonusLayer::playFace(std::string_view name, const std::string& seat, SocketKey key) const {
    if (emoticonPlayer_) emoticonPlayer_->playFace(name, tokenInt(seat), key);
}

BonusLayer::Ending BonusLayer::mood(const KeyValueParam& message) {
    const std::vector<std::string> tokens = tokensOf(message);
    // A name no longer than its prefix names no emoticon; the messages behind it go on all the same.
    if (tokens.size() >= kMoodTokens && tokens[kMoodName].size() > kMoodPrefix) {
        playFace(tokens[kMoodName].substr(kMoodPrefix), tokens[kMoodSeat], message.key);
    }
    return Ending::GoOn;
}

BonusLayer::Ending BonusLayer::moodAsNamed(const KeyValueParam& message) {
    const std::vector<std::string> tokens = tokensOf(message);
    if (tokens.size() >= kMoodTokens) playFace(tokens[kMoodName], tokens[kMoodSeat], message.key);
    return Ending::GoOn;
}

}  // namespace morvo
