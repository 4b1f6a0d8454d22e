// Lays screenshots out on contact sheets: a grid of them, each scaled down, with its name under it.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <fmt/format.h>
#include <pango/pangocairo.h>

namespace {

constexpr std::string_view kUsage =
    "usage: morvo-contact-sheet [--title TEXT] [--failed NAME]... OUTPUT SHOT.png...\n"
    "Writes OUTPUT-1.png, OUTPUT-2.png, ...: the shots in a grid, in the order given, each under its path without\n"
    "\".png\". The shots of a journey named by --failed (the first folder of their path) are labelled in red.\n";
// A full sheet holds 6 by 8, so 48 shots.
constexpr int kColumns = 6;
constexpr int kRows = 8;
constexpr int kThumbWidth = 300;
constexpr int kGap = 12;
constexpr int kLabelHeight = 22;
constexpr int kTitleHeight = 44;
constexpr double kBackground = 0.13;

// One overload for each kind of handle, so that Owned releases it with its own library's call. A
// Pango layout is a GObject and is given up by dropping a reference.
struct CairoDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
template <typename T>
using Owned = std::unique_ptr<T, CairoDeleter>;

struct Shot {
    std::filesystem::path file;
    std::string label;
    bool failed = false;
};

struct Request {
    std::string title;
    std::filesystem::path output;
    std::vector<Shot> shots;
};

/// The size of every thumbnail on the sheets.
struct Thumb {
    int width;
    int height;
};

/// The shot's pixels as opaque 32-bit ones that Cairo can paint, or null when the file is no picture.
Owned<SDL_Surface> loadShot(const std::filesystem::path& file) {
    const Owned<SDL_Surface> loaded{IMG_Load(file.c_str())};
    if (!loaded) return nullptr;
    // The conversion makes a new surface, so the loaded one can be freed on return.
    return Owned<SDL_Surface>{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0)};
}

// Draws one line in the colour that is set on `cr`, with its top left at (x, y). Text wider than
// `width` pixels is shortened.
void drawText(cairo_t* cr, std::string_view text, double x, double y, int width, int points, bool bold) {
    const Owned<PangoLayout> layout{pango_cairo_create_layout(cr)};
    PangoFontDescription* font = pango_font_description_from_string(bold ? "Sans Bold" : "Sans");
    // An absolute size is in device units, so `points` counts pixels of the sheet, whatever the
    // font resolution.
    pango_font_description_set_absolute_size(font, points * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_width(layout.get(), width * PANGO_SCALE);
    // Cutting in the middle keeps both ends of a long path readable: the journey's folder and the
    // shot's own name.
    pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_MIDDLE);
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout.get());
}

/// Paints the shot into the cell whose top left is (x, y), `width` by `height` pixels, keeping its proportions.
void drawShot(cairo_t* cr, const Shot& shot, double x, double y, int width, int height) {
    const Owned<SDL_Surface> pixels = loadShot(shot.file);
    cairo_save(cr);
    if (pixels) {
        // Cairo borrows these pixels without copying them. `pixels` therefore lives to the end of
        // the function, past the cairo_restore that drops the context's hold on the source.
        const Owned<cairo_surface_t> source{cairo_image_surface_create_for_data(
            static_cast<unsigned char*>(pixels->pixels), CAIRO_FORMAT_RGB24, pixels->w, pixels->h, pixels->pitch)};
        // The smaller ratio fits both sides, and the translation centres the rest. A 600x1200 shot
        // in a 300x168 cell gets min(0.5, 0.14), so it is painted 84x168 with 108 pixels free on
        // either side.
        const double scale = std::min(static_cast<double>(width) / pixels->w, static_cast<double>(height) / pixels->h);
        cairo_translate(cr, x + (width - pixels->w * scale) / 2, y + (height - pixels->h * scale) / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, source.get(), 0, 0);
        // The filter belongs to the current source pattern, so it has to follow the call that sets
        // the source.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
    } else {
        cairo_set_source_rgb(cr, 0.3, 0.1, 0.1);
        cairo_rectangle(cr, x, y, width, height);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        drawText(cr, "not a picture", x + 8, y + 8, width - 16, 13, false);
    }
    // Undoes the translation and the scale, as the label is placed in sheet coordinates.
    cairo_restore(cr);
    if (shot.failed) {
        cairo_set_source_rgb(cr, 1, 0.45, 0.4);
    } else {
        cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
    }
    drawText(cr, shot.label, x, y + height + 3, width, 13, false);
}

/// The size a thumbnail gets: the first readable shot's proportions at kThumbWidth, or 16:9 without one.
Thumb thumbFor(const std::vector<Shot>& shots) {
    for (const Shot& shot : shots) {
        if (const Owned<SDL_Surface> pixels = loadShot(shot.file)) {
            // Small shots are not enlarged. A 1920x1080 shot gives 300x168, the division rounding
            // down; a very flat one, such as 3000x5, would come to height 0 without the lower
            // bound of 1.
            const int width = std::min(kThumbWidth, pixels->w);
            return {width, std::max(1, pixels->h * width / pixels->w)};
        }
    }
    return {kThumbWidth, kThumbWidth * 9 / 16};
}

