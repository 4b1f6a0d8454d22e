#pragma once

#include "core/Prelude.h"

// A native view (a web page, a picker, a purchase page) covers the game: the engine pauses under it, once the screen
// has drawn its last frame, and resumes when it goes.

namespace morvo::CodeUtility {

/// The engine is held paused because a native view covers it.
inline bool bHavePauseByWebView = false;

/// The loading overlays on the screen. The player waits them out, and their time-outs and fades need the engine, so
/// while any is up a native view leaves the engine running.
inline int loadingOverlaysUp = 0;

/// Pauses the director a moment from now, by an action on the node; nothing for a null node.
void addPauseActionByNode(Node* node);

/// Calls off a pending pause on the node, if one is given, and resumes the director.
void removePauseActionByNode(Node* node);

inline bool havePauseByWebView() {
    return bHavePauseByWebView;
}

}  // namespace morvo::CodeUtility
