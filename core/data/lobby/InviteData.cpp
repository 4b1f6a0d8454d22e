/*
 * Decodes two server answers about invitations: the player's own code with its counts, and the
 * verdict on a friend's code. processKeyValue filters by key and account and parses the JSON once,
 * then hands it to one of two handlers. The first stores its fields before it posts, so that
 * listeners can read them; the second stores nothing and carries its verdict in the notification.
 */
#include "core/data/lobby/InviteData.h"

#include "core/data/lobby/LobbyInfoReading.h"
#include "core/toolbox/text/JsonValues.h"

namespace morvo {
namespace {

using namespace CodeUtility;

/// A shorter answer means the player has no invitation to offer.
constexpr Json::ArrayIndex kInvitationElements = 4;

/// The server's code for "no code".
constexpr std::string_view kNoCode = "0";

constexpr int kAccepted = 1;

}  // namespace

void InviteData::processKeyValue(SocketKey key, std::string_view value) {
    if (key != SocketKey::InviteMe && key != SocketKey::InviteEnterResult) return;
    if (lobby::isBlackAccount()) return;
    const std::optional<Json::Value> json = parseJson(value);
    if (!json) return;
    if (key == SocketKey::InviteMe) {
        onInviteMe(*json);
    } else {
        onEnterResult(*json);
    }
}

void InviteData::onInviteMe(const Json::Value& value) {
    if (!lobby::hasElements(value, kInvitationElements)) {
        needShowInvit_ = false;
        return;
    }
    inviteCode_ = getStringValueByJsonValue(jsonElement(value, 0));
    inviteMessage_ = getStringValueByJsonValue(jsonElement(value, 1));
    needShowEnterTap_ = getIntValueByJsonValue(jsonElement(value, 2)) == 1;
    invitedPeople_ = getIntValueByJsonValue(jsonElement(value, 3));
    canInvitedCount_ = getIntValueByJsonValue(jsonElement(value, 4));
    getMoney_ = getIntValueByJsonValue(jsonElement(value, 5));
    // The fields above are already replaced at this point, so a code of "0" still updates the
    // counts but posts nothing.
    if (inviteCode_.empty() || inviteCode_ == kNoCode) return;
    needShowInvit_ = true;
    post(InviteMeDone);
}

void InviteData::onEnterResult(const Json::Value& value) {
    const bool accepted = getIntValueByJsonValue(jsonElement(value, 0)) == kAccepted;
    post(InviteEnterDone, accepted ? 1 : 0);
}

}  // namespace morvo
