#pragma once

#include "core/Prelude.h"

namespace morvo {

/// What the tip button shows.
enum class GameTipsType { Hide = 0, TipDealer = 1, ShareWin = 2, HideAfterSplit = 3 };

/// The payload of "NotifyUpdateGameTips".
class GameTipsParam : public Object {
public:
    static Ref<GameTipsParam> create(GameTipsType type);

    GameTipsType getTipsType() const { return tipsType_; }
    void setTipsType(GameTipsType type) { tipsType_ = type; }

private:
    GameTipsType tipsType_ = GameTipsType::Hide;
};

/// Switches the tip button.
inline constexpr Notification<GameTipsParam> UpdateGameTips{"NotifyUpdateGameTips"};

}  // namespace morvo
