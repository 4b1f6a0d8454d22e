#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <json/value.h>

#include "casino/bonus/BonusHands.h"
#include "core/Prelude.h"
#include "core/data/TargetNotifier.h"
#include "core/data/table/KeyValueParam.h"

namespace morvo {

class BonusCardsLayer;
class BonusChipsLayer;
class BonusEmoticonAnimationLayer;
class BonusEmoticonsLayer;
class BonusPlayer;
class BonusPlayersLayer;
class BonusRaiseLayer;
class BonusTableLayer;
class ShopMessageParam;

/// The host asks the bonus table for the shop.
inline constexpr Notification<> OpenShop{"OpenShop"};

/// The controller of the bonus table: a hand of hold'em against the dealer, with an ante, a bonus side bet on the hole
/// cards and a bet or a fold on each street. It builds the table's layers, keeps the hand's figures for them, sends the
/// player's choices and plays the server's messages in arrival order, holding them while the cards turn and the hand
/// is settled. Every view reads it through `bonusLayer()`.
class BonusLayer : public Creatable<BonusLayer, Layer>, public TargetNotifier {
public:
    static constexpr Money kLowestBet = 10'000;
    static constexpr Money kHighestBet = 10'000'000;

    /// Null while no bonus table is up.
    static BonusLayer* bonusLayer();

    bool init();
    ~BonusLayer() override;
    void onEnter() override;
    void onExit() override;

    /// How a message's handler leaves the pass of the pump.
    enum class Ending {
        /// The busy flag is cleared and the pass goes on.
        Release,
        /// The pass goes on, the busy flag as the handler left it: set, it turns away only later messages.
        GoOn,
        /// The pass ends; what is queued waits for the busy flag to clear.
        Stop,
    };

    // The pump

    void notifyNewMessage(int value) override;
    void getCommandArrayObject();
    void busydone();
    bool getIsBusy() const { return busy_; }

    // Limits and bets

    void setLowestBet(Money amount);
    void setHighestBet(Money amount);
    void checkAnteBetLimit();
    void notifyCanBet();
    void startCountDown();
    void stopCountDown();
    void betClick();
    void passClick();
    void clockExpire() { passClick(); }
    void placeAnteChip();
    void placeBonusChip();
    void removeTableVisual();
    void openRaiseLayer();
    void closeRaiseLayer();

    // The course of a hand

    void setupGameState();
    void flipDealerCard();
    void checkBonus();
    void compareResult();
    void addBonusWin();
    void addAnteWin();
    void resetGame();
    void beginGame();

    // Leaving and pages

    void backClick();
    void backToLobby();
    void openShopLayer();
    void notifyBuyShopDone(ShopMessageParam* result);
    void openBonusRateChart();
    void notifyEmoOpen();
    void notifyEmoClose();

    // What the views read

    /// The own seat: always the first seat widget; null before the seat list arrives.
    BonusPlayer* getUserPlayer() const;
    BonusPlayer* getPlayerAtIndex(int index) const;
    /// Flop 1 to 3, turn, river, dealer card 1 and 2, as far as they have arrived; empty past the end.
    std::string getCardTypeAtIndex(int index) const;
    static std::string convertAceAndTen(char rank);
    /// The name of a hand with its ranks, such as "一對(A)", and "獲勝" after it when won; the dealer's voice for it
    /// when asked.
    static std::string convertHandToText(int handType, std::string_view five, bool win, bool voice);
    /// A line in the hired dealer's voice.
    static void playVoice(std::string_view file);

    /// The figures of the running hand, as the views read them.
    const BonusHand& getHand() const { return hand_; }
    BonusGameState getGameState() const { return hand_.gameState; }
    void setGameState(BonusGameState state) { hand_.gameState = state; }
    Money getLowestBet() const { return lowestBet_; }
    Money getHighestBet() const { return highestBet_; }
    Money getBonusWin() const { return bonusWin_; }
    Money getAnteWin() const { return anteWin_; }
    bool getAnteOpen() const { return anteOpen_; }
    bool getPromptReady() const { return promptReady_; }
    int getCountdownSeconds() const { return countdownSeconds_; }
    bool getRaiseOpen() const { return raiseOpen_; }
    int getBringInRetries() const { return bringInRetries_; }
    const std::vector<std::string>& getBoardCards() const { return boardCards_; }
    const std::vector<int>& getHandTypes() const { return handTypes_; }
    const std::vector<std::string>& getWinningFives() const { return winningFives_; }

