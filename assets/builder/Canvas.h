#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include <cairo.h>

#include "assets/builder/Palette.h"

namespace package {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

/// A font by family, size in points and weight (400 regular, 700 bold, 900 heavy).
struct Font {
    std::string_view family = kSans;
    double size = 12;
    int weight = 700;

    static constexpr std::string_view kSans = "Noto Sans CJK TC";
    static constexpr std::string_view kSymbols = "DejaVu Sans";
    static constexpr std::string_view kEmoji = "Noto Color Emoji";
};

/// A picture being painted: painters work in points with y down, whatever the pixels a point.
class Canvas {
public:
    Canvas(PointSize size, int pixelsPerPoint);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    double width() const { return size_.width; }
    double height() const { return size_.height; }
    int pixelsPerPoint() const { return scale_; }
    /// The pixels, premultiplied as Cairo keeps them; the canvas can no longer be painted on.
    Surface takeSurface();

    void setColor(Color color) const;
    /// A gradient from `top` at y0 to `bottom` at y1.
    void setVertical(double y0, Color top, double y1, Color bottom) const;
    void setRadial(double cx, double cy, double radius, Color inner, Color outer) const;
    void roundedRect(double x, double y, double w, double h, double radius) const;

    /// Paints the shape that `path` traces, blurred by `blur` points and moved by (dx, dy), in `color`.
    void shadow(const std::function<void()>& path, double dx, double dy, double blur, Color color) const;

    /// The text's path, its ink centred on (cx, cy).
    void textPath(std::string_view text, const Font& font, double cx, double cy) const;
    /// Paints the text, its ink centred on (cx, cy); emoji keep their own colours.
    void text(std::string_view text, const Font& font, double cx, double cy, Color color) const;
    /// The width and height of the text's ink, in points.
    std::pair<double, double> inkSize(std::string_view text, const Font& font) const;
    /// The font shrunk until the text's ink fits the box.
    Font fit(std::string_view text, Font font, double maxWidth, double maxHeight) const;

private:
    PointSize size_;
    int scale_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

/// Blurs an A8 or ARGB32 surface in place with three box passes, which look like a Gaussian.
void blurSurface(cairo_surface_t* surface, int radius);

}  // namespace package
