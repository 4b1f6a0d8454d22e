#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/data/TargetNotifier.h"
#include "core/data/compete/CompeteData.h"
#include "core/data/lobby/LobbyDialogType.h"
#include "core/data/table/KeyValueParam.h"
#include "core/data/table/RewardLayerParam.h"
#include "lobby/shop/ShopNotifications.h"
#include "table/chips/GameTipsParam.h"
#include "table/scene/TableWiring.h"

namespace morvo {

class AutoSizeLabel;
class CardAnalysisLayer;
class BringMoneyParam;
class BuyInParam;
class ChairsLayer;
class ChipsLayer;
class EmoticonAnimationPlayer;
class GameMessageLayer;
class ItemsLayer;
class PlayersLayer;
class PokersLayer;
class SitsLayer;
class SpotLightLayer;
class UILayer;

/// The reward pop-up opens at once.
inline constexpr Notification<RewardLayerParam> ShowRewardLayer{"NotifyShowRewardLayer"};
/// The own turn has come: the emoticon picker closes.
inline constexpr Notification<> CloseEmoticonsLayer{"NotifyCloseEmoticonsLayer"};

/// The controller of the poker table and its lowest layer. It builds the table's layers, owns the dealer button and
/// the blind labels, and plays the server's table messages one at a time: each message's handler goes on to the next
/// at once, or holds the queue while a layer animates, and that layer lets it go on when it ends. So seat moves, deals,
/// chip flights and showdowns never overlap, however fast the server sends.
class GameLayer : public Creatable<GameLayer, Layer>, public TargetNotifier {
public:
    /// Which tip button the table shows.
    using TipsFlags = GameTipsType;

    /// How a message's handler leaves the queue.
    enum class Ending {
        /// The next message is taken at once; so also after a handler whose layer resumes nothing, such as a thrown
        /// bet,
        /// so that what is queued behind it never waits for a message that may not come.
        GoOn,
        /// The busy flag is set, and a layer or a delay clears it when its work ends.
        Hold,
        /// A delay takes the next message, unless a new one arrives first.
        Wait,
    };

    static constexpr std::string_view kYourTurnEffect = "e_youturn.mp3";

    /// Null while no table is up.
    static GameLayer* gameLayer();

    bool init();
    ~GameLayer() override;
    void onEnter() override;
    void onExit() override;

    // The pump

    void notifyNewMessage(int value) override;
    void getCommandArrayObject();
    void nextCmd();
    void busydone();
    void busydoneDelay();
    /// `busydoneDelay` after that many seconds; it leaves the busy flag as it is.
    void prebusydoneDelay(float seconds);
    bool getIsBusy() const { return isBusy_; }

    // Seats

    int getMyPos() const;
    int getMySeat() const { return mySeat_; }
    int getLastSeat() const { return lastSeat_; }
    int sngTransform(int display) const;
    int sngTransformBack(int value) const;
    /// The display position of a server seat.
    int displayOf(int seat) const;

    // The course of the table

    void initGame();
    void getMyPosProcess(int seat);
    void curryPlayingProcess(std::string_view snapshot);
    void dealerProcess();
    void setDealerPosition(int display);
    void moveDealerPosition(int display);
    int getDealerSeat() const { return dealerSeat_; }
    Sprite* getDealerButton() const { return dealerButton_; }
    void notifyPlayersTurnDone();
    void playerFold(int seat);
    void setCAVisible(bool visible);
    void setCaLayerFold(bool folded);
    void sitsLayerProcess();
    void sitsAllNoVisible();
    void leaveProcess();
    void replaceProcess();
    void playEffectYourTurn();
    void openStandButton();
    void openReplaceButton();

    // Observers

    void getBuyInObj(const BuyInParam* choice);
    void getBringInObj(const BringMoneyParam* choice) const;
    void notifyGameSuccess();
    void notifySNGRestartProcess();
    void notifyShowRewardLayer(RewardLayerParam* reward);
    void notifyShowRewardLayerDelay(RewardLayerParam* reward);

    // Flags

