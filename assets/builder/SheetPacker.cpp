/*
 * Arranges frames on pages and fills the borders between them. packFrames sorts the frames by
 * height and runs pack once for each candidate page width, keeping the best Trial. Within a run, a
 * Skyline tracks the occupied part of the current page: find proposes a place and add must then
 * record it before the next find. repeatEdges is a separate step for later, on the pixels of a
 * page whose frames are already drawn.
 */
#include "assets/builder/SheetPacker.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

namespace package {
namespace {

// The outcome of one page width. `area` sums the used extents of its pages and decides between
// trials with equally many pages.
struct Trial {
    Packing packing;
    long long area = 0;
};

// The top edge of what is placed on a page, as runs of equal height from left to right.
struct Run {
    // `y` is the first free row below what is placed, so 0 marks a stretch that is still empty.
    int x, y, width;
};

// The runs adjoin without gaps and cover the page's width in order of x. Holes left under a run
// are not filled later.
class Skyline {
public:
    explicit Skyline(int width) : runs_{{0, 0, width}}, width_(width) {}

    /// The lowest place for a w x h cell, leftmost among equals; empty when it would rise above `maxSide`.
    std::optional<std::pair<int, int>> find(int w, int h, int maxSide) const {
        std::optional<std::pair<int, int>> best;
        for (std::size_t i = 0; i < runs_.size(); ++i) {
            const int x = runs_[i].x;
            // Runs are ordered by x, so the ones after this would overflow the width as well.
            if (x + w > width_) break;
            int y = 0;
            // The cell rests on the deepest run it spans. With runs (x 0, y 20, width 10) and (x
            // 10, y 8, width 22), a 12x5 cell gets y 20 at x 0 but y 8 at x 10, so (10, 8) wins.
            for (std::size_t j = i; j < runs_.size() && runs_[j].x < x + w; ++j) y = std::max(y, runs_[j].y);
            if (y + h <= maxSide && (!best || y < best->second)) best = {{x, y}};
        }
        return best;
    }

    /// Raises the skyline over [x, x + w) to `top`.
    void add(int x, int top, int w) {
        std::vector<Run> next;
        bool inserted = false;
        for (const Run& run : runs_) {
            const int end = run.x + run.width;
            if (run.x < x) next.push_back({run.x, run.y, std::min(end, x) - run.x});
            // A cell may span several runs but must be inserted once. Adding the 12x5 cell at (10,
            // 8) with top 13 splits the second run, leaving (0, 20, 10), (10, 13, 12) and (22, 8,
            // 10).
            if (end > x && !inserted) {
                next.push_back({x, top, w});
                inserted = true;
            }
            if (end > x + w) {
                const int from = std::max(run.x, x + w);
                next.push_back({from, run.y, end - from});
            }
        }
        runs_.clear();
        for (const Run& run : next) {
            // Joining equal neighbours loses no place: a cell starting at the seam could not lie
            // higher on the page than one starting at the left run.
            if (!runs_.empty() && runs_.back().y == run.y) {
                runs_.back().width += run.width;
            } else {
                runs_.push_back(run);
            }
        }
    }

