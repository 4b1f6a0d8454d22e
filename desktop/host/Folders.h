#pragma once

#include <filesystem>

namespace desktop::host {

/// The resource package, which lies beside the program.
std::filesystem::path packageFolder();

/// The user's data folder for the game, made readable by its owner alone; empty, with a log line, when it cannot be
/// made.
std::filesystem::path userDataFolder();

/// A fresh folder, readable by its owner alone, that is removed with everything in it when this ends.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    /// Empty when no folder could be made.
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Makes the folder and its parents, and leaves it to its owner alone; false, with a log line, when it cannot.
bool makePrivateFolder(const std::filesystem::path& folder);

}  // namespace desktop::host