// Draws `count` shots from index `first` on and saves them as one PNG. `sheet` counts from 1, as
// it appears in the title and the file name. On failure it prints the reason and returns false.
bool writeSheet(const Request& request, Thumb thumb, std::size_t first, std::size_t count, int sheet, int sheets) {
    const int thumbWidth = thumb.width;
    const int thumbHeight = thumb.height;
    const int cellWidth = thumbWidth + kGap;
    const int cellHeight = thumbHeight + kLabelHeight + kGap;
    // A sheet with fewer shots than a full row is narrower: 4 shots take 4 columns and 1 row, 13
    // take 6 columns and 3 rows. An empty sheet keeps room for one cell, so the image never has a
    // zero side.
    const int columns = static_cast<int>(std::min<std::size_t>(kColumns, std::max<std::size_t>(count, 1)));
    const int rows = static_cast<int>((count + kColumns - 1) / kColumns);
    const int width = kGap + columns * cellWidth;
    const int height = kTitleHeight + std::max(rows, 1) * cellHeight;

    const Owned<cairo_surface_t> surface{cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)};
    const Owned<cairo_t> cr{cairo_create(surface.get())};
    cairo_set_source_rgb(cr.get(), kBackground, kBackground, kBackground);
    cairo_paint(cr.get());
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    std::string title = sheets > 1 ? fmt::format("{}  ({} of {})", request.title, sheet, sheets) : request.title;
    if (count == 0) title += "  (no shots)";
    drawText(cr.get(), title, kGap, 10, width - 2 * kGap, 20, true);
    for (std::size_t index = 0; index < count; ++index) {
        const int column = static_cast<int>(index % kColumns);
        const int row = static_cast<int>(index / kColumns);
        drawShot(cr.get(), request.shots[first + index], kGap + column * cellWidth, kTitleHeight + row * cellHeight,
                 thumbWidth, thumbHeight);
    }
    // Drawing must have reached the memory before it is read directly below.
    cairo_surface_flush(surface.get());

    const std::filesystem::path file = fmt::format("{}-{}.png", request.output.string(), sheet);
    // SDL wraps Cairo's memory here and does not own it, so `surface` has to outlive `out`. Both
    // formats keep 32-bit pixels with an unused top byte, which is why no conversion is needed.
    const Owned<SDL_Surface> out{
        SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(surface.get()), width, height, 32,
                                           cairo_image_surface_get_stride(surface.get()), SDL_PIXELFORMAT_RGB888)};
    if (!out || IMG_SavePNG(out.get(), file.c_str()) != 0) {
        std::cerr << "morvo-contact-sheet: cannot write " << file.string() << ": " << SDL_GetError() << '\n';
        return false;
    }
    std::cout << file.string() << '\n';
    return true;
}

// The first part of the path: "login/start.png" gives "login", while a bare "start.png" gives an
// empty name.
std::string journeyOf(const std::filesystem::path& shot) {
    return shot.has_parent_path() ? std::filesystem::path(shot).begin()->string() : std::string();
}

/// The request that the command line makes, or null after printing the usage.
std::unique_ptr<Request> parse(int argc, char** argv) {
    auto request = std::make_unique<Request>();
    std::vector<std::string> failed;
    std::vector<std::string> rest;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        const bool takesValue = argument == "--title" || argument == "--failed";
        // An option at the very end has no value to read, and argv[++index] would go past the
        // arguments.
        if (takesValue && index + 1 == argc) return nullptr;
        if (argument == "--title") {
            request->title = argv[++index];
        } else if (argument == "--failed") {
            failed.emplace_back(argv[++index]);
        } else if (argument.starts_with("--")) {
            return nullptr;
        } else {
            rest.emplace_back(argument);
        }
    }
    if (rest.empty()) return nullptr;
    // The first plain argument is the output prefix and the rest are shots. A prefix alone is
    // accepted and leads to one empty sheet.
    request->output = rest.front();
    if (request->title.empty()) request->title = request->output.filename().string();
    for (auto file = rest.begin() + 1; file != rest.end(); ++file) {
        Shot shot{.file = *file, .label = std::filesystem::path(*file).replace_extension().string()};
        // Compared after the whole command line is read, so --failed may also stand behind the
        // shots it marks.
        shot.failed = std::find(failed.begin(), failed.end(), journeyOf(shot.file)) != failed.end();
        request->shots.push_back(std::move(shot));
    }
    return request;
}

}  // namespace

int main(int argc, char** argv) {
    const std::unique_ptr<Request> request = parse(argc, argv);
    if (!request) {
        std::cerr << kUsage;
        return 2;
    }
    constexpr std::size_t kPerSheet = std::size_t{kColumns} * kRows;
    // Rounds up, with at least one sheet: 48 shots give 1, 49 give 2, and none still give 1.
    const int sheets = std::max<int>(1, static_cast<int>((request->shots.size() + kPerSheet - 1) / kPerSheet));
    const Thumb thumb = thumbFor(request->shots);
    bool written = true;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        const std::size_t first = sheet * kPerSheet;
        const std::size_t count = std::min(kPerSheet, request->shots.size() - first);
        // The call stands before `&&`, so the remaining sheets are still written after one has
        // failed.
        written = writeSheet(*request, thumb, first, count, sheet + 1, sheets) && written;
    }
    return written ? 0 : 1;
}
