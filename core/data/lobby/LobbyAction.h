#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <json/value.h>

#include "core/Prelude.h"
#include "core/data/SocketKey.h"
#include "core/data/lobby/LobbyActionListParam.h"
#include "core/data/lobby/LobbyStepUpParam.h"

namespace morvo {

inline constexpr Notification<> ActionListDone{"NotifyActionListDone"};
/// The step-up ladder should pop up in the lobby.
inline constexpr Notification<> ShowStepUp{"NotifyShowStepUp"};

/// The lobby's current activities, and the step-up reward for playing on consecutive days.
class LobbyAction {
public:
    LobbyAction();

    void processKeyValue(SocketKey key, std::string_view value);

    /// The activities in the server's order, then, after a list that came as an object, the closing entry.
    const std::vector<Ref<LobbyActionListParam>>& getListArray() const { return listArray_; }
    /// Never null.
    LobbyStepUpParam* getStepUpParam() const { return stepUpParam_; }

private:
    void onActionList(const Json::Value& value);
    void onStepUp(const Json::Value& value);

    std::vector<Ref<LobbyActionListParam>> listArray_;
    Ref<LobbyStepUpParam> stepUpParam_;
    /// The "show" of the last activity list; the ladder pops up only when it names the lobby's own activity.
    std::string showTag_;
};

}  // namespace morvo
