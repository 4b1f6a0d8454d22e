#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/builder/Canvas.h"
#include "assets/builder/Recipe.h"

namespace package {

/// The two picture sets: SD at one pixel a point, HD at two.
struct PictureSet {
    std::string_view folder;
    int pixelsPerPoint;
};
constexpr PictureSet kPictureSets[] = {{"SD", 1}, {"HD", 2}};

/// One picture of a recipe, painted for both sets.
struct Picture {
    std::string name;
    PointSize size;
    Surface sd, hd;

    cairo_surface_t* forSet(const PictureSet& set) const { return set.pixelsPerPoint == 1 ? sd.get() : hd.get(); }
};

/// Paints a recipe line (`NAME PAINTER options`). Empty, with a log line naming the file and line, when it fails.
std::optional<Picture> paintPicture(const RecipeLine& line, std::string_view recipeName);

/// Packs the pictures into the sheet `SET/NAME.plist` of each set, with pages `NAME.png`, `NAME-2.png`, ... beside it.
bool writeSheet(const std::vector<Picture>& pictures, const std::filesystem::path& packageDir, std::string_view name);

/// The property list of one sheet; `pages` holds, per page, its texture file and its frames in pixels.
struct SheetPage {
    std::string texture;
    struct Frame {
        std::string name;
        int x, y, width, height;
    };
    std::vector<Frame> frames;
};
std::string sheetPropertyList(const std::vector<SheetPage>& pages);

}  // namespace package
