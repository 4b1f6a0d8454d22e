#pragma once

#include <string_view>

namespace morvo::CodeUtility {

/// Creates the folder for this app's user alone, as the writable folder above it is; true when it exists afterwards.
bool createDirectory(const char* path);

/// Unpacks a zip archive below the writable folder. False when the archive is unreadable or an entry fails; what
/// was written before stays.
bool unzipByFileName(const char* archive);

/// Unpacks a zip archive into the folder that holds it.
bool unzipToSameDirByFileName(const char* archive);

/// Whether an archive's entry name stays inside the folder it is unpacked into: every part between its "/" is a
/// safe name, so it is neither absolute nor climbs out by "..".
bool isSafeEntryName(std::string_view name);

}  // namespace morvo::CodeUtility
