#include "core/toolbox/NativeViewPause.h"

#include "core/toolbox/TmPauseDirectorAction.h"

namespace morvo {
namespace {

/// Long enough for the frame under way to reach the screen.
constexpr float kPauseDelay = 0.2f;

}  // namespace

void CodeUtility::addPauseActionByNode(Node* node) {
    if (!node) return;
    bHavePauseByWebView = true;
    node->stopActionByTag(TmPauseDirectorAction::kTag);
    node->runAction(TmPauseDirectorAction::create(kPauseDelay), TmPauseDirectorAction::kTag);
}

void CodeUtility::removePauseActionByNode(Node* node) {
    bHavePauseByWebView = false;
    if (node) node->stopActionByTag(TmPauseDirectorAction::kTag);
    director().resume();
}

}  // namespace morvo