    bool getIsTurnBusy() const { return isTurnBusy_; }
    void setIsTurnBusy(bool busy) { isTurnBusy_ = busy; }
    bool getIsFirstInTable() const { return isFirstInTable_; }
    void setIsFirstInTable(bool first) { isFirstInTable_ = first; }
    bool getIsSentSeeTable() const { return isSentSeeTable_; }
    void setIsSentSeeTable(bool sent) { isSentSeeTable_ = sent; }
    bool getIsReplaceRoomFlag() const { return isReplaceRoomFlag_; }
    void setIsReplaceRoomFlag(bool replacing) { isReplaceRoomFlag_ = replacing; }
    bool getHadShowNeedPay() const { return hadShowNeedPay_; }
    void setHadShowNeedPay(bool shown) { hadShowNeedPay_ = shown; }
    bool getWasClickStand() const { return wasClickStand_; }
    void setWasClickStand(bool clicked) { wasClickStand_ = clicked; }
    bool getWasClickSit() const { return wasClickSit_; }
    void setWasClickSit(bool clicked) { wasClickSit_ = clicked; }
    std::string getFinish1ArrayStr() const { return finish1ArrayStr_; }
    void setFinish1ArrayStr(std::string_view cards) { finish1ArrayStr_ = cards; }
    bool getRemovedLoadingView() const { return removedLoadingView_; }
    int getCaStatus() const { return caStatus_; }
    TipsFlags getTipStatus() const { return tipStatus_; }
    void setTipStatus(TipsFlags status) { tipStatus_ = status; }
    bool getHasPendingCurrentPlaying() const { return hasPendingCurrentPlaying_; }
    const std::string& getCurrentPlayingText() const { return currentPlayingText_; }

    // Emoticons and phrases
    EmoticonAnimationPlayer* getEmoticonAnimationPlayer() const { return emoticonPlayer_; }
    GameMessageLayer* getGameMessageLayer() const { return messageLayer_; }

    Label* getBlindsTitle() const { return blindsTitle_; }
    AutoSizeLabel* getBlindsValue() const { return blindsValue_; }
    CardAnalysisLayer* getCaLayer() const { return caLayer_.get(); }
    ItemsLayer* getItemsLayer() const { return itemsLayer_; }

private:
    using Handler = Ending (GameLayer::*)(const KeyValueParam&);
    static Handler handlerFor(SocketKey key);
    Ending handle(const KeyValueParam& message);

    void buildLayers();
    void buildLabels();
    void buildDealerButton();
    void buildPlayers();
    void showDealerHint();
    void observeDialogs();
    void postLoadingStep(std::string_view text, float percent, float seconds);
    /// The own player takes a seat: the seats are placed, or turned, for it.
    void placeSeats(PlayersLayer& players, int ownSeat, int previousBase);
    void enterPlay();
    void scheduleSeatButtons();
    void inGameProcess();
    void finish1Delay();
    void showBlinds(Money blind);
    void showDialog(LobbyDialogType type);
    static bool onRingTable();
    void voice(std::string_view file) const;
    void playSound(std::string_view file) const;
    /// Holds the queue for a layer's work; with no such layer there is nothing to wait for.
    template <class LayerType, class Work>
    Ending holdFor(LayerType* layer, Work work) {
        if (!layer) return Ending::GoOn;
        isBusy_ = true;
        work(*layer);
        return Ending::Hold;
    }

