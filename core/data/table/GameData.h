#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <json/value.h>

#include "core/Prelude.h"
#include "core/data/SocketKey.h"
#include "core/data/table/GameDataNotifications.h"
#include "core/data/table/KeyValueParam.h"

namespace morvo {

class EmoticonParam;
class GameAchieveParam;
class PlayerData;
class ProfileParam;
class SuperMotionParam;
class TargetNotifier;
class TmDataQueue;

/// The data class of the poker table and the casino games: the table's settings, the nine seats, the lists that the
/// table's pop-ups consume, the casino and scratch-card figures, and the one queue through which table, bonus-table
/// and blackjack messages reach the screen that plays them one at a time.
class GameData {
public:
    /// The server's seats are numbered from 0 to this, less one.
    static constexpr int kSeatCount = 9;

    /// Game types.
    static constexpr int kBasicTable = 0;
    static constexpr int kVipTable = 1;
    static constexpr int kSitAndGo = 4;

    GameData();
    ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    /// The one entry for incoming messages. While the app is in the background a message is kept for the replay and
    /// comes back through here when the app returns.
    void processKeyValue(SocketKey key, std::string_view value);

    /// The screen told of each queued message; null clears it.
    void setTarget(TargetNotifier* target) { target_ = target; }
    TargetNotifier* getTarget() const { return target_; }

    // The message queue

    void addNewQueueElement(SocketKey key, std::string_view value);

    /// Takes the oldest message into `out` (which may be null); false, leaving `out` alone, when there is none.
    bool popQueuedMessage(KeyValueParam* out);

    /// Drops every queued message and resets the nine seats.
    void cleanMessageQueue();

    std::size_t getQueuedMessageCount() const { return queue_.size(); }

    // Seats and lists

    /// The record of a server seat from 0 to 8; null for any other number.
    PlayerData* getPlayerDataByPos(int seat) const;

    /// An achievement reached at the table and not yet shown; null past the end of the list.
    GameAchieveParam* getAchieveMsgByIndex(std::size_t index) const;
    void removeAchieveMsgByIndex(std::size_t index);
    void removeAllAchieveMsg();

    /// Achievements reached at the table, waiting to be shown as toasts.
    std::vector<Ref<GameAchieveParam>> achievesReached;
    /// The interactive items that the player may throw, in the server's order.
    std::vector<Ref<SuperMotionParam>> ownedMotions;

    // The table

    const std::string& getGameRoomTypeName() const { return roomTypeName_; }
    int getGameType() const { return gameType_; }
    float getGameRoundTime() const { return roundTime_; }
    float getGameBringInTime() const { return bringInTime_; }
    Money getMinBringIn() const { return minBringIn_; }
    Money getMaxBringIn() const { return maxBringIn_; }
    Money getDefaultBringIn() const { return defaultBringIn_; }
    Money getGameBlind() const { return blind_; }
    void setGameBlind(Money blind) { blind_ = blind; }
    bool getHaveMe() const { return haveMe_; }
    bool getIsSNGopen() const { return sitAndGoOpen_; }
    Money getAutoBringInMoney() const { return autoBringIn_; }
    void setAutoBringInMoney(Money amount) { autoBringIn_ = amount; }
    bool getFirstUpdateSeat() const { return firstSeatUpdate_; }
    void setFirstUpdateSeat(bool first) { firstSeatUpdate_ = first; }
    int getGetRaceRank() const { return raceRank_; }
    void setGetRaceRank(int rank) { raceRank_ = rank; }

    // The slot machines

    int getFreePlay_1() const { return freePlays_; }
    void setFreePlay_1(int plays) { freePlays_ = plays; }
    int getSlotPromote() const { return slotPromotion_; }
    void setSlotPromote(int promotion) { slotPromotion_ = promotion; }
    const std::string& getSlotStop1() const { return slotStops_[0]; }
    void setSlotStop1(std::string_view stop) { slotStops_[0] = stop; }
    const std::string& getSlotStop2() const { return slotStops_[1]; }
    void setSlotStop2(std::string_view stop) { slotStops_[1] = stop; }
    const std::string& getSlotStop3() const { return slotStops_[2]; }
    void setSlotStop3(std::string_view stop) { slotStops_[2] = stop; }
    Money getSlotWinMoney() const { return slotWin_; }
    void setSlotWinMoney(Money amount) { slotWin_ = amount; }
    int getSlotResultType() const { return slotResultType_; }
    void setSlotResultType(int type) { slotResultType_ = type; }
    float getGoldenTime() const { return goldenTime_; }
    void setGoldenTime(float time) { goldenTime_ = time; }

    // The scratch card

    Money getScratchWinMoney() const { return scratchWin_; }
    void setScratchWinMoney(Money amount) { scratchWin_ = amount; }
    Money getScratchFakeMoney1() const { return scratchDecoys_[0]; }
    void setScratchFakeMoney1(Money amount) { scratchDecoys_[0] = amount; }
    Money getScratchFakeMoney2() const { return scratchDecoys_[1]; }
    void setScratchFakeMoney2(Money amount) { scratchDecoys_[1] = amount; }
    Money getScratchFakeMoney3() const { return scratchDecoys_[2]; }
    void setScratchFakeMoney3(Money amount) { scratchDecoys_[2] = amount; }
    /// Seconds until the next card; -1 when none comes.
    int getScratchWaitSec() const { return scratchWait_; }
    void setScratchWaitSec(int seconds) { scratchWait_ = seconds; }

