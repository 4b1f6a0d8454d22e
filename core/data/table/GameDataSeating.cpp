/*
 * Takes the table's settings from blank-separated tokens, and its room name from JSON, then queues
 * most messages so that the screen plays them in order. Entering comes first: it sets the game
 * type that the table's initialization later checks to open a sit-and-go. A message with too few
 * tokens is neither stored nor queued.
 */
#include "core/bridge/DataProcess.h"
#include "core/data/table/GameData.h"
#include "core/data/table/GameDataReading.h"
#include "core/toolbox/text/TextCoding.h"

// Entering a table, and the settings that the table's messages carry.

namespace morvo {

using namespace gamedata;

void GameData::enterTable(const Message& message) {
    if (message.tokens.size() < 2) return;
    roundTime_ = static_cast<float>(tokenInt(message.tokens[0]));
    sitAndGoOpen_ = false;
    gameType_ = tokenInt(message.tokens[1]);
    // Types above 4 fall back to the basic table: "20 7" gives a round time of 20 and type 0.
    if (gameType_ > kSitAndGo) gameType_ = kBasicTable;
    // Old messages, seats and achievements go before the table scene is announced, so it starts
    // without the last table's leftovers.
    cleanMessageQueue();
    removeAllAchieveMsg();
    post(ToGame);
}

void GameData::readRoomTypeName(const Message& message) {
    const std::optional<Json::Value> room = parseObject(message.value);
    if (!room) return;
    roomTypeName_ = CodeUtility::getURLDecodedString(textMember(*room, "room_type_name"));
}

void GameData::initTable(const Message& message) {
    defaultBringIn_ = 0;
    // While this is set, seats that empty keep their records.
    if (gameType_ == kSitAndGo) sitAndGoOpen_ = true;
    queueForTable(message);
}

void GameData::readBlinds(const Message& message) {
    // Blind, a figure that nobody reads, and the bring-in limits.
    if (message.tokens.size() < 4) return;
    // "100 0 2000 20000" gives a blind of 100 and bring-in limits of 2000 and 20000.
    blind_ = tokenMoney(message.tokens[0]);
    minBringIn_ = tokenMoney(message.tokens[2]);
    maxBringIn_ = tokenMoney(message.tokens[3]);
    queueForTable(message);
}

void GameData::readBringInRequest(const Message& message) {
    if (message.tokens.size() < 3) return;
    defaultBringIn_ = tokenMoney(message.tokens[1]);
    bringInTime_ = tokenSeconds(message.tokens[2]);
    queueForTable(message);
}

void GameData::closeSitAndGo(const Message& message) {
    sitAndGoOpen_ = false;
    queueForTable(message);
}

void GameData::waitNextHand(const Message& message) {
    // Sent on arrival, not when the screen reaches the queued message.
    DataProcess::sendString("!EXTRA");
    queueForTable(message);
}

}  // namespace morvo