    // Seating and the course of a hand, one handler per key
    Ending waitNextHand(const KeyValueParam& message);
    Ending tableInit(const KeyValueParam& message);
    Ending mySeat(const KeyValueParam& message);
    Ending seatList(const KeyValueParam& message);
    Ending replaceClosed(const KeyValueParam& message);
    Ending seatMedals(const KeyValueParam& message);
    Ending blinds(const KeyValueParam& message);
    Ending dealerSeat(const KeyValueParam& message);
    Ending smallBlind(const KeyValueParam& message);
    Ending bigBlind(const KeyValueParam& message);
    Ending seatChips(const KeyValueParam& message);
    Ending handStart(const KeyValueParam& message);
    Ending myCards(const KeyValueParam& message);
    Ending playerTurn(const KeyValueParam& message);
    Ending callOrCheckReply(const KeyValueParam& message);
    Ending call(const KeyValueParam& message);
    Ending foldReply(const KeyValueParam& message);
    Ending fold(const KeyValueParam& message);
    Ending check(const KeyValueParam& message);
    Ending raiseReply(const KeyValueParam& message);
    Ending raise(const KeyValueParam& message);
    Ending betPlaced(const KeyValueParam& message, std::string_view voiceFile, int status);
    Ending pots(const KeyValueParam& message);
    Ending seatStatuses(const KeyValueParam& message);
    Ending flop(const KeyValueParam& message);
    Ending turnCard(const KeyValueParam& message);
    Ending riverCard(const KeyValueParam& message);
    Ending boardCards(const KeyValueParam& message, std::size_t length, void (PokersLayer::*show)(std::string_view));
    Ending handFinish(const KeyValueParam& message);
    Ending showdown(const KeyValueParam& message);
    Ending winNoShowdown(const KeyValueParam& message);
    Ending bringInRequest(const KeyValueParam& message);
    Ending currentHand(const KeyValueParam& message);
    Ending tableReset(const KeyValueParam& message);
    Ending stopTimer(const KeyValueParam& message);
    Ending standUp(const KeyValueParam& message);
    Ending needMoney(const KeyValueParam& message);
    Ending preShowdown(const KeyValueParam& message);

    // Table events and side features, one handler per key
    Ending seatExp(const KeyValueParam& message);
    Ending seatLevelUp(const KeyValueParam& message);
    Ending chat(const KeyValueParam& message);
    Ending prefixedMood(const KeyValueParam& message);
    Ending mood(const KeyValueParam& message);
    Ending motionPlay(const KeyValueParam& message);
    Ending sitAndGoWaiting(const KeyValueParam& message);
    Ending blindsRise(const KeyValueParam& message);
    Ending sitFailed(const KeyValueParam& message);
    Ending seatLost(const KeyValueParam& message);
    Ending sitAndGoInfo(const KeyValueParam& message);
    Ending cardAnalysisStatus(const KeyValueParam& message);
    Ending cardAnalysisSwitch(const KeyValueParam& message);
    Ending cardAnalysisAsk(const KeyValueParam& message);
    Ending cardAnalysisStrength(const KeyValueParam& message);
    /// Where a server seat is drawn: its display position, moved to its chair at sit-and-go tables.
    int chairOf(int seat) const;
    /// Plays an emoticon over the seat of token 2, named by token 4 less the first `prefix` characters.
    Ending playMood(const KeyValueParam& message, std::size_t prefix);

    bool isBusy_ = true;
    bool isTurnBusy_ = false;
    bool isFirstInTable_ = true;
    bool isSentSeeTable_ = false;
    bool isReplaceRoomFlag_ = false;
    bool hadShowNeedPay_ = false;
    bool wasClickStand_ = false;
    bool wasClickSit_ = false;
    std::string finish1ArrayStr_;
    bool removedLoadingView_ = false;
    int caStatus_ = 0;
    TipsFlags tipStatus_ = TipsFlags::Hide;
    int mySeat_ = -1;
    int lastSeat_ = -1;
    int dealerSeat_ = -1;
    std::string currentPlayingText_;
    bool hasPendingCurrentPlaying_ = false;
    bool idleDialogShown_ = false;

    /// The pump is taking messages; a resume asked for meanwhile only lets it go on.
    bool pumping_ = false;
    bool resumeAsked_ = false;

    TableWiring wiring_{*this};
    Weak<ChairsLayer> chairsLayer_;
    Weak<SpotLightLayer> spotLightLayer_;
    Weak<PlayersLayer> playersLayer_;
    Weak<PokersLayer> pokersLayer_;
    Weak<ChipsLayer> chipsLayer_;
    Weak<SitsLayer> sitsLayer_;
    Weak<CardAnalysisLayer> caLayer_;
    Weak<EmoticonAnimationPlayer> emoticonPlayer_;
    Weak<GameMessageLayer> messageLayer_;
    Weak<ItemsLayer> itemsLayer_;
    Ref<Sprite> dealerButton_;
    Ref<Label> blindsTitle_;
    Ref<AutoSizeLabel> blindsValue_;
    Ref<Label> feeTitle_;
    Ref<AutoSizeLabel> feeValue_;
};

}  // namespace morvo
