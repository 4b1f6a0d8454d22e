#include "assets/builder/SheetPacker.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace package {
namespace {

struct Trial {
    Packing packing;
    long long area = 0;
};

// Shelf packing at one page width: rows left to right, a new row when the width is used, a new page when the height.
std::optional<Trial> shelve(std::span<const PointSize> sizes, std::span<const std::size_t> order, int width,
                            int maxSide) {
    Trial trial;
    trial.packing.places.resize(sizes.size());
    int x = 0, y = 0, rowHeight = 0, page = 0, pageWidth = 0;
    const auto closePage = [&] {
        trial.packing.pages.push_back({pageWidth, y + rowHeight});
        trial.area += static_cast<long long>(pageWidth) * (y + rowHeight);
    };
    for (const std::size_t index : order) {
        const int w = sizes[index].width + 2 * kBorder, h = sizes[index].height + 2 * kBorder;
        if (w > width || h > maxSide) return std::nullopt;
        if (x + w > width) {
            y += rowHeight;
            x = 0;
            rowHeight = 0;
        }
        if (y + h > maxSide) {
            closePage();
            ++page;
            x = y = rowHeight = pageWidth = 0;
        }
        trial.packing.places[index] = {page, x + kBorder, y + kBorder};
        x += w;
        rowHeight = std::max(rowHeight, h);
        pageWidth = std::max(pageWidth, x);
    }
    closePage();
    return trial;
}

}  // namespace

std::optional<Packing> packFrames(std::span<const PointSize> sizes, int maxSide) {
    if (sizes.empty()) return Packing{};
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first keeps the rows even; equal heights keep the recipe's order, so similar pictures sit together.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sizes[a].height > sizes[b].height; });
    std::optional<Trial> best;
    for (int width = 32; width <= maxSide; width += 16) {
        auto trial = shelve(sizes, order, width, maxSide);
        if (!trial) continue;
        const auto better = [&] {
            if (trial->packing.pages.size() != best->packing.pages.size()) {
                return trial->packing.pages.size() < best->packing.pages.size();
            }
            return trial->area < best->area;
        };
        if (!best || better()) best = std::move(trial);
    }
    if (!best) return std::nullopt;
    return std::move(best->packing);
}

void repeatEdges(cairo_surface_t* page, std::span<const cairo_rectangle_int_t> frames, int border) {
    cairo_surface_flush(page);
    auto* data = cairo_image_surface_get_data(page);
    const int stride = cairo_image_surface_get_stride(page);
    const int width = cairo_image_surface_get_width(page);
    const int height = cairo_image_surface_get_height(page);
    const auto pixel = [&](int x, int y) -> std::uint32_t& {
        return *reinterpret_cast<std::uint32_t*>(data + y * stride + x * 4);
    };
    for (const cairo_rectangle_int_t& frame : frames) {
        const int right = frame.x + frame.width - 1, bottom = frame.y + frame.height - 1;
        for (int y = frame.y - border; y <= bottom + border; ++y) {
            for (int x = frame.x - border; x <= right + border; ++x) {
                const bool inside = x >= frame.x && x <= right && y >= frame.y && y <= bottom;
                if (inside || x < 0 || y < 0 || x >= width || y >= height) continue;
                pixel(x, y) = pixel(std::clamp(x, frame.x, right), std::clamp(y, frame.y, bottom));
            }
        }
    }
    cairo_surface_mark_dirty(page);
}

}  // namespace package
