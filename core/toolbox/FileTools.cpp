/*
 * Unpacks zip archives with minizip and creates folders. Both public unzip functions only choose
 * the base folder; `unzipInto` then walks the entries in archive order, and each name is checked
 * before it becomes a path. The first entry that fails ends the walk. Small owner types close the
 * archive, the open entry and the output file on every way out.
 */
#include "core/toolbox/FileTools.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

#include <sys/stat.h>
#include <unzip.h>

#include "core/Prelude.h"
#include "core/toolbox/text/SafeName.h"

namespace morvo {
namespace {

/// Downloads that the game loads again must not be replaceable by anyone else.
constexpr mode_t kOwnerOnlyFolder = 0700;
/// Longer entry names are not read.
constexpr std::size_t kLongestEntryName = 512;
constexpr std::size_t kCopyBlock = 8192;

struct ArchiveCloser {
    void operator()(void* archive) const { unzClose(archive); }
};
using Archive = std::unique_ptr<void, ArchiveCloser>;

// `unique_ptr` calls this only for a non-null file, so a failed `fopen` needs no care here.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// Closes the entry even when reading it failed.
class OpenEntry {
public:
    explicit OpenEntry(unzFile archive) : archive_(archive), open_(unzOpenCurrentFile(archive) == UNZ_OK) {}
    ~OpenEntry() {
        // Only an entry that did open is closed again.
        if (open_) unzCloseCurrentFile(archive_);
    }
    OpenEntry(const OpenEntry&) = delete;
    OpenEntry& operator=(const OpenEntry&) = delete;

    bool isOpen() const { return open_; }

private:
    unzFile archive_;
    bool open_;
};

bool copyEntry(unzFile archive, const std::string& target) {
    const OpenEntry entry(archive);
    if (!entry.isOpen()) return false;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(target.c_str(), "wb"));
    if (!file) return false;
    std::array<char, kCopyBlock> block{};
    for (;;) {
        const int read = unzReadCurrentFile(archive, block.data(), static_cast<unsigned>(block.size()));
        // A negative count is a read error, zero the end of the entry.
        if (read < 0) return false;
        if (read == 0) return true;
        if (std::fwrite(block.data(), 1, static_cast<std::size_t>(read), file.get()) != static_cast<std::size_t>(read))
            return false;
    }
}

bool extractEntry(unzFile archive, const std::string& base) {
    // minizip adds no terminator to a name that fills the whole buffer, so the extra zeroed byte
    // ends a name of 512 characters.
    std::array<char, kLongestEntryName + 1> name{};
    unz_file_info info{};
    if (unzGetCurrentFileInfo(archive, &info, name.data(), kLongestEntryName, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    const std::string_view entry(name.data());
    if (!CodeUtility::isSafeEntryName(entry)) {
        logWarning("a zip entry that leaves its folder is refused: {}", entry);
        return false;
    }
    const std::string target = base + std::string(entry);
    // A folder's entry succeeds when the folder already exists. `copyEntry` creates no parents, so
    // the folder of a file must be on disk or come earlier in the archive.
    if (entry.ends_with('/')) return CodeUtility::createDirectory(target.c_str());
    return copyEntry(archive, target);
}

/// `base` ends with "/".
bool unzipInto(const char* path, const std::string& base) {
    if (!path) return false;
    const Archive archive(unzOpen(path));
    unz_global_info global{};
    if (!archive || unzGetGlobalInfo(archive.get(), &global) != UNZ_OK) return false;
    int status = unzGoToFirstFile(archive.get());
    while (status == UNZ_OK) {
        if (!extractEntry(archive.get(), base)) return false;
        status = unzGoToNextFile(archive.get());
    }
    // Only running past the last entry is success; any other status means that the walk broke off.
    return status == UNZ_END_OF_LIST_OF_FILE;
}

}  // namespace

bool CodeUtility::isSafeEntryName(std::string_view name) {
    // Every part must be a plain name; only a folder's entry ends with an empty part.
    for (;;) {
        const std::size_t slash = name.find('/');
        // For "a/b.png" this checks "a", then "b.png"; "a/" ends after "a"; "/a" hands over an
        // empty first part. Without a slash the whole rest is taken.
        if (!isSafePathName(name.substr(0, slash))) return false;
        if (slash == std::string_view::npos || slash + 1 == name.size()) return true;
        name.remove_prefix(slash + 1);
    }
}

bool CodeUtility::createDirectory(const char* path) {
    if (!path || !*path) return false;
    if (mkdir(path, kOwnerOnlyFolder) == 0) return true;
    // Kept at once, because `stat` may overwrite `errno`.
    const int error = errno;
    struct stat existing {};
    // An existing folder counts as created, a plain file of that name does not. `mkdir` makes one
    // level, so a missing parent gives false.
    return error == EEXIST && stat(path, &existing) == 0 && S_ISDIR(existing.st_mode);
}

bool CodeUtility::unzipByFileName(const char* archive) {
    return unzipInto(archive, files().getWritablePath());
}

bool CodeUtility::unzipToSameDirByFileName(const char* archive) {
    if (!archive) return false;
    const std::string_view path(archive);
    const std::size_t slash = path.rfind('/');
    // "dir/a.zip" unpacks into "dir/"; a bare "a.zip" gives an empty base, which means the working
    // directory.
    return unzipInto(archive, slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1)));
}

}  // namespace morvo
