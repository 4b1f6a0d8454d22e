/*
 * Turns recipe lines into painted pictures, and lists of pictures into sheets on disk.
 * paintPicture settles a line's painter and size, then paints it once for each set. writeSheet
 * packs the sizes a single time in points, has writePage compose the pages of each set at that
 * set's scale, and writes the property list after the pages it names. Pictures, sizes and
 * placements are matched by index, so their order must not change between packing and composing.
 */
#include "assets/builder/Sheet.h"

#include <fstream>

#include <fmt/format.h>

#include "assets/builder/ImageFiles.h"
#include "assets/builder/Painters.h"
#include "assets/builder/SheetPacker.h"
#include "engine/base/Log.h"

namespace package {
namespace {

// Works in one pass over the input, so the ampersands it adds are not escaped again: "a<b&c"
// becomes "a&lt;b&amp;c". The bytes of multi-byte UTF-8 characters go through unchanged.
std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&apos;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// `page` counts from 0 while the file names count from 1 and leave the first number out: for the
// stem "cards", page 0 gives cards.png and page 1 gives cards-2.png.
std::string pageFile(std::string_view stem, std::size_t page) {
    return page == 0 ? fmt::format("{}.png", stem) : fmt::format("{}-{}.png", stem, page + 1);
}

}  // namespace

std::optional<Picture> paintPicture(const RecipeLine& line, std::string_view recipeName) {
    const Painter* painter = findPainter(line.verb);
    if (!painter) {
        warnAt(recipeName, line, "no painter called \"{}\"", line.verb);
        return std::nullopt;
    }
    PointSize size = painter->defaultSize;
    if (line.options.has("size")) {
        const auto given = line.options.size("size");
        if (!given) {
            warnAt(recipeName, line, "size must read WIDTHxHEIGHT");
            return std::nullopt;
        }
        size = *given;
    }
    // Tested on the size finally chosen, so a painter's default is held to the same limits as a
    // size written in the recipe.
    if (size.width <= 0 || size.height <= 0) {
        warnAt(recipeName, line, "{} needs a size", line.verb);
        return std::nullopt;
    }
    // No picture may be larger than a page, loose ones included: an HD picture stays within 2048 pixels.
    if (size.width > kMaxPageSide - 2 * kBorder || size.height > kMaxPageSide - 2 * kBorder) {
        // With a border of 1 the longest side let through is 1022 points. Its HD cell then
        // measures 2 * 1022 + 2 * 2 = 2048 pixels.
        warnAt(recipeName, line, "{} is larger than a page", line.name);
        return std::nullopt;
    }
    Picture picture{line.name, size, {}, {}};
    // The painter runs anew at each scale, so HD is not an enlarged SD. A failure at either scale
    // drops the whole picture.
    for (const PictureSet& set : kPictureSets) {
        Canvas canvas(size, set.pixelsPerPoint);
        if (!painter->paint(canvas, line.options)) {
            warnAt(recipeName, line, "cannot paint {}", line.name);
            return std::nullopt;
        }
        (set.pixelsPerPoint == 1 ? picture.sd : picture.hd) = canvas.takeSurface();
    }
    return picture;
}

std::string sheetPropertyList(const std::vector<SheetPage>& pages) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n  <key>pages</key>\n  <array>\n";
    for (const SheetPage& page : pages) {
        xml += fmt::format(
            "    <dict>\n      <key>texture</key><string>{}</string>\n      <key>frames</key>\n      <dict>\n",
            escapeXml(page.texture));
        for (const auto& frame : page.frames) {
            xml += fmt::format("        <key>{}</key><string>{} {} {} {}</string>\n", escapeXml(frame.name), frame.x,
                               frame.y, frame.width, frame.height);
        }
        xml += "      </dict>\n    </dict>\n";
    }
    xml += "  </array>\n</dict>\n</plist>\n";
    return xml;
}

namespace {

/// Composes one page of a set from the pictures placed on it, with their edges repeated into the borders, writes it,
/// and lists its frames in pixels.
std::optional<SheetPage> writePage(const std::vector<Picture>& pictures, const Packing& packing, std::size_t page,
                                   const PictureSet& set, const std::filesystem::path& file) {
    // Lengths in the packing are in points and are multiplied by this, which lets one packing
    // serve both sets: a 40x48 picture placed at (1, 1) fills "1 1 40 48" in SD and "2 2 80 96" in
    // HD.
    const int s = set.pixelsPerPoint;
    const PointSize pageSize = packing.pages[page];
    // The bare file name is enough, as the page lies in the same folder as its property list.
    SheetPage written{file.filename().string(), {}};
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pageSize.width * s, pageSize.height * s));
    cairo_t* cr = cairo_create(surface.get());
    // Copies pixels as they are, alpha included, instead of blending them with the page.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    std::vector<cairo_rectangle_int_t> rects;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Placement& place = packing.places[i];
        if (place.page != static_cast<int>(page)) continue;
        const cairo_rectangle_int_t rect{place.x * s, place.y * s, pictures[i].size.width * s,
                                         pictures[i].size.height * s};
        cairo_set_source_surface(cr, pictures[i].forSet(set), rect.x, rect.y);
        cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
        cairo_fill(cr);
        rects.push_back(rect);
        written.frames.push_back({pictures[i].name, rect.x, rect.y, rect.width, rect.height});
    }
    cairo_destroy(cr);
    // Must follow the copying, since it reads the frames' pixels back from the page. The border
    // grows with the scale, to 2 pixels in HD.
    repeatEdges(surface.get(), rects, kBorder * s);
    if (!writePng(surface.get(), file)) return std::nullopt;
    return written;
}

}  // namespace

// Stops at the first failure; files written before it stay on disk. An empty picture list gives no
// pages, so each set then gets a property list with an empty array and no PNG.
bool writeSheet(const std::vector<Picture>& pictures, const std::filesystem::path& packageDir, std::string_view name) {
    std::vector<PointSize> sizes;
    sizes.reserve(pictures.size());
    for (const Picture& picture : pictures) sizes.push_back(picture.size);
    const auto packing = packFrames(sizes);
    if (!packing) {
        engine::logWarning("the pictures of {} do not fit pages of {} points", name, kMaxPageSide);
        return false;
    }
    for (const PictureSet& set : kPictureSets) {
        const std::filesystem::path plist = packageDir / set.folder / fmt::format("{}.plist", name);
        // Taking folder and stem from the finished path keeps the pages beside the list even when
        // `name` holds a folder: "ui/cards" gives SD/ui/cards.plist and SD/ui/cards.png.
        const std::string stem = plist.stem().string();
        std::vector<SheetPage> pages;
        for (std::size_t page = 0; page < packing->pages.size(); ++page) {
            auto written = writePage(pictures, *packing, page, set, plist.parent_path() / pageFile(stem, page));
            if (!written) return false;
            pages.push_back(std::move(*written));
        }
        std::ofstream out(plist, std::ios::binary);
        out << sheetPropertyList(pages);
        // A file that could not be opened shows up here too, because the stream is then already in
        // its failed state.
        if (!out) {
            engine::logWarning("cannot write {}", plist.string());
            return false;
        }
    }
    return true;
}

}  // namespace package