    // The screens

    bool getWillShowBJInfo() const { return showBlackJackRules_; }
    void setWillShowBJInfo(bool show) { showBlackJackRules_ = show; }
    bool getIsInGameScene() const { return inGameScene_; }
    void setIsInGameScene(bool running) { inGameScene_ = running; }

    TmDataQueue& getReplayQueue() { return *replayQueue_; }

    // How a seat record is filled, at every table

    /// The identity, accessory and medal of a seat list's entry.
    static void readDecorations(PlayerData& seat, const Json::Value& entry);
    /// The own seat takes the own profile's figures.
    static void takeOwnProfile(PlayerData& seat);

private:
    /// A message as every rule sees it: the value split at every blank, so that there is always one token at least.
    struct Message {
        SocketKey key;
        std::string_view value;
        std::vector<std::string> tokens;
    };
    using Rule = void (GameData::*)(const Message&);

    static Rule ruleFor(SocketKey key);

    /// The two forms of queuing: the table's pump is told the key, the casino screens' pumps are told 0.
    void queueForTable(const Message& message);
    void queueForCasino(const Message& message);
    void queue(const Message& message, int told);

    void whileInBackground(SocketKey key, std::string_view value);

    /// Gifts that a player wears, and packages that he only receives.
    enum class GiftKind { Item, Package };
    /// Emoticons of the store carry how to get them and when they expire; those of a camp do not.
    enum class EmoticonList { Store, Camp };

    // Seating and the table's settings
    void enterTable(const Message& message);
    void readRoomTypeName(const Message& message);
    void initTable(const Message& message);
    void readBlinds(const Message& message);
    void readBringInRequest(const Message& message);
    void closeSitAndGo(const Message& message);
    void waitNextHand(const Message& message);

    // The own profile, which some of the table's messages change
    static ProfileParam& ownProfile();
    static std::string ownAccount();

    // The seats
    void resetSeats();
    void readSeats(const Message& message);
    void readSeat(PlayerData& seat, const Json::Value& entry, const std::string& own) const;
    void readSeatMedals(const Message& message);
    void readSeatChips(const Message& message);
    void readPlayerProfile(const Message& message);

    // Table events
    void readGiftItem(const Message& message);
    void readGiftPackage(const Message& message);
    void readGift(const Message& message, GiftKind kind);
    void wearOwnAccessory(const std::string& icon);
    void readEventItems(const Message& message);
    void readAchieveReached(const Message& message);
    void readRaceRank(const Message& message);
    void readSitFailed(const Message& message);
    void readMaintenance(const Message& message);
    void readReward(const Message& message);
    void readTips(const Message& message);
    void readAddFriendResult(const Message& message);

    // What the player owns
    void readMotionList(const Message& message);
    void readMotionCount(const Message& message);
    void readStoreMoodList(const Message& message);
    void readCampMoodList(const Message& message);
    static bool readEmoticons(std::string_view value, std::vector<Ref<EmoticonParam>>& list, EmoticonList kind);

    // Casino games
    void readBonusJoinResult(const Message& message);
    void readSlotFreeEvent(const Message& message);
    void readJackpotPool(const Message& message);
    void readSlotSpinResult(const Message& message);
    void readSlotFreeTickets(const Message& message);
    void readSlotWinner(const Message& message);
    void readSlotBetOff(const Message& message);
    void readSlotTMoney(const Message& message);
    void readBlackJackTMoney(const Message& message);
    void readBlackJackRewardBack(const Message& message);
    void readScratchCountdown(const Message& message);
    void announceScratchReady(const Message& message);
    void showScratchError(const Message& message);
    void readScratchResult(const Message& message);

    std::string roomTypeName_;
    int gameType_ = kBasicTable;
    float roundTime_ = 0;
    float bringInTime_ = 0;
    Money minBringIn_ = 0;
    Money maxBringIn_ = 0;
    Money defaultBringIn_ = 0;
    Money blind_ = 0;
    bool haveMe_ = false;
    bool sitAndGoOpen_ = false;
    Money autoBringIn_ = 0;
    bool firstSeatUpdate_ = true;
    int raceRank_ = 0;

    int freePlays_ = 0;
    int slotPromotion_ = 0;
    std::array<std::string, 3> slotStops_;
    Money slotWin_ = 0;
    int slotResultType_ = 0;
    float goldenTime_ = 0;

    Money scratchWin_ = 0;
    std::array<Money, 3> scratchDecoys_{};
    int scratchWait_ = 0;

    bool showBlackJackRules_ = true;
    bool inGameScene_ = false;

    Ref<TmDataQueue> replayQueue_;
    TargetNotifier* target_ = nullptr;
    std::deque<KeyValueParam> queue_;
    /// Made with this object and only ever reset, since the views keep them.
    std::array<Ref<PlayerData>, kSeatCount> seats_;
};

}  // namespace morvo
