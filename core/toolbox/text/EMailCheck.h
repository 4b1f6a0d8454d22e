#pragma once

#include <string>

namespace morvo::CodeUtility {

/// Whether the text holds an e-mail address anywhere in it; the forms say more about the rest themselves.
bool checkEMailIsVaild(const std::string& text);

}  // namespace morvo::CodeUtility
