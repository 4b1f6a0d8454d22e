/*
 * Routes each incoming message by its key. `processKeyValue` offers it to the replay queue first,
 * and only a message that the queue does not take goes on to the method that `ruleFor` looks up.
 * Some of these methods merely append the message to `queue_` and tell the target, which collects
 * it with `popQueuedMessage`; others read the message themselves. The replay queue gets
 * `processKeyValue` as its callback, so a message it hands back takes the same road.
 */
#include "core/data/table/GameData.h"

#include "core/bridge/NativeInterface.h"
#include "core/data/TargetNotifier.h"
#include "core/data/table/GameAchieveParam.h"
#include "core/data/table/GameDataReading.h"
#include "core/data/table/PlayerData.h"
#include "core/data/table/SuperMotionParam.h"
#include "core/toolbox/TmDataQueue.h"
#include "core/toolbox/text/StringTables.h"
#include "core/toolbox/text/TextTools.h"

namespace morvo {
namespace {

// Sizes the table in `ruleFor` and bounds its lookup. The table is filled without a bounds check,
// so a rule for a key beyond this one needs a new last key here first.
constexpr int kLastKey = static_cast<int>(SocketKey::ScratchResult);

/// The reminder that the own turn has come while the app is away; a newer one replaces it.
constexpr std::string_view kTurnReminderId = "30019";
constexpr std::string_view kTurnReminderSound = "Music/Effect/e_youturn.mp3";

constexpr int number(SocketKey key) {
    return static_cast<int>(key);
}

}  // namespace

// The callback captures a bare `this`, so the object must stay at its address for as long as the
// replay queue may call it.
GameData::GameData()
    : replayQueue_(
          TmDataQueue::create([this](SocketKey key, std::string_view value) { processKeyValue(key, value); })) {
    for (Ref<PlayerData>& seat : seats_) seat = PlayerData::create();
}

GameData::~GameData() = default;

void GameData::processKeyValue(SocketKey key, std::string_view value) {
    // True ends the handling here: no rule runs now, and only the turn reminder may still come of
    // the message.
    if (replayQueue_->queueSocketKeyAddValue(key, value)) {
        whileInBackground(key, value);
        return;
    }
    const Rule rule = ruleFor(key);
    // A key without a rule is dropped before its value is split into tokens.
    if (!rule) return;
    (this->*rule)(Message{key, value, CodeUtility::splitString(value, ' ')});
}

void GameData::addNewQueueElement(SocketKey key, std::string_view value) {
    // The view is copied into a string, because the message can wait in the queue longer than the
    // caller's buffer lives.
    queue_.push_back({key, std::string(value)});
}

// False means that the queue was empty, and `out` is then left as it was. With a null `out` the
// oldest message is dropped and the result is still true.
bool GameData::popQueuedMessage(KeyValueParam* out) {
    if (queue_.empty()) return false;
    if (out) *out = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

void GameData::cleanMessageQueue() {
    queue_.clear();
    resetSeats();
}

// Passes the key's own number on to the target, where `queueForCasino` passes 0.
void GameData::queueForTable(const Message& message) {
    queue(message, number(message.key));
}

void GameData::queueForCasino(const Message& message) {
    queue(message, 0);
}

// The message is stored before the target is told, so that a pump that pops inside the call finds
// it. Without a target the message simply waits in `queue_`.
void GameData::queue(const Message& message, int told) {
    addNewQueueElement(message.key, message.value);
    // The target's pump may take the message at once, before this returns.
    if (target_) target_->notifyNewMessage(told);
}

void GameData::whileInBackground(SocketKey key, std::string_view value) {
    if (key != SocketKey::TablePlayerTurn) return;
    // Seat, and whether the turn is the own player's.
    const std::vector<std::string> tokens = CodeUtility::splitString(value, ' ');
    // The size is tested before the second token is read. A value of "3 1" brings the reminder,
    // while "3 0" or a lone "3" brings none.
    if (tokens.size() < 2 || gamedata::tokenInt(tokens[1]) != 1) return;
    NativeInterface::addLocalPushNotify(0, localized("遊戲進行中,現在輪到你下注囉!", Table::Game), kTurnReminderId,
                                        std::nullopt, std::nullopt, kTurnReminderSound);
}

GameData::Rule GameData::ruleFor(SocketKey key) {
    using enum SocketKey;
    // Built once, on the first call, and then shared by all instances. The braces start every
    // entry as null, so a key that is not named below has no rule.
    static const auto rules = [] {
        std::array<Rule, kLastKey + 1> table{};
        const auto set = [&table](SocketKey first, SocketKey last, Rule rule) {
            // Both ends are included and the enum's numeric order decides what lies between, so a
            // key inserted into such a range takes on its rule. Where two entries cover one key,
            // the later entry wins.
            for (int key = number(first); key <= number(last); ++key) table[static_cast<std::size_t>(key)] = rule;
        };
        const auto setOne = [&set](SocketKey one, Rule rule) { set(one, one, rule); };

        // Messages that the table's pump plays without anything to keep here.
        setOne(TableMySeat, &GameData::queueForTable);
        setOne(Key082, &GameData::queueForTable);
        set(TableDealerSeat, TableBigBlind, &GameData::queueForTable);
        set(TableHandStart, TableWinNoShowdown, &GameData::queueForTable);
        set(TableCurrentHand, TablePreShowdown, &GameData::queueForTable);
        set(TableSeatExp, TableSeatLevelUp, &GameData::queueForTable);
        set(TableChat, TableCampMood, &GameData::queueForTable);
        setOne(TableMotionPlay, &GameData::queueForTable);
        setOne(TableStoreMood, &GameData::queueForTable);
        set(TableSitAndGoWaiting, TableBlindsRise, &GameData::queueForTable);
        setOne(Key133, &GameData::queueForTable);
        setOne(TableSitAndGoInfo, &GameData::queueForTable);
        set(TableCardAnalysisStatus, TableCardAnalysisStrength, &GameData::queueForTable);

        // The keys from here on have methods of their own instead of going straight to
        // `queueForTable`.
        setOne(TableGiftItem, &GameData::readGiftItem);
        setOne(TableGiftPackage, &GameData::readGiftPackage);
        setOne(TableWaitNextHand, &GameData::waitNextHand);
        setOne(TableEnter, &GameData::enterTable);
        setOne(TableRoomTypeName, &GameData::readRoomTypeName);
        setOne(TableInit, &GameData::initTable);
        setOne(TableSeats, &GameData::readSeats);
        setOne(TableSeatMedals, &GameData::readSeatMedals);
        setOne(TableBlinds, &GameData::readBlinds);
        setOne(TableSeatChips, &GameData::readSeatChips);
        setOne(TableBringInRequest, &GameData::readBringInRequest);
        setOne(TableAchieveReached, &GameData::readAchieveReached);
        setOne(TableMotionList, &GameData::readMotionList);
        setOne(TableStoreMoodList, &GameData::readStoreMoodList);
        setOne(TableMotionCount, &GameData::readMotionCount);
        setOne(TableRaceRank, &GameData::readRaceRank);
        set(TableSitFailed1, TableSitFailed3, &GameData::readSitFailed);
        setOne(TableCampMoodList, &GameData::readCampMoodList);
        setOne(TablePlayerProfile, &GameData::readPlayerProfile);
        setOne(TableEventItem, &GameData::readEventItems);
        setOne(TableMaintenance, &GameData::readMaintenance);
        setOne(TableReward, &GameData::readReward);
        setOne(TableTips, &GameData::readTips);
        setOne(TableAddFriendResult, &GameData::readAddFriendResult);
        setOne(Key143, &GameData::closeSitAndGo);

        // The bonus table's and blackjack's pumps are told 0.
        setOne(BonusPlayers, &GameData::queueForCasino);
        setOne(Key153, &GameData::queueForCasino);
        set(BonusAnteOpen, BonusBringInResult, &GameData::queueForCasino);
        set(BlackJackTurn, BlackJackResult, &GameData::queueForCasino);

        setOne(BonusJoinResult, &GameData::readBonusJoinResult);
        // The bonus table's mood lists share their readers with the ordinary table's, so a change
        // to either reader affects both.
        setOne(BonusCampMoodList, &GameData::readCampMoodList);
        setOne(BonusStoreMoodList, &GameData::readStoreMoodList);
        setOne(SlotFreeEvent, &GameData::readSlotFreeEvent);
        setOne(SlotJackpotPool, &GameData::readJackpotPool);
        setOne(SlotWinner, &GameData::readSlotWinner);
        setOne(SlotSpinResult, &GameData::readSlotSpinResult);
        setOne(SlotFreeTickets, &GameData::readSlotFreeTickets);
        setOne(SlotBetOff, &GameData::readSlotBetOff);
        setOne(SlotTMoney, &GameData::readSlotTMoney);
        setOne(BlackJackTMoney, &GameData::readBlackJackTMoney);
        setOne(BlackJackRewardBack, &GameData::readBlackJackRewardBack);
        setOne(ScratchCountdown, &GameData::readScratchCountdown);
        setOne(ScratchReady, &GameData::announceScratchReady);
        setOne(ScratchError, &GameData::showScratchError);
        setOne(ScratchResult, &GameData::readScratchResult);
        return table;
    }();
    const int index = number(key);
    // The range is checked before the cast and the indexing: a negative number or one above
    // `kLastKey` gives null, which `processKeyValue` takes as nothing to do.
    return index >= 0 && index <= kLastKey ? rules[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace morvo
