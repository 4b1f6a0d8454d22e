/*
 * Turns game paths into files on disk, reads them whole and replaces them atomically. A lookup has
 * two stages: resolve finds the path in the form the game uses, relative for the package or
 * absolute for other folders, and toSystemPath puts the package folder before a relative one. The
 * folder settings are shared between threads, so the public lookups take the mutex while the
 * private helpers count on it being held. Writing takes only absolute paths and uses none of the
 * settings.
 */
#include "engine/services/Files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/base/Service.h"

namespace engine {
namespace {

constexpr mode_t kOwnerOnlyFile = 0600;
constexpr auto kOwnerOnlyFolder = std::filesystem::perms::owner_all;

bool isAbsolute(std::string_view path) {
    return path.starts_with('/');
}

// A lone "/" is kept, since stripping it would turn the root into the working folder.
std::string withoutTrailingSlashes(std::string folder) {
    while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
    return folder;
}

/// Empty stays empty, which is the working folder.
std::string asFolder(std::string_view folder) {
    return folder.empty() ? std::string() : withoutTrailingSlashes(std::string(folder)) + '/';
}

/// Joins path parts with single slashes, skipping empty ones.
std::string join(std::initializer_list<std::string_view> parts) {
    // The parts "game/", "HD" and "a.png" give "game/HD/a.png".
    std::string path;
    for (std::string_view part : parts) {
        if (part.empty()) continue;
        if (!path.empty() && !path.ends_with('/')) path += '/';
        path += part;
    }
    return path;
}

// Only regular files count, so a folder never resolves, even when its name matches.
bool isFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// A write may take only part of the content, so the rest is offered again; a call interrupted by a
// signal is repeated. A result of zero counts as failure, which keeps the loop from spinning.
bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

void Files::setFolders(std::string_view packageFolder, std::string_view writableFolder) {
    const std::scoped_lock lock(mutex_);
    packagePath_ = asFolder(packageFolder);
    writablePath_ = asFolder(writableFolder);
    if (writableFolder.empty()) return;

    std::error_code error;
    // Rights are set only when the call reports a newly made folder, so those of an existing one
    // stay as they are.
    if (std::filesystem::create_directories(writablePath_, error)) {
        std::filesystem::permissions(writablePath_, kOwnerOnlyFolder, error);
    }
    if (error) logWarning("cannot create the writable folder {}: {}", writablePath_, error.message());
}

void Files::setSearchPaths(std::vector<std::string> folders) {
    for (std::string& folder : folders) folder = withoutTrailingSlashes(std::move(folder));
    std::erase(folders, "");
    // The trimming is done before the lock, which is held only for the exchange.
    const std::scoped_lock lock(mutex_);
    searchPaths_ = std::move(folders);
}

void Files::setResolutionOrder(std::vector<std::string> folders) {
    for (std::string& folder : folders) folder = withoutTrailingSlashes(std::move(folder));
    std::erase(folders, "");
    const std::scoped_lock lock(mutex_);
    resolutionOrder_ = std::move(folders);
}

std::string Files::resolve(std::string_view path) const {
    if (path.empty()) return {};
    // An absolute path skips the search folders and the lock, but must still name an existing
    // file.
    if (isAbsolute(path)) return isFile(std::string(path)) ? std::string(path) : std::string();
    const std::scoped_lock lock(mutex_);
    return search(path);
}

// The caller holds the mutex. With places "/dl" and "game" and resolution "HD", "a.png" is tried
// as "/dl/HD/a.png", "/dl/a.png", "game/HD/a.png", "game/a.png", "HD/a.png" and "a.png"; the first
// that exists wins.
std::string Files::search(std::string_view path) const {
    // Each place is tried in its resolution folders first, then by itself; the package's root comes last.
    const auto inPlace = [&](std::string_view place) -> std::string {
        for (const std::string& resolution : resolutionOrder_) {
            std::string candidate = join({place, resolution, path});
            if (isFile(toSystemPath(candidate))) return candidate;
        }
        std::string candidate = join({place, path});
        // The check uses the system path, but the result keeps the candidate's form, so a package
        // file stays relative.
        return isFile(toSystemPath(candidate)) ? candidate : std::string();
    };
    for (const std::string& place : searchPaths_) {
        if (std::string found = inPlace(place); !found.empty()) return found;
    }
    return inPlace({});
}

std::string Files::toSystemPath(const std::string& resolved) const {
    return isAbsolute(resolved) ? resolved : packagePath_ + resolved;
}

std::string Files::systemPath(std::string_view path) const {
    const std::string resolved = resolve(path);
    if (resolved.empty()) return {};
    // Locked only now, since resolve takes the same mutex itself and it is not recursive.
    const std::scoped_lock lock(mutex_);
    return toSystemPath(resolved);
}

std::optional<Bytes> Files::readBytes(std::string_view path) const {
    const std::string file = systemPath(path);
    if (file.empty()) return std::nullopt;

    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so its position is the size; -1 marks a file that did not
    // open.
    const std::streamoff size = stream ? static_cast<std::streamoff>(stream.tellg()) : -1;
    Bytes bytes(static_cast<std::size_t>(std::max<std::streamoff>(size, 0)));
    // An empty file passes all three checks and gives empty bytes, which differs from the nullopt
    // of a failure.
    if (size < 0 || !stream.seekg(0) || !stream.read(reinterpret_cast<char*>(bytes.data()), size)) {
        logWarning("cannot read {}", file);
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> Files::readText(std::string_view path) const {
    std::optional<Bytes> bytes = readBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool Files::write(std::string_view absolutePath, std::string_view content) const {
    if (!isAbsolute(absolutePath)) {
        logWarning("cannot write {}: the path is not absolute", absolutePath);
        return false;
    }
    const std::filesystem::path target(absolutePath);
    std::error_code ignored;
    // A failure here needs no report of its own: without the folder, mkstemp fails below and is
    // logged.
    std::filesystem::create_directories(target.parent_path(), ignored);

    // The new content goes to a file of its own beside the target, which a rename then puts in its place at once.
    std::string temporary = target.parent_path() / ("." + target.filename().string() + ".XXXXXX");
    // Fills in the X's in place, so the string then holds the real name. The file shares the
    // target's folder because a rename cannot cross file systems.
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        logWarning("cannot write {}: {}", absolutePath, std::strerror(errno));
        return false;
    }
    // The content is forced to disk before the rename; otherwise a crash could leave the new name
    // on a file whose data never arrived.
    const bool written =
        ::fchmod(descriptor, kOwnerOnlyFile) == 0 && writeAll(descriptor, content) && ::fsync(descriptor) == 0;
    // Closed on failure too, so the descriptor is not leaked, and checked because close can report
    // a late write error.
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        // Logged before the unlink, which could change errno. The target has not been touched at
        // this point.
        logWarning("cannot write {}: {}", absolutePath, std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

Files& files() {
    return service<Files>();
}

}  // namespace engine
