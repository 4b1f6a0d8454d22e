// Interactive items: each is an archive that the content server serves and the game downloads the first time that the
// item is thrown. The recipe is an animation recipe with three more statements: the item's motion, its icon and its
// sound. Every set gets its own archive, with the item's files in a folder named after the item.
#include <fstream>

#include <fmt/format.h>
#include <zip.h>

#include "assets/builder/Build.h"
#include "assets/builder/ImageFiles.h"
#include "assets/builder/Makers.h"
#include "assets/builder/Sheet.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

namespace package {
namespace {

/// Where the content server keeps the archives of a set.
constexpr std::string_view kArchiveFolder = "morvo9/store/iapp/interactive";
/// start flight hit end sections, flight kind, flight seconds, mirror, sound seconds.
constexpr std::size_t kMotionWords = 8;
constexpr std::size_t kMotionSections = 4;

/// The item's motion description: its one row names the animation file, then the motion line's words.
std::optional<std::string> motionDescription(std::string_view recipeName, const RecipeLine& line,
                                             std::string_view serial) {
    std::vector<std::string> words{line.verb};
    words.insert(words.end(), line.words.begin(), line.words.end());
    if (words.size() != kMotionWords) {
        warnAt(recipeName, line, "a motion needs four sections, the flight's kind and seconds, mirror and sound time");
        return std::nullopt;
    }
    std::vector<std::string> row{fmt::format("\"{}.sam\"", serial)};
    for (std::size_t i = 0; i < kMotionWords; ++i) {
        if (i < kMotionSections) {
            // "-" leaves a section out.
            row.push_back(fmt::format("\"{}\"", words[i] == "-" ? "" : words[i]));
        } else if (engine::parseNumber<double>(words[i])) {
            row.push_back(words[i]);
        } else {
            warnAt(recipeName, line, "{} is not a number", words[i]);
            return std::nullopt;
        }
    }
    return fmt::format("{{\"motion\":{{\"mobile_motion\":[[{}]]}}}}\n", fmt::join(row, ","));
}

bool writeText(const std::filesystem::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

bool readBytes(const std::filesystem::path& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return static_cast<bool>(in) || in.eof();
}

bool addEntry(zipFile zip, const std::string& name, std::string_view bytes) {
    return zipOpenNewFileInZip64(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                 Z_DEFAULT_COMPRESSION, 0) == ZIP_OK &&
           zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())) == ZIP_OK &&
           zipCloseFileInZip(zip) == ZIP_OK;
}

/// Zips `folder` as the entry "NAME/" followed by its files "NAME/FILE", so that unpacking makes the folder first.
bool writeArchive(const std::filesystem::path& folder, const std::filesystem::path& archive) {
    std::error_code error;
    std::filesystem::create_directories(archive.parent_path(), error);
    zipFile zip = zipOpen64(archive.string().c_str(), APPEND_STATUS_CREATE);
    if (!zip) return false;
    const std::string root = folder.filename().string() + "/";
    bool written = addEntry(zip, root, {});
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        std::string bytes;
        written = written && readBytes(file, bytes) && addEntry(zip, root + file.filename().string(), bytes);
    }
    return zipClose(zip, nullptr) == ZIP_OK && written;
}

}  // namespace

bool buildItem(const std::filesystem::path& recipe, std::string_view serial, const std::filesystem::path& packageDir) {
    const auto lines = readRecipe(recipe);
    if (!lines) return false;
    const std::string recipeName = recipe.filename().string();
    const TemporaryFolder work;
    if (work.path().empty()) return false;
    const std::string name = fmt::format("{0}/{0}", serial);
    std::vector<RecipeLine> animation;
    std::optional<std::string> motion;
    std::optional<Picture> icon;
    const RecipeLine* sound = nullptr;
    for (const RecipeLine& line : *lines) {
        if (line.name == "motion") {
            motion = motionDescription(recipeName, line, serial);
        } else if (line.name == "icon") {
            RecipeLine paint = line;
            paint.name = fmt::format("{}_icon.png", serial);
            icon = paintPicture(paint, recipeName);
        } else if (line.name == "sound") {
            sound = &line;
        } else {
            animation.push_back(line);
        }
    }
    if (!motion || !icon || !sound) {
        engine::logWarning("{}: an item needs a motion, an icon and a sound", recipeName);
        return false;
    }
    if (!writeAnimation(animation, recipeName, name, work.path())) return false;
    const std::filesystem::path soundFile = work.path() / fmt::format("{}.mp3", serial);
    if (!makeEffect(recipeName, *sound, soundFile)) return false;
    bool written = true;
    for (const PictureSet& set : kPictureSets) {
        const std::filesystem::path folder = work.path() / set.folder / serial;
        std::error_code error;
        std::filesystem::copy_file(soundFile, folder / soundFile.filename(), error);
        written = !error && writePng(icon->forSet(set), folder / icon->name) &&
                  writeText(folder / fmt::format("{}.json", serial), *motion) &&
                  writeArchive(folder, packageDir / kContentFolder / kArchiveFolder / set.folder /
                                           fmt::format("{}.zip", serial)) &&
                  written;
    }
    return written;
}

}  // namespace package
