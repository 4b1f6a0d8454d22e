#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "casino/blackjack/BlackJackRecords.h"
#include "casino/common/PagePictures.h"
#include "core/Prelude.h"
#include "core/data/TargetNotifier.h"
#include "core/data/table/KeyValueParam.h"
#include "core/pagestack/LayerPushProtocol.h"
#include "core/pagestack/LayerPushScene.h"

namespace morvo {

class AntennaLayer;
class BlackJackInfoLayer;
class BlackJackLedLayer;
class BlackJackOptionLayer;
class BlackJackScoreLayer;
class BvNumberLabel;

/// One of the two blackjack tables: its picture, its bets and its three chips.
struct BlackJackTable {
    bool isBig = false;
    const char* picture = "";
    /// The bet on entry, and the coins a hand needs at the least.
    Money entryBet = 0;
    Money highestBet = 0;
    std::array<Money, 3> chips{};
    /// The number in the chip's frame names, "bj_chip%d.png" and "bj_word%d.png".
    std::array<int, 3> chipPictures{};

    static const BlackJackTable& small();
    static const BlackJackTable& big();
    /// The table a player with these coins sits down at.
    static const BlackJackTable& forCoins(Money coins);
    static const BlackJackTable& of(bool isBig) { return isBig ? big() : small(); }
};

/// The blackjack page of the lobby's stack: the player bets chips against the server's dealer, who deals, plays his
/// own hand, settles and pays. The page takes the bet and the decisions, sends them, and plays the server's messages
/// back one at a time, holding them while cards fly and the result shows.
class BlackJackLayer : public Creatable<BlackJackLayer, Layer>, public LayerPushProtocol, public TargetNotifier {
public:
    /// The coins above which a player sits down at the big table.
    static constexpr Money kBigTableCoins = 2'000'000;
    /// Behind the buttons, which take their touches first.
    static constexpr int kTouchPriority = 3;

    BlackJackLayer();
    ~BlackJackLayer() override;
    bool init();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void keyBackClicked() override { optionClick(); }
    void onExit() override;

    bool getIsBusy() const { return isBusy_; }
    void setIsBusy(bool busy) { isBusy_ = busy; }
    bool getIsBigTable() const { return isBigTable_; }
    void setIsBigTable(bool big) { isBigTable_ = big; }
    bool getIsCanExit() const { return isCanExit_; }
    void setIsCanExit(bool canExit) { isCanExit_ = canExit; }
    bool getIsFirstHit() const { return isFirstHit_; }
    void setIsFirstHit(bool first) { isFirstHit_ = first; }
    bool getIsRewardBack() const { return isRewardBack_; }
    void setIsRewardBack(bool back) { isRewardBack_ = back; }
    bool getIsFinishDone() const { return isFinishDone_; }
    void setIsFinishDone(bool done) { isFinishDone_ = done; }
    bool getWasDouble() const { return wasDouble_; }
    void setWasDouble(bool doubled) { wasDouble_ = doubled; }
    bool getWillGoBuyMoney() const { return willGoBuyMoney_; }
    void setWillGoBuyMoney(bool wanted) { willGoBuyMoney_ = wanted; }

    Money getBet() const { return bet_; }
    const BlackJackTable& getTable() const { return BlackJackTable::of(isBigTable_); }
    BlackJackStateType getState() const { return state_; }

    void viewWillAppear() override {}
    void viewDidAppear() override;
    void viewWillDisappear() override;
    void viewDidDisappear() override;

    // The pump

    void notifyNewMessage(int value) override;
    void getCommandArrayObject();
    void busydone();

    // Bets and decisions

    /// The chip of this place (0 to 2) of the current table.
    void betClick(int chip);
    void cleanClick();
    void playClick();
    void hitClick();
    void standClick();
    void doubleClick();

    /// Sets the buttons for a state.
    void buttonChangByState(BlackJackStateType state);
    /// Sets the buttons and the hand's flags for a state.
    void flagChangByState(BlackJackStateType state);

    // Pages, the option menu and the tables

    void optionClick();
    void openRateList();
    void buyChipsClick();
    void notifyShowOpenMainBtn();
    void notifyPopLayer();
    void notifyBJChangeToSmallTable() { changeTable(false); }
    void notifyBJChangeToBigTable() { changeTable(true); }
    void refreshMyMoney(bool animated);
    void notifyRefreshStatus() { refreshMyMoney(true); }

    // Cards

    /// Deals a card from the shoe after the delay; at once for 0.
    void dellingCardDelay(float delay, bool isPlayer, const std::string& code, int position);
    void dellingCard(const BJDellingParam& card);
    /// Places a card at once, without its flight.
    void putCard(bool isPlayer, const std::string& code, int position);

    // The result show

    void showBJResult(const BJResultParam& result);
    void callRemoveLightEffect();
    void sendReviewResult();

