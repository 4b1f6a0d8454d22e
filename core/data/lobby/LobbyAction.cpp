#include "core/data/lobby/LobbyAction.h"

#include "core/data/lobby/LobbyInfoReading.h"
#include "core/toolbox/text/JsonValues.h"
#include "core/toolbox/text/StringTables.h"

namespace morvo {
namespace {

using namespace CodeUtility;

/// The member of an activity list that names the lobby's own activity rather than one to list.
constexpr std::string_view kLobbyActivity = "lobby_action";

constexpr int kActivityPicture = 1;
constexpr int kShowLadder = 1;

}  // namespace

LobbyAction::LobbyAction() : stepUpParam_(LobbyStepUpParam::create()) {}

void LobbyAction::processKeyValue(SocketKey key, std::string_view value) {
    if (key != SocketKey::LobbyActionList && key != SocketKey::LobbyStepUp) return;
    if (lobby::isBlackAccount()) return;
    const std::optional<Json::Value> json = CodeUtility::parseJson(value);
    if (!json) return;
    if (key == SocketKey::LobbyActionList) {
        onActionList(*json);
    } else {
        onStepUp(*json);
    }
}

void LobbyAction::onActionList(const Json::Value& value) {
    // Only a list or an object with entries names actions.
    if (value.empty() || !(value.isArray() || value.isObject())) return;
    listArray_.clear();
    showTag_ = getStringValueByJsonValue(jsonMember(value, "show"));

    if (value.isObject()) {
        // Member names come in ascending byte order, which is the order the page lists them in.
        for (const std::string& name : value.getMemberNames()) {
            const Json::Value& activity = value[name];
            if (name == kLobbyActivity || !activity.isObject()) continue;
            Ref<LobbyActionListParam> entry = LobbyActionListParam::create();
            entry->setNameString(getStringValueByJsonValue(jsonMember(activity, "name")));
            entry->setStatus(getIntValueByJsonValue(jsonMember(activity, "status")));
            entry->setPicNumber(kActivityPicture);
            // Each activity carries the ladder's state; the last one with a ladder decides it.
            onStepUp(jsonMember(activity, "result"));
            listArray_.push_back(entry);
        }
        Ref<LobbyActionListParam> closing = LobbyActionListParam::create();
        closing->setNameString(localized("敬請期待", Table::LobbyActions));
        listArray_.push_back(closing);
    }
    post(ActionListDone);
}

void LobbyAction::onStepUp(const Json::Value& value) {
    if (!value.isArray()) return;
    Ref<LobbyStepUpParam> stepUp = LobbyStepUpParam::create();
    stepUp->setShowActive(getIntValueByJsonValue(jsonElement(value, 0)));
    stepUp->setContiDays(getIntValueByJsonValue(jsonElement(value, 1)));
    stepUp->setWinMoney(getLongIntValueByJsonValue(jsonElement(value, 2)));
    stepUp->setStartTime(getStringValueByJsonValue(jsonElement(value, 3)));
    stepUp->setEndTime(getStringValueByJsonValue(jsonElement(value, 4)));
    stepUp->setShowIcon(getIntValueByJsonValue(jsonElement(value, 5)));
    stepUpParam_ = stepUp;
    if (stepUp->getShowActive() == kShowLadder && showTag_ == kLobbyActivity) post(ShowStepUp);
}

}  // namespace morvo
