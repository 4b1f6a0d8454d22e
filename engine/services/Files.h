#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

/// Finds, reads and writes files.
///
/// The package (what the host ships, read-only) is known by relative paths, as on a phone, where it lies inside the
/// app: `resolve("game/cards.plist")` gives "HD/game/cards.plist". Files in writable folders, downloads among them,
/// resolve to absolute paths, and that leading "/" is how the game tells a downloaded item from a shipped one. Every
/// reading function takes either form, so a resolved path reads as it is.
class Files {
public:
    /// Creates the writable folder, readable by its owner alone, if it is missing.
    void setFolders(std::string_view packageFolder, std::string_view writableFolder);

    /// Ends with "/".
    const std::string& getWritablePath() const { return writablePath_; }

    /// Folders to search, in order: absolute ones are writable folders, relative ones lie in the package. The package's
    /// root is always searched last.
    void setSearchPaths(std::vector<std::string> folders);

    /// Sub-folders to try, in order, before each place itself: {"HD"} on a sharp screen.
    void setResolutionOrder(std::vector<std::string> folders);

    /// Empty when the file is nowhere. An absolute path is taken as it is; any other is searched for.
    std::string resolve(std::string_view path) const;
    bool exists(std::string_view path) const { return !resolve(path).empty(); }

    /// Where the file lies on this machine, for a library that opens files itself; empty when it is nowhere.
    std::string systemPath(std::string_view path) const;

    /// Reading is safe from any thread. A missing file reads as nothing, silently; a file that cannot be read logs.
    std::optional<Bytes> readBytes(std::string_view path) const;
    std::optional<std::string> readText(std::string_view path) const;

    /// Replaces the file in one step, creating its folder, readable by its owner alone; a crash leaves the old content
    /// or the new, never a mixture. False, with a log line, when it cannot.
    bool write(std::string_view absolutePath, std::string_view content) const;

private:
    std::string search(std::string_view path) const;
    std::string toSystemPath(const std::string& resolved) const;

    // Guards the folders against a change while another thread searches them. Nothing found is remembered: a file
    // may appear, go away or come to shadow another at any time, and a search costs only a few look-ups.
    mutable std::mutex mutex_;
    std::string packagePath_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
    std::vector<std::string> resolutionOrder_;
};

Files& files();

/// The path of a file named `name` in the folder of `file`, as a sheet names its picture.
inline std::string besideFile(std::string_view file, std::string_view name) {
    const std::size_t slash = file.rfind('/');
    std::string path(slash == std::string_view::npos ? std::string_view() : file.substr(0, slash + 1));
    return path.append(name);
}

}  // namespace engine
