#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace desktop::abuse {

/// What a folder holds, file by file, to tell afterwards what was made, changed or removed in it.
class FolderWatch {
public:
    /// Watches `folder`, all but what lies under `except`.
    FolderWatch(std::filesystem::path folder, std::filesystem::path except = {});

    /// Each path that appeared, changed or went since the watch began, with what happened to it.
    std::vector<std::string> changes() const;

private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
        bool operator==(const Stamp&) const = default;
    };
    using Listing = std::map<std::filesystem::path, Stamp>;
    Listing list() const;

    std::filesystem::path folder_;
    std::filesystem::path except_;
    Listing before_;
};

}  // namespace desktop::abuse
