#pragma once

#include <string_view>

// Names from the server or another player become parts of file paths and download targets.

namespace morvo {

/// Whether a name from outside may stand as one part of a path: it is not empty, not "." and holds no "/", "\", ".."
/// or control character, so it cannot leave the folder that it is put in nor name that folder itself. A name that
/// fails is neither downloaded nor opened; its picture counts as missing.
bool isSafePathName(std::string_view name);

}  // namespace morvo
