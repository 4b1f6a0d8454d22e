#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

/// Finds, reads and writes files. A path that starts with "/" is taken as it is; any other is searched for.
class Files {
public:
    void setFolders(std::string_view packageFolder, std::string_view writableFolder);

    /// Ends with "/".
    const std::string& getWritablePath() const;

    /// Folders to search, in order: relative ones lie in the package, whose root is always searched last.
    void setSearchPaths(std::vector<std::string> folders);

    /// Sub-folders to try, in order, before each place itself.
    void setResolutionOrder(std::vector<std::string> folders);

    /// Empty when the file is nowhere. The result starts with "/" only for a file outside the package.
    std::string resolve(std::string_view path) const;
    bool exists(std::string_view path) const;

    /// Reading is safe from any thread once the folders and search paths are set.
    std::optional<Bytes> readBytes(std::string_view path) const;
    std::optional<std::string> readText(std::string_view path) const;

    /// Replaces the file in one step, readable by its owner alone; a crash leaves the old content or the new.
    bool write(std::string_view absolutePath, std::string_view content) const;
};

Files& files();

}  // namespace engine
