#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/data/GameDataNotifications.h"
#include "core/data/KeyValueParam.h"
#include "core/data/SocketKey.h"

namespace morvo {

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

    // The message queue

    void addNewQueueElement(SocketKey key, std::string_view value);

    /// Takes the oldest message into `out` (which may be null); false, leaving `out` alone, when there is none.
    bool popQueuedMessage(KeyValueParam* out);

    /// Drops every queued message and resets the nine seats.
    void cleanMessageQueue();

    std::size_t getQueuedMessageCount() const { return queue_.size(); }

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

    // Seating and the table's settings
    void enterTable(const Message& message);
    void readRoomTypeName(const Message& message);
    void initTable(const Message& message);
    void readBlinds(const Message& message);
    void readBringInRequest(const Message& message);
    void closeSitAndGo(const Message& message);
    void waitNextHand(const Message& message);

    // Table events
    void readTips(const Message& message);
    void readAddFriendResult(const Message& message);

    // Casino games
    void readBonusJoinResult(const Message& message);
    void readSlotFreeEvent(const Message& message);
    void readJackpotPool(const Message& message);
    void readSlotSpinResult(const Message& message);
    void readSlotFreeTickets(const Message& message);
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
};

}  // namespace morvo
