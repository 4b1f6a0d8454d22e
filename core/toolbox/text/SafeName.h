#pragma once

#include <string_view>

// Names from the server or another player become parts of file paths and download targets.

namespace morvo {

/// Whether a name from outside may stand as one part of a path: it is not empty, not "." and holds no "/", "\", ".."
/// or control character, so it cannot leave the folder that it is put in nor name that folder itself. A name that
/// fails is neither downloaded nor opened; its picture counts as missing.
bool isSafePathName(std::string_view name);

/// Whether an address from outside may be handed to the host's downloads: an "http" or "https" address with a host,
/// no blank or control character and no "." or ".." step in its path, even escaped, so that a host that serves
/// addresses from its own files cannot be led out of them.
bool isSafeDownloadAddress(std::string_view address);

}  // namespace morvo
