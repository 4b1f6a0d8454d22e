#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "assets/builder/Recipe.h"

namespace package {

// What the recipes of several kinds share.

/// A folder of its own under the system's temporary folder, removed with everything in it when it goes. Its path is
/// empty when it could not be made.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Records a sound effect from a line with `sox="synth ..."` into an MP3 or OGG file.
bool makeEffect(std::string_view recipeName, const RecipeLine& line, const std::filesystem::path& file);

/// Writes the ".sam" statements of `lines` as SET/NAME.sam of each set under `folder`, each with its sheet beside it.
bool writeAnimation(const std::vector<RecipeLine>& lines, std::string_view recipeName, std::string_view name,
                    const std::filesystem::path& folder);

}  // namespace package
