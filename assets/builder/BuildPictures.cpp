/*
 * Turns picture recipes into image files, either packed together into a sheet or written one by
 * one. Both ways read the recipe, paint line by line through paintPicture and carry on after a bad
 * line, so one run reports as many faults as it can and returns false at the end. Single pictures
 * pass through paintEachPicture, which settles the format from the name and leaves it to a
 * callback to choose the sizes and folders.
 */
#include <fmt/format.h>

#include "assets/builder/Build.h"
#include "assets/builder/ImageFiles.h"
#include "assets/builder/Sheet.h"
#include "engine/base/Log.h"

namespace package {

bool buildSheet(const std::filesystem::path& recipe, std::string_view sheet, const std::filesystem::path& packageDir) {
    const auto lines = readRecipe(recipe);
    if (!lines) return false;
    const std::string recipeName = recipe.filename().string();
    bool complete = true;
    std::vector<Picture> pictures;
    for (const RecipeLine& line : *lines) {
        auto picture = paintPicture(line, recipeName);
        if (!picture) {
            // Nothing is added for a line that could not be painted, but the lines after it are
            // still tried.
            complete = false;
        } else if (std::any_of(pictures.begin(), pictures.end(),
                               [&](const Picture& p) { return p.name == line.name; })) {
            warnAt(recipeName, line, "{} is painted twice", line.name);
            complete = false;
        } else {
            pictures.push_back(std::move(*picture));
        }
    }
    // The sheet is written first and the flag tested after, so the pictures that did succeed reach
    // the sheet even when the result is false.
    return writeSheet(pictures, packageDir, sheet) && complete;
}

namespace {

/// Paints each line of a picture recipe and hands it to `write` with whether it is a JPEG.
template <class Write>
bool paintEachPicture(const std::filesystem::path& recipe, Write write) {
    const auto lines = readRecipe(recipe);
    if (!lines) return false;
    const std::string recipeName = recipe.filename().string();
    bool complete = true;
    for (const RecipeLine& line : *lines) {
        const auto extension = std::filesystem::path(line.name).extension();
        // The comparison is exact, so "table.JPG" and "table.jpeg" are both refused below.
        const bool jpeg = extension == ".jpg";
        if (!jpeg && extension != ".png") {
            warnAt(recipeName, line, "{} is neither .png nor .jpg", line.name);
            complete = false;
            continue;
        }
        const auto picture = paintPicture(line, recipeName);
        // An empty picture stops before the write. The earlier result comes last, so a failure in
        // one line does not keep the next from being written.
        complete = picture && write(*picture, jpeg) && complete;
    }
    return complete;
}

bool writePicture(cairo_surface_t* surface, bool jpeg, const std::filesystem::path& file) {
    return jpeg ? writeJpeg(surface, file) : writePng(surface, file);
}

}  // namespace

bool buildPictures(const std::filesystem::path& recipe, const std::filesystem::path& packageDir) {
    return paintEachPicture(recipe, [&](const Picture& picture, bool jpeg) {
        bool written = true;
        for (const PictureSet& set : kPictureSets) {
            // One painted picture serves each set in turn, and a failed write in one set does not
            // skip the others.
            written = writePicture(picture.forSet(set), jpeg, packageDir / set.folder / picture.name) && written;
        }
        return written;
    });
}

bool buildContent(const std::filesystem::path& recipe, const std::filesystem::path& packageDir) {
    return paintEachPicture(recipe, [&](const Picture& picture, bool jpeg) {
        // Downloads come at the sharper set's size; the game scales them to the place they fill.
        return writePicture(picture.hd.get(), jpeg, packageDir / kContentFolder / picture.name);
    });
}

}  // namespace package
