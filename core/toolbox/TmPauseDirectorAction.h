#pragma once

#include "core/Prelude.h"

namespace morvo {

/// Calls off every pause that waits to fall under a native view, because the game runs on under its own overlay.
inline constexpr Notification<> NotifyStopAllPauseQuillonAction{"NotifyStopAllPauseQuillonAction"};

/// Pauses the director when it ends, so that the screen has drawn its last frame before a native view covers it.
class TmPauseDirectorAction : public Action {
public:
    /// The tag by which a pending pause is stopped; nodes run the action under it.
    static constexpr int kTag = 55612;

    static Ref<TmPauseDirectorAction> create(float duration);

    explicit TmPauseDirectorAction(float duration);

    void update(float progress) override;

    bool pausesOnEnd() const { return pauseOnEnd_; }

private:
    void notifyStopAllPauseQuillonAction() { pauseOnEnd_ = false; }

    bool pauseOnEnd_ = true;
    Observer observer_;
};

}  // namespace morvo