    int height() const {
        int top = 0;
        for (const Run& run : runs_) top = std::max(top, run.y);
        return top;
    }
    // Leaves out the untouched stretch at the right, so a page can end up narrower than the width
    // it was packed at.
    int usedWidth() const {
        int used = 0;
        for (const Run& run : runs_) {
            if (run.y > 0) used = std::max(used, run.x + run.width);
        }
        return used;
    }

private:
    std::vector<Run> runs_;
    int width_;
};

// Skyline packing at one page width: each cell goes where its top stays lowest; a new page when none fits.
std::optional<Trial> pack(std::span<const PointSize> sizes, std::span<const std::size_t> order, int width,
                          int maxSide) {
    Trial trial;
    // Sized up front because cells are visited by height while the results are stored by the
    // caller's index.
    trial.packing.places.resize(sizes.size());
    Skyline skyline(width);
    int page = 0;
    const auto closePage = [&] {
        const PointSize used{skyline.usedWidth(), skyline.height()};
        trial.packing.pages.push_back(used);
        trial.area += static_cast<long long>(used.width) * used.height;
    };
    for (const std::size_t index : order) {
        const int w = sizes[index].width + 2 * kBorder, h = sizes[index].height + 2 * kBorder;
        // Too wide rules out this page width alone; too tall fails at every width.
        if (w > width || h > maxSide) return std::nullopt;
        auto spot = skyline.find(w, h, maxSide);
        if (!spot) {
            closePage();
            ++page;
            skyline = Skyline(width);
            // Finds a place for certain: the page is empty and the cell passed the size test
            // above, so `spot` can be dereferenced.
            spot = skyline.find(w, h, maxSide);
        }
        const auto [x, y] = *spot;
        // Steps from the cell to the frame inside its border: a cell at (42, 0) puts the frame at
        // (43, 1).
        trial.packing.places[index] = {page, x + kBorder, y + kBorder};
        skyline.add(x, y + h, w);
    }
    closePage();
    return trial;
}

}  // namespace

std::optional<Packing> packFrames(std::span<const PointSize> sizes, int maxSide) {
    // Returns before pack, which would close one page of size 0x0 for an empty list.
    if (sizes.empty()) return Packing{};
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first leaves the fewest holes under the skyline; equal heights keep the recipe's order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sizes[a].height > sizes[b].height; });
    std::optional<Trial> best;
    // With the default limit this tries 32, 48 and so on up to 1024. The limit itself is tried
    // only if it is a multiple of 16.
    for (int width = 32; width <= maxSide; width += 16) {
        auto trial = pack(sizes, order, width, maxSide);
        if (!trial) continue;
        const auto better = [&] {
            if (trial->packing.pages.size() != best->packing.pages.size()) {
                return trial->packing.pages.size() < best->packing.pages.size();
            }
            return trial->area < best->area;
        };
        // `better` reads `best`, so the emptiness test must come first. Ties keep the earlier,
        // narrower width.
        if (!best || better()) best = std::move(trial);
    }
    if (!best) return std::nullopt;
    return std::move(best->packing);
}

// Needs an image surface with 4 bytes a pixel. Cairo asks for a flush before its pixels are
// touched directly and for mark_dirty afterwards.
void repeatEdges(cairo_surface_t* page, std::span<const cairo_rectangle_int_t> frames, int border) {
    cairo_surface_flush(page);
    auto* data = cairo_image_surface_get_data(page);
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(page);
    const int width = cairo_image_surface_get_width(page);
    const int height = cairo_image_surface_get_height(page);
    const auto pixel = [&](int x, int y) -> std::uint32_t& {
        return *reinterpret_cast<std::uint32_t*>(data + y * stride + std::ptrdiff_t{x} * 4);
    };
    for (const cairo_rectangle_int_t& frame : frames) {
        const int right = frame.x + frame.width - 1, bottom = frame.y + frame.height - 1;
        for (int y = frame.y - border; y <= bottom + border; ++y) {
            for (int x = frame.x - border; x <= right + border; ++x) {
                const bool inside = x >= frame.x && x <= right && y >= frame.y && y <= bottom;
                if (inside || x < 0 || y < 0 || x >= width || y >= height) continue;
                // Clamping picks the nearest frame pixel: for columns 2 to 81 and a border of 2,
                // column 0 copies 2 and column 83 copies 81, while corners repeat the corner
                // pixel. Frames must be at least one pixel each way, or the clamp's bounds would
                // cross.
                pixel(x, y) = pixel(std::clamp(x, frame.x, right), std::clamp(y, frame.y, bottom));
            }
        }
    }
    cairo_surface_mark_dirty(page);
}

}  // namespace package