    BonusTableLayer* getTableLayer() const { return tableLayer_; }
    BonusRaiseLayer* getRaiseLayer() const { return raiseLayer_; }
    BonusCardsLayer* getCardsLayer() const { return cardsLayer_; }
    BonusChipsLayer* getChipsLayer() const { return chipsLayer_; }
    BonusPlayersLayer* getPlayersLayer() const { return playersLayer_; }
    BonusEmoticonsLayer* getEmoticonsLayer() const { return emoticonsLayer_; }
    BonusEmoticonAnimationLayer* getEmoticonPlayer() const { return emoticonPlayer_; }

private:
    using Handler = Ending (BonusLayer::*)(const KeyValueParam&);
    static Handler handlerFor(SocketKey key);

    void buildLayers();
    void seatRecord(const Json::Value& entry, int index, bool isOwn);
    /// Appends that many of a card list's codes to the board, from the first given; empty where a code is missing.
    /// Deals for the state the message belongs to; holds the pump only when it deals.
    Ending dealAndHold(BonusGameState dealing);
    void appendBoard(std::string_view value, Json::ArrayIndex first, Json::ArrayIndex count);
    void readResult(const Json::Value& result, const Json::Value& own);
    void observeButtons();
    void sendBringIn() const;
    /// The coins of the own seat's record; the profile's before the seat list has come.
    Money ownCoins() const;
    /// The own seat's coins label counts to its record's coins and the payout.
    void showOwnCoins(Money payout) const;
    /// Sends the choice of a street after the buttons and the clocks have gone.
    void decide(std::string_view command);
    void fold();
    void showdown();
    void clearCards();
    /// Runs one of the hand's steps after a delay, unless the table goes first.
    void later(float seconds, void (BonusLayer::*step)());

    // One row per key
    Ending players(const KeyValueParam& message);
    Ending anteOpen(const KeyValueParam& message);
    Ending countdown(const KeyValueParam& message);
    Ending myMoney(const KeyValueParam& message);
    Ending playerMoney(const KeyValueParam& message);
    Ending anteDone(const KeyValueParam& message);
    Ending betRange(const KeyValueParam& message);
    Ending betOpen(const KeyValueParam& message);
    Ending betDone(const KeyValueParam& message);
    Ending myCards(const KeyValueParam& message);
    Ending flopDecision(const KeyValueParam& message);
    Ending flopBet(const KeyValueParam& message);
    Ending flopCards(const KeyValueParam& message);
    Ending turnDecision(const KeyValueParam& message);
    Ending streetBet(const KeyValueParam& message);
    Ending turnCard(const KeyValueParam& message);
    Ending riverDecision(const KeyValueParam& message);
    Ending result(const KeyValueParam& message);
    Ending leave(const KeyValueParam& message);
    Ending mood(const KeyValueParam& message);
    /// Plays an emoticon over the seat that a message's token names.
    void playFace(std::string_view name, const std::string& seat, SocketKey key) const;
    Ending moodAsNamed(const KeyValueParam& message);
    Ending bringInResult(const KeyValueParam& message);

    Money lowestBet_ = kLowestBet;
    Money highestBet_ = kHighestBet;
    Money bonusWin_ = 0;
    Money anteWin_ = 0;
    bool anteOpen_ = false;
    bool promptReady_ = true;
    std::int16_t countdownSeconds_ = 0;
    bool busy_ = false;
    /// A pass of the pump is running.
    bool pumping_ = false;
    /// A result holds the pump from its arrival until the next hand begins, whatever animation ends meanwhile.
    bool resultShown_ = false;
    bool raiseOpen_ = false;
    std::int16_t bringInRetries_ = 0;
    std::vector<std::string> boardCards_;
    std::vector<int> handTypes_;
    std::vector<std::string> winningFives_;
    BonusHand hand_{.anteBet = kLowestBet, .bonusBet = kLowestBet};
    /// What the shown result pays, until the next hand begins: the settled coins come only with its ante.
    Money pendingPayout_ = 0;

    Weak<BonusTableLayer> tableLayer_;
    Weak<BonusCardsLayer> cardsLayer_;
    Weak<BonusPlayersLayer> playersLayer_;
    Weak<BonusChipsLayer> chipsLayer_;
    Weak<BonusRaiseLayer> raiseLayer_;
    Weak<BonusEmoticonsLayer> emoticonsLayer_;
    Weak<BonusEmoticonAnimationLayer> emoticonPlayer_;
};

}  // namespace morvo
