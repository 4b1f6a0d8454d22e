/*
 * Gives painters a drawing surface measured in points and turns their shapes, gradients, text and
 * shadows into Cairo calls. The constructor scales the context once, so the same painting code
 * yields any resolution. Path methods such as roundedRect and textPath only trace, leaving the
 * fill or stroke to the caller, and the colour methods set the source that it will use. Text goes
 * through a Pango layout and is placed by its visible ink, while shadows are drawn in a separate
 * mask and blurred by blurSurface. takeSurface ends the painting and hands the pixels over.
 */
#include "assets/builder/Canvas.h"

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <pango/pangocairo.h>

namespace package {
namespace {

struct LayoutDeleter {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using Layout = std::unique_ptr<PangoLayout, LayoutDeleter>;

Layout makeLayout(cairo_t* cr, std::string_view text, const Font& font) {
    Layout layout(pango_cairo_create_layout(cr));
    // Metrics hinting would give SD and HD different glyph positions; unhinted outlines scale exactly.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout.get()), options);
    cairo_font_options_destroy(options);
    // The layout was created before the options changed, so it must be told to drop what it worked
    // out with the old ones.
    pango_layout_context_changed(layout.get());

    PangoFontDescription* description = pango_font_description_new();
    // Pango wants a terminated string, which a string_view does not promise.
    const std::string family(font.family);
    pango_font_description_set_family(description, family.c_str());
    // An absolute size ignores the screen's resolution, so a size of 12 means 12 canvas points,
    // passed as 12 * 1024 Pango units.
    pango_font_description_set_absolute_size(description, font.size * PANGO_SCALE);
    pango_font_description_set_weight(description, static_cast<PangoWeight>(font.weight));
    pango_layout_set_font_description(layout.get(), description);
    // The layout keeps its own copy of the description.
    pango_font_description_free(description);
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    return layout;
}

PangoRectangle inkRect(PangoLayout* layout) {
    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    return ink;
}

// Pango draws from the layout's top left corner, so the offset of the ink's centre is taken off.
// With ink.x 1024 and a width of 20480 that centre lies 11 points in, and cx 50 gives x 39.
void moveToInkCentre(cairo_t* cr, PangoLayout* layout, double cx, double cy) {
    const PangoRectangle ink = inkRect(layout);
    const double x = cx - (ink.x + ink.width / 2.0) / PANGO_SCALE;
    const double y = cy - (ink.y + ink.height / 2.0) / PANGO_SCALE;
    cairo_move_to(cr, x, y);
}

// One pass of a running box sum over a row or column of `count` bytes spaced `stride` apart.
void boxPass(unsigned char* data, int count, std::ptrdiff_t stride, int radius, std::vector<int>& scratch) {
    // The sums need the original values, but the result overwrites them in place, so they are
    // copied out first. The caller's buffer is reused to save an allocation for each row.
    scratch.assign(static_cast<std::size_t>(count), 0);
    for (int i = 0; i < count; ++i) scratch[static_cast<std::size_t>(i)] = data[i * stride];
    const int window = 2 * radius + 1;
    int sum = 0;
    // Positions beyond an end repeat the end's value. With radius 1, the bytes 0 0 90 0 0 become 0
    // 30 30 30 0.
    for (int i = -radius; i <= radius; ++i) sum += scratch[static_cast<std::size_t>(std::clamp(i, 0, count - 1))];
    for (int i = 0; i < count; ++i) {
        data[i * stride] = static_cast<unsigned char>(sum / window);
        const int leaving = std::clamp(i - radius, 0, count - 1);
        const int entering = std::clamp(i + radius + 1, 0, count - 1);
        // Moving the window by one adds one value and drops one, so the cost does not grow with
        // the radius.
        sum += scratch[static_cast<std::size_t>(entering)] - scratch[static_cast<std::size_t>(leaving)];
    }
}

}  // namespace

// The context is made from surface_, which relies on surface_ being declared before cr_ in the
// class.
Canvas::Canvas(PointSize size, int pixelsPerPoint)
    : size_(size),
      scale_(pixelsPerPoint),
      surface_(
          cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width * pixelsPerPoint, size.height * pixelsPerPoint)),
      cr_(cairo_create(surface_)) {
    cairo_scale(cr_, pixelsPerPoint, pixelsPerPoint);
}

Canvas::~Canvas() {
    // Both are null after takeSurface, and then nothing is left to free.
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

Surface Canvas::takeSurface() {
    cairo_destroy(cr_);
    cr_ = nullptr;
    // Finishes pending drawing before the new owner reads the pixels. The exchange leaves null
    // behind, so the destructor does not free them too.
    cairo_surface_flush(surface_);
    return Surface(std::exchange(surface_, nullptr));
}

void Canvas::setColor(Color color) const {
    cairo_set_source_rgba(cr_, color.r, color.g, color.b, color.a);
}

void Canvas::setVertical(double y0, Color top, double y1, Color bottom) const {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(pattern, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr_, pattern);
    // The context holds its own reference to the pattern, so this gives up only ours.
    cairo_pattern_destroy(pattern);
}

void Canvas::setRadial(double cx, double cy, double radius, Color inner, Color outer) const {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(pattern, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(pattern, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr_, pattern);
    cairo_pattern_destroy(pattern);
}

void Canvas::roundedRect(double x, double y, double w, double h, double radius) const {
    // Keeps opposite corners from overlapping: a 10 by 30 box asked for radius 8 gets 5.
    const double r = std::min({radius, w / 2, h / 2});
    // Without a new sub-path, Cairo would draw a line from the current point to the first arc.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void Canvas::shadow(const std::function<void()>& path, double dx, double dy, double blur, Color color) const {
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, size_.width * scale_, size_.height * scale_);
    cairo_t* maskCr = cairo_create(mask);
    cairo_scale(maskCr, scale_, scale_);
    cairo_translate(maskCr, dx, dy);
    // The path helpers draw on this canvas's context, so trace the shape there and copy it across.
    cairo_save(cr_);
    cairo_new_path(cr_);
    path();
    cairo_path_t* traced = cairo_copy_path(cr_);
    // Saving and restoring the state does not cover the path, so the traced shape has to be
    // cleared by hand. A path the caller had begun is lost as well.
    cairo_new_path(cr_);
    cairo_restore(cr_);
    cairo_set_fill_rule(maskCr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_append_path(maskCr, traced);
    cairo_path_destroy(traced);
    cairo_fill(maskCr);
    cairo_destroy(maskCr);
    // Converts points to a pixel radius for each pass: a blur of 4 at 2 pixels a point gives 4.
    blurSurface(mask, static_cast<int>(std::lround(blur * scale_ / 2)));

    cairo_save(cr_);
    // The mask is already in pixels and moved by the offset; with the canvas's scale still on, it
    // would be enlarged a second time.
    cairo_identity_matrix(cr_);
    setColor(color);
    cairo_mask_surface(cr_, mask, 0, 0);
    cairo_restore(cr_);
    cairo_surface_destroy(mask);
}

void Canvas::textPath(std::string_view text, const Font& font, double cx, double cy) const {
    const Layout layout = makeLayout(cr_, text, font);
    moveToInkCentre(cr_, layout.get(), cx, cy);
    pango_cairo_layout_path(cr_, layout.get());
}

void Canvas::text(std::string_view text, const Font& font, double cx, double cy, Color color) const {
    const Layout layout = makeLayout(cr_, text, font);
    moveToInkCentre(cr_, layout.get(), cx, cy);
    setColor(color);
    pango_cairo_show_layout(cr_, layout.get());
    // Drops the current point left by the text, which the next arc would otherwise be joined to.
    cairo_new_path(cr_);
}

std::pair<double, double> Canvas::inkSize(std::string_view text, const Font& font) const {
    const Layout layout = makeLayout(cr_, text, font);
    const PangoRectangle ink = inkRect(layout.get());
    return {static_cast<double>(ink.width) / PANGO_SCALE, static_cast<double>(ink.height) / PANGO_SCALE};
}

Font Canvas::fit(std::string_view text, Font font, double maxWidth, double maxHeight) const {
    const auto [width, height] = inkSize(text, font);
    // Blank text has no ink and would lead to a division by zero.
    if (width <= 0 || height <= 0) return font;
    // Ink of 40 by 20 in a box of 30 by 18 gives 0.75, so size 12 becomes 9. The limit of 1 means
    // a font is never enlarged.
    const double shrink = std::min({1.0, maxWidth / width, maxHeight / height});
    font.size *= shrink;
    return font;
}

void blurSurface(cairo_surface_t* surface, int radius) {
    if (radius <= 0) return;
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface);
    // ARGB32 keeps four bytes a pixel. They are premultiplied, so each channel can be blurred on
    // its own without colour fringes at transparent edges.
    const std::ptrdiff_t channels = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8 ? 1 : 4;
    std::vector<int> scratch;
    constexpr int kPasses = 3;
    for (int pass = 0; pass < kPasses; ++pass) {
        for (int channel = 0; channel < channels; ++channel) {
            for (int y = 0; y < height; ++y) boxPass(data + y * stride + channel, width, channels, radius, scratch);
            // Down a column, neighbouring values lie a whole row of bytes apart.
            for (int x = 0; x < width; ++x) boxPass(data + x * channels + channel, height, stride, radius, scratch);
        }
    }
    // Tells Cairo that the pixels changed behind its back; it pairs with the flush above.
    cairo_surface_mark_dirty(surface);
}

}  // namespace package
