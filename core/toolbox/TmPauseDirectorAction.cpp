/*
 * Waits out its duration as an action, then pauses the director unless a notification has called
 * that off or a loading overlay is up.
 */
#include "core/toolbox/TmPauseDirectorAction.h"

#include "core/toolbox/NativeViewPause.h"

namespace morvo {

Ref<TmPauseDirectorAction> TmPauseDirectorAction::create(float duration) {
    return make<TmPauseDirectorAction>(duration);
}

TmPauseDirectorAction::TmPauseDirectorAction(float duration) : Action(duration) {
    observer_.observe(NotifyStopAllPauseQuillonAction, [this] { notifyStopAllPauseQuillonAction(); });
}

void TmPauseDirectorAction::update(float progress) {
    // The overlays are counted only at the end, so one that opens during the wait still prevents
    // the pause.
    if (progress >= 1 && pauseOnEnd_ && CodeUtility::loadingOverlaysUp == 0) director().pause();
}

}  // namespace morvo
