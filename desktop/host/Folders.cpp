/*
 * Locates the package folder and creates the folders the program writes to. Expected failures are
 * logged or answered with a fallback or an empty path, so callers must test for empty before they
 * use a result.
 */
#include "desktop/host/Folders.h"

#include <cstdlib>
#include <string>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace desktop::host {
namespace {

constexpr std::string_view kGameFolder = "morvo";
constexpr fs::perms kOwnerOnly = fs::perms::owner_all;

fs::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    // Only an absolute value counts: an unset, empty or relative variable gives an empty path.
    return value && *value == '/' ? fs::path(value) : fs::path();
}

}  // namespace

fs::path packageFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path("package") : program.parent_path() / "package";
}

// Permissions are replaced even when the folder already existed, so an older, wider mode is
// narrowed on each call. Parents made on the way keep their default mode.
bool makePrivateFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) fs::permissions(folder, kOwnerOnly, fs::perm_options::replace, error);
    if (error) engine::logWarning("cannot make the folder {}: {}", folder.string(), error.message());
    return !error;
}

fs::path userDataFolder() {
    // The XDG rule: $XDG_DATA_HOME if it is an absolute path, else ~/.local/share.
    fs::path base = environmentPath("XDG_DATA_HOME");
    if (base.empty()) {
        const fs::path home = environmentPath("HOME");
        if (home.empty()) {
            engine::logWarning("neither XDG_DATA_HOME nor HOME names a folder for the player's files");
            return {};
        }
        base = home / ".local" / "share";
    }
    const fs::path folder = base / kGameFolder;
    return makePrivateFolder(folder) ? folder : fs::path();
}

ScratchFolder::ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "morvo-XXXXXX").string();
    // mkdtemp overwrites the X's in place and creates the folder with mode 0700, so afterwards
    // `pattern` holds the real name.
    if (mkdtemp(pattern.data())) {
        path_ = pattern;
    } else {
        engine::logWarning("cannot make a temporary folder in {}", fs::temp_directory_path().string());
    }
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    if (!path_.empty()) fs::remove_all(path_, ignored);
}

}  // namespace desktop::host
