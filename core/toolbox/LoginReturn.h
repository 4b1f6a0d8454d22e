#pragma once

namespace morvo::CodeUtility {

/// After a fatal error: drops the connection and takes the player back to the login panel, then shows the text, if
/// one is given, in the platform's message box.
void backToLoginError(const char* text);

}  // namespace morvo::CodeUtility
