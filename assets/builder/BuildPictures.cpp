#include <fmt/format.h>

#include "assets/builder/Build.h"
#include "assets/builder/ImageFiles.h"
#include "assets/builder/Sheet.h"
#include "engine/base/Log.h"

namespace package {
namespace {

constexpr std::string_view kContentFolder = "content/";

}  // namespace

bool buildSheet(const std::filesystem::path& recipe, std::string_view sheet, const std::filesystem::path& packageDir) {
    const auto lines = readRecipe(recipe);
    if (!lines) return false;
    const std::string recipeName = recipe.filename().string();
    bool complete = true;
    std::vector<Picture> pictures;
    for (const RecipeLine& line : *lines) {
        auto picture = paintPicture(line, recipeName);
        if (!picture) {
            complete = false;
        } else if (std::any_of(pictures.begin(), pictures.end(),
                               [&](const Picture& p) { return p.name == line.name; })) {
            warnAt(recipeName, line, "{} is painted twice", line.name);
            complete = false;
        } else {
            pictures.push_back(std::move(*picture));
        }
    }
    return writeSheet(pictures, packageDir, sheet) && complete;
}

bool buildPictures(const std::filesystem::path& recipe, const std::filesystem::path& packageDir) {
    const auto lines = readRecipe(recipe);
    if (!lines) return false;
    const std::string recipeName = recipe.filename().string();
    bool complete = true;
    for (const RecipeLine& line : *lines) {
        const auto extension = std::filesystem::path(line.name).extension();
        const bool jpeg = extension == ".jpg";
        if (!jpeg && extension != ".png") {
            warnAt(recipeName, line, "{} is neither .png nor .jpg", line.name);
            complete = false;
            continue;
        }
        const auto picture = paintPicture(line, recipeName);
        if (!picture) {
            complete = false;
            continue;
        }
        // What the content server hands out is one file for every screen, at the finer resolution.
        const bool content = line.name.starts_with(kContentFolder);
        for (const PictureSet& set : kPictureSets) {
            if (content && &set != &kPictureSets[1]) continue;
            const auto file = content ? packageDir / line.name : packageDir / set.folder / line.name;
            const bool written = jpeg ? writeJpeg(picture->forSet(set), file) : writePng(picture->forSet(set), file);
            complete = complete && written;
        }
    }
    return complete;
}

}  // namespace package
