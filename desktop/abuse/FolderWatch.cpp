/*
 * Compares two listings of a folder tree, one taken in the constructor and one at each call of
 * changes, which leaves the first as it was.
 */
#include "desktop/abuse/FolderWatch.h"

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace desktop::abuse {

// list reads folder_ and except_, so before_ must stay declared after them.
FolderWatch::FolderWatch(fs::path folder, fs::path except)
    : folder_(std::move(folder)), except_(std::move(except)), before_(list()) {}

FolderWatch::Listing FolderWatch::list() const {
    Listing listing;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(folder_, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        // Paths are compared as spelt, so `except` must be written as `folder` with the rest
        // appended.
        if (!except_.empty() && entry->path() == except_) {
            // Without this the walk would still go down into the excluded folder.
            entry.disable_recursion_pending();
            continue;
        }
        std::error_code ignored;
        const std::uintmax_t size = entry->is_regular_file(ignored) ? entry->file_size(ignored) : 0;
        listing[entry->path()] = {size, entry->last_write_time(ignored)};
    }
    return listing;
}

std::vector<std::string> FolderWatch::changes() const {
    const Listing after = list();
    std::vector<std::string> found;
    for (const auto& [path, stamp] : after) {
        const auto was = before_.find(path);
        if (was == before_.end())
            found.push_back(fmt::format("made {}", path.string()));
        else if (!(was->second == stamp))
            found.push_back(fmt::format("changed {}", path.string()));
    }
    for (const auto& [path, stamp] : before_) {
        if (!after.contains(path)) found.push_back(fmt::format("removed {}", path.string()));
    }
    return found;
}

}  // namespace desktop::abuse