    Layer* getCardsLayer() const { return cardsLayer_; }
    Layer* getEffectsLayer() const { return effectsLayer_; }
    Menu* getMenu() const { return menu_; }
    BlackJackOptionLayer* getOptionLayer() const { return optionLayer_; }
    BlackJackInfoLayer* getInfoLayer() const { return infoLayer_; }
    BlackJackScoreLayer* getScoreLayer() const { return scoreLayer_; }
    BlackJackLedLayer* getLedLayer() const { return ledLayer_; }
    BvNumberLabel* getMoneyLabel() const { return moneyLabel_; }
    ControlButton* getOptionButton() const { return optionButton_; }
    /// The chips of a table, by place.
    MenuItem* getChip(bool bigTable, int chip) const;
    MenuItem* getClearButton() const { return clearItem_; }
    MenuItem* getDealButton() const { return dealItem_; }
    MenuItem* getDoubleButton() const { return doubleItem_; }
    MenuItem* getHitButton() const { return hitItem_; }
    MenuItem* getStandButton() const { return standItem_; }

private:
    PagePictures pictures_;

    /// What a message's handler leaves the pump to do.
    enum class Ending {
        /// The pump takes the next message at once.
        Next,
        /// The pump waits: a delay, an animation or the reset lets it go on.
        Hold,
    };
    using Handler = Ending (BlackJackLayer::*)(const KeyValueParam&);
    static Handler handlerFor(SocketKey key);

    /// Gives up `GameData`'s messages, if they come to this page.
    void leaveGameData();
    bool isGameDataTarget() const;
    void notifyBetOff();
    void enableChips(bool enabled);
    void resetHand();
    /// Clears the table for a new hand: cards, effects, totals and the hand's flags.
    void clearHand();
    /// Ends the result show at once: its timers stop and everything it added goes.
    void stopResultEffects();
    void buildTable();
    void buildButtons();
    void buildControls();
    void buildLayers();
    void startTableLights();
    void showTableChips();
    void observeAll();
    void changeTable(bool big);
    void showChipHint();
    void checkCoinsAfterReset();
    void showDoubleEffect();
    /// Post the page's bet, or another amount, to the bet display.
    void showBet(Money amount) const;
    /// The player's coins, as the profile has them.
    static Money coins();
    /// Runs a step of the page after a delay; a table switch or the page's end drops it.
    void later(float seconds, std::function<void()> step);
    /// Lets the pump go on after the delay.
    void prebusydoneDelay(float seconds);
    void pointNotifyDelay(float seconds, const Ref<BJScoreParam>& score);

    // One handler per key
    Ending turn(const KeyValueParam& message);
    Ending playerCard(const KeyValueParam& message);
    Ending dealerCard(const KeyValueParam& message);
    Ending result(const KeyValueParam& message);
    Ending rewardBack(const KeyValueParam& message);
    Ending betRefused(const KeyValueParam& message);

    // The result show's effects
    void dimTable(float hold);
    void showBigFrame();
    void showBanner(BJResultType type);
    void showBlackJackLights();
    void flashLightEffect(float seconds);
    void createFlashLight();
    void stopFlashLightEffect();
    void goldenCoinEffect(float seconds);
    void createCoin();
    void stopGoldenCoinEffect();
    void createLightBall(bool fromBottomRight, float scale, float period);
    void createBallDelay(const std::string& scale, const std::string& period);
    Ref<Sprite> createMoneySprite(const std::string& text) const;
    void riseIn(Node& node, float hold, std::function<void()> done);

    Ref<Sprite> tablePicture_;
    std::array<Ref<MenuItem>, 3> smallChips_;
    std::array<Ref<MenuItem>, 3> bigChips_;
    Ref<MenuItem> clearItem_;
    Ref<MenuItem> dealItem_;
    Ref<MenuItem> doubleItem_;
    Ref<MenuItem> hitItem_;
    Ref<MenuItem> standItem_;
    Ref<ControlButton> buyChipsButton_;
    Ref<ControlButton> optionButton_;
    Ref<ControlButton> rulesButton_;
    Ref<Layer> effectsLayer_;
    Money bet_ = 0;
    BlackJackStateType state_ = BlackJackStateType::Betting;
    bool isBusy_ = false;
    bool isBigTable_ = false;
    bool isCanExit_ = true;
    bool isFirstHit_ = true;
    bool isRewardBack_ = false;
    bool isFinishDone_ = false;
    bool wasDouble_ = false;
    bool willGoBuyMoney_ = false;
    /// A pass of the pump is running: a resume from inside a handler only lets it go on.
    bool pumping_ = false;
    /// Counts the hands and table switches, so that a step scheduled for an old one is dropped.
    int generation_ = 0;
    Ref<BvNumberLabel> moneyLabel_;
    std::optional<int> trackedTouch_;
    Ref<Menu> menu_;
    Ref<AntennaLayer> antenna_;
    Ref<BlackJackOptionLayer> optionLayer_;
    Ref<BlackJackLedLayer> ledLayer_;
    Ref<Layer> cardsLayer_;
    Ref<BlackJackScoreLayer> scoreLayer_;
    Weak<BlackJackInfoLayer> infoLayer_;
    std::array<Ref<ControlButton>, 3> buttonList_;
    BackKeyClaim backKey_{*this};
};

}  // namespace morvo
