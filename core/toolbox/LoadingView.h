#pragma once

// The loading overlay of the running scene: at most one, which the game's screens put up, relabel and take down.

namespace morvo::CodeUtility {

/// The login's big overlay, with the avatar where the login panel shows it.
void addBigLoadingView(bool timeOut, bool fadeIn);

/// The small overlay with a line of text; an overlay that is already up only takes the text.
void addLoadingViewByString(const char* text, bool timeOut);
void addLoadingView(bool timeOut);

/// An overlay that shows nothing and takes no input, only to give up after the time-out.
void addEmptyLoadingView(bool timeOut);

void removeLoadingView();

}  // namespace morvo::CodeUtility
