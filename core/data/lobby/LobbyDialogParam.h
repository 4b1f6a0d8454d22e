#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/data/lobby/LobbyDialogType.h"

namespace morvo {

/// What the game-wide message box shows: its kind and one text, such as the amount that is missing.
class LobbyDialogParam : public Object {
public:
    /// A null text leaves the text empty.
    static Ref<LobbyDialogParam> create(LobbyDialogType type, const char* text);

    LobbyDialogType getDialogType() const { return dialogType_; }
    void setDialogType(LobbyDialogType type) { dialogType_ = type; }
    const std::string& getDialogString() const { return dialogString_; }
    void setDialogString(std::string_view text) { dialogString_ = text; }

private:
    LobbyDialogType dialogType_ = LobbyDialogType::LevelTooLow;
    std::string dialogString_;
};

/// Asks the running scene to open the game-wide message box.
inline constexpr Notification<LobbyDialogParam> ShowLobbyDialog{"NotifyShowLobbyDialog"};

}  // namespace morvo
