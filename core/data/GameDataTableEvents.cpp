/*
 * Turns two table messages into notifications, leaving GameData's own fields untouched. A tip is
 * posted as received, while a friend request's JSON answer becomes the new friend's account or a
 * failure text.
 */
#include "core/data/GameData.h"
#include "core/data/GameDataReading.h"
#include "core/toolbox/StringTables.h"

// What happens around the hands: tips, friendships, gifts, achievements and the player's items.

namespace morvo {

using namespace gamedata;

void GameData::readTips(const Message& message) {
    if (!message.value.empty()) post(SendTips, message.value);
}

void GameData::readAddFriendResult(const Message& message) {
    const std::optional<Json::Value> answer = CodeUtility::parseJson(message.value);
    if (!answer) return;
    const Json::Value& result = CodeUtility::jsonMember(*answer, "res");
    if (!result.isObject()) return;
    // Success without an account posts nothing, not even the failure text.
    if (intMember(result, "success") == 1) {
        const std::string friendAccount = textMember(result, "target_userid");
        if (!friendAccount.empty()) post(AddFriendSuccess, friendAccount);
        return;
    }
    const std::string reason = textMember(result, "msg");
    // A refusal always shows something: an empty msg is replaced by the localized default.
    post(GameSimpleAlert, reason.empty() ? localized("加好友失敗，請稍候再試", Table::Common) : reason);
}

}  // namespace morvo
