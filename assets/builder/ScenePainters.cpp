// The room around the cards: backgrounds, tables, chairs, dealers, the spotlight and the spinner.
#include <cmath>

#include "assets/builder/Painters.h"
#include "engine/base/Log.h"

namespace package {
namespace {

using namespace palette;

// The scene tints these, so they are nearly white: a tint of (0, 90, 158) must still read as a deep blue.
bool paintBackdrop(Canvas& canvas, const Options& options) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    canvas.setRadial(w / 2, h * 0.42, std::hypot(w, h) * 0.6, rgb(0xffffff), rgb(0x9a9a9a));
    cairo_paint(cr);
    // Faint suits on a diagonal grid, so a tinted backdrop has some cloth to it.
    const double step = options.number("step", 36);
    static constexpr std::string_view kSuitSymbols[] = {"♠", "♥", "♣", "♦"};
    int index = 0;
    for (double y = step / 2; y < h + step; y += step, ++index) {
        const double shift = (index % 2) * step / 2;
        for (double x = shift; x < w + step; x += step) {
            const auto symbol = kSuitSymbols[static_cast<std::size_t>(std::lround(x / step + index)) % 4];
            canvas.text(symbol, Font{Font::kSymbols, step * 0.32, 400}, x, y, rgb(0xffffff, 0.22));
        }
    }
    canvas.setRadial(w / 2, h * 0.45, std::hypot(w, h) * 0.55, rgb(0xffffff, 0.35), rgb(0x000000, 0.25));
    cairo_paint(cr);
    return true;
}

// A card table from the player's seat: felt to the top, its near edge a padded arc with a gold trim, and the house
// rule printed across the middle in the trim's gold.
bool paintHalfMoon(Canvas& canvas, const Options& options) {
    cairo_t* cr = canvas.cr();
    const Color felt = options.color("felt", kFelt);
    const Color rail = options.color("rail", rgb(0x5a2e14));
    const double w = canvas.width(), h = canvas.height();
    const double cx = w / 2, cy = h * 0.06, rx = w * 0.58, ry = h * 0.84;
    const auto edge = [&](double grow) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx + grow, ry + grow);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
    };
    // The room below the table, then the padded rail and its trim.
    canvas.setVertical(0, rail.darker(0.55), h, rail.darker(0.75));
    cairo_paint(cr);
    edge(16);
    canvas.setVertical(h * 0.6, rail.lighter(0.25), h, rail.darker(0.35));
    cairo_fill(cr);
    edge(2.5);
    canvas.setVertical(h * 0.6, kGoldLight, h, kGoldDeep);
    cairo_fill(cr);
    edge(0);
    canvas.setRadial(cx, h * 0.42, std::hypot(w, h) * 0.55, felt.lighter(0.2), felt.darker(0.45));
    cairo_fill(cr);
    // The printed arc where the bets of the player's seat are laid.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx * 0.8, ry * 0.8);
    cairo_arc(cr, 0, 0, 1, M_PI * 0.15, M_PI * 0.85);
    cairo_restore(cr);
    canvas.setColor(kGoldLight.withAlpha(0.45));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    const std::string_view rule = options.text("text");
    if (!rule.empty()) {
        canvas.text(rule, Font{Font::kSans, options.number("textSize", 9), 700}, cx, h * options.number("textY", 0.5),
                    kGoldLight.withAlpha(0.5));
    }
    return true;
}

// Gold bars along the named edges (l, r, t, b) of a clear picture: the pieces of a frame that stretch.
bool paintFrame(Canvas& canvas, const Options& options) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    const double t = options.number("thickness", 3);
    const std::string_view edges = options.text("edges", "lrtb");
    const Color color = options.color("color", kGold);
    const auto bar = [&](double x, double y, double bw, double bh) {
        cairo_rectangle(cr, x, y, bw, bh);
        canvas.setVertical(y, color.lighter(0.35), y + bh, color.darker(0.2));
        cairo_fill(cr);
    };
    if (edges.find('t') != std::string_view::npos) bar(0, 0, w, t);
    if (edges.find('b') != std::string_view::npos) bar(0, h - t, w, t);
    if (edges.find('l') != std::string_view::npos) bar(0, 0, t, h);
    if (edges.find('r') != std::string_view::npos) bar(w - t, 0, t, h);
    return true;
}

// An oval table seen from above: padded rail, gold trim and felt with a light in the middle.
bool paintTable(Canvas& canvas, const Options& options) {
    cairo_t* cr = canvas.cr();
    const Color felt = options.color("felt", kFelt);
    const Color rail = options.color("rail", kNavyDeep);
    const double w = canvas.width(), h = canvas.height();
    const double m = 4, railWidth = h * 0.09;
    const double tw = w - 2 * m, th = h - 2 * m - 3;
    canvas.shadow([&] { canvas.roundedRect(m, m + 3, tw, th, th / 2); }, 0, 0, 6, kShadow);
    canvas.roundedRect(m, m, tw, th, th / 2);
    canvas.setVertical(m, rail.lighter(0.3), m + th, rail.darker(0.4));
    cairo_fill(cr);
    canvas.roundedRect(m + 1.5, m + 1.5, tw - 3, th - 3, th / 2 - 1.5);
    canvas.setColor(rgb(0xffffff, 0.18));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);

    const double fx = m + railWidth, fy = m + railWidth, fw = tw - 2 * railWidth, fh = th - 2 * railWidth;
    canvas.roundedRect(fx - 1.5, fy - 1.5, fw + 3, fh + 3, fh / 2 + 1.5);
    canvas.setVertical(fy, kGoldLight, fy + fh, kGoldDeep);
    cairo_fill(cr);
    canvas.roundedRect(fx, fy, fw, fh, fh / 2);
    cairo_save(cr);
    cairo_translate(cr, w / 2, fy + fh * 0.45);
    cairo_scale(cr, fw / fh, 1);
    canvas.setRadial(0, 0, fh * 0.75, felt.lighter(0.22), felt.darker(0.35));
    cairo_fill(cr);  // within the saved state, which holds the stretched gradient
    cairo_restore(cr);
    // The betting line, where chips stop before they go to the pot.
    const double line = fh * 0.16;
    canvas.roundedRect(fx + line, fy + line, fw - 2 * line, fh - 2 * line, (fh - 2 * line) / 2);
    canvas.setColor(rgb(0xffffff, 0.16));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    canvas.shadow(
        [&] {
            canvas.roundedRect(fx - 3, fy - 3, fw + 6, fh + 6, fh / 2 + 3);
            canvas.roundedRect(fx + 1, fy + 1, fw - 2, fh - 2, fh / 2 - 1);
        },
        0, 1.5, 2.5, rgb(0x000000, 0.4));
    return true;
}

// An armchair from above with its back at the top; the table turns it towards each seat.
bool paintChair(Canvas& canvas, const Options& options) {
    cairo_t* cr = canvas.cr();
    const Color face = options.color("face", kNavyLight);
    const Color trim = options.color("trim", kGold);
    const double w = canvas.width(), h = canvas.height();
    const auto back = [&] {
        cairo_new_sub_path(cr);
        cairo_arc(cr, w / 2, h * 0.62, w * 0.46, M_PI * 1.08, M_PI * 1.92);
        cairo_arc_negative(cr, w / 2, h * 0.62, w * 0.28, M_PI * 1.92, M_PI * 1.08);
        cairo_close_path(cr);
    };
    const auto seat = [&] { canvas.roundedRect(w * 0.2, h * 0.3, w * 0.6, h * 0.58, kCornerRadius); };
    const auto arms = [&] {
        canvas.roundedRect(w * 0.08, h * 0.36, w * 0.16, h * 0.5, w * 0.08);
        canvas.roundedRect(w * 0.76, h * 0.36, w * 0.16, h * 0.5, w * 0.08);
    };
    canvas.shadow(
        [&] {
            back();
            seat();
            arms();
        },
        0, 1.5, 2, kShadow);
    seat();
    canvas.setRadial(w / 2, h * 0.5, w * 0.45, face.lighter(0.25), face.darker(0.25));
    cairo_fill_preserve(cr);
    canvas.setColor(face.darker(0.55));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    arms();
    canvas.setVertical(h * 0.36, face.lighter(0.1), h * 0.86, face.darker(0.35));
    cairo_fill(cr);
    back();
    canvas.setVertical(h * 0.16, face.lighter(0.35), h * 0.4, face.darker(0.2));
    cairo_fill_preserve(cr);
    canvas.setColor(trim);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    // Studs along the back's padding.
    for (int i = 0; i < 5; ++i) {
        const double angle = M_PI * (1.2 + 0.15 * i);
        cairo_arc(cr, w / 2 + std::cos(angle) * w * 0.37, h * 0.62 + std::sin(angle) * w * 0.37, w * 0.03, 0, 2 * M_PI);
        canvas.setColor(trim);
        cairo_fill(cr);
    }
    return true;
}

// A dealer from the chest up: waistcoat, shirt and bow tie, and a face.
bool paintDealer(Canvas& canvas, const Options& options) {
    cairo_t* cr = canvas.cr();
    const Color vest = options.color("vest", kNavy);
    const std::string_view face = options.text("face", "👩");
    const double w = canvas.width(), h = canvas.height();
    const double shoulders = h * 0.62;
    const auto body = [&] {
        cairo_move_to(cr, w * 0.04, h);
        cairo_curve_to(cr, w * 0.04, shoulders, w * 0.2, shoulders - h * 0.04, w * 0.5, shoulders - h * 0.05);
        cairo_curve_to(cr, w * 0.8, shoulders - h * 0.04, w * 0.96, shoulders, w * 0.96, h);
        cairo_close_path(cr);
    };
    canvas.shadow(body, 0, 0, 3, kShadow);
    body();
    canvas.setVertical(shoulders, vest.lighter(0.2), h, vest.darker(0.3));
    cairo_fill(cr);
    // The shirt's opening.
    cairo_move_to(cr, w * 0.36, shoulders - h * 0.045);
    cairo_line_to(cr, w * 0.64, shoulders - h * 0.045);
    cairo_line_to(cr, w * 0.5, h * 0.95);
    cairo_close_path(cr);
    canvas.setVertical(shoulders, kPaper, h, kIvory.darker(0.1));
    cairo_fill(cr);
    const double tieY = shoulders + h * 0.02, tie = w * 0.1;
    cairo_move_to(cr, w / 2, tieY);
    cairo_line_to(cr, w / 2 - tie, tieY - tie * 0.55);
    cairo_line_to(cr, w / 2 - tie, tieY + tie * 0.55);
    cairo_close_path(cr);
    cairo_move_to(cr, w / 2, tieY);
    cairo_line_to(cr, w / 2 + tie, tieY - tie * 0.55);
    cairo_line_to(cr, w / 2 + tie, tieY + tie * 0.55);
    cairo_close_path(cr);
    canvas.setVertical(tieY - tie, kGoldLight, tieY + tie, kGoldDeep);
    cairo_fill(cr);
    cairo_arc(cr, w / 2, tieY, tie * 0.28, 0, 2 * M_PI);
    canvas.setColor(kGold);
    cairo_fill(cr);
    // A name badge on the waistcoat.
    canvas.roundedRect(w * 0.66, shoulders + h * 0.12, w * 0.2, h * 0.05, 1);
    canvas.setColor(kGold);
    cairo_fill(cr);
    // The table hides the lower half, and a wide screen cuts the top fifth, so the face sits just above the middle.
    const Font font = canvas.fit(face, Font{Font::kEmoji, h * 0.5, 400}, w * 0.56, h * 0.42);
    canvas.text(face, font, w / 2, h * 0.4, kIvory);
    return true;
}

// The spotlight: its tip at the right end, on the table's middle, widening towards a seat on the left.
bool paintCone(Canvas& canvas, const Options& options) {
    cairo_t* cr = canvas.cr();
    const Color color = options.color("color", kGoldLight);
    const double w = canvas.width(), h = canvas.height();
    cairo_move_to(cr, w, h / 2);
    cairo_line_to(cr, w * 0.12, 0);
    cairo_curve_to(cr, -w * 0.04, h * 0.2, -w * 0.04, h * 0.8, w * 0.12, h);
    cairo_close_path(cr);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(w, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(gradient, 0, color.r, color.g, color.b, 0);
    cairo_pattern_add_color_stop_rgba(gradient, 0.55, color.r, color.g, color.b, 0.18);
    cairo_pattern_add_color_stop_rgba(gradient, 1, color.r, color.g, color.b, 0.42);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
    return true;
}

// Twelve spokes fading round the circle; turned in steps of 30 degrees it seems to spin.
bool paintSpinner(Canvas& canvas, const Options& options) {
    cairo_t* cr = canvas.cr();
    const double cx = canvas.width() / 2, cy = canvas.height() / 2;
    const double radius = std::min(cx, cy);
    constexpr int kSpokes = 12;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, radius * options.number("weight", 0.16));
    for (int i = 0; i < kSpokes; ++i) {
        const double angle = i * 2 * M_PI / kSpokes;
        cairo_move_to(cr, cx + std::cos(angle) * radius * 0.45, cy + std::sin(angle) * radius * 0.45);
        cairo_line_to(cr, cx + std::cos(angle) * radius * 0.85, cy + std::sin(angle) * radius * 0.85);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.15 + 0.85 * i / (kSpokes - 1));
        cairo_stroke(cr);
    }
    return true;
}

// The crest over a dialog's title: a gem with a spade above a dark band, edged in gold, that fades out to both
// sides. The title sits on the band, in the lower half of the picture.
bool paintOrnament(Canvas& canvas, const Options&) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    const auto fadeAcross = [&](Color color, double alpha) {
        cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, w, 0);
        cairo_pattern_add_color_stop_rgba(gradient, 0, color.r, color.g, color.b, 0);
        cairo_pattern_add_color_stop_rgba(gradient, 0.3, color.r, color.g, color.b, alpha);
        cairo_pattern_add_color_stop_rgba(gradient, 0.7, color.r, color.g, color.b, alpha);
        cairo_pattern_add_color_stop_rgba(gradient, 1, color.r, color.g, color.b, 0);
        cairo_set_source(cr, gradient);
        cairo_pattern_destroy(gradient);
    };
    const double top = h * 0.5, bottom = h - 1;
    cairo_rectangle(cr, 0, top, w, bottom - top);
    fadeAcross(kNavyDeep, 0.7);
    cairo_fill(cr);
    for (const double y : {top, bottom}) {
        cairo_rectangle(cr, 0, y - 0.5, w, 1);
        fadeAcross(kGold, 1);
        cairo_fill(cr);
    }
    const double cy = h * 0.28, gem = h * 0.22;
    const auto diamond = [&] {
        cairo_move_to(cr, w / 2, cy - gem);
        cairo_line_to(cr, w / 2 + gem * 1.25, cy);
        cairo_line_to(cr, w / 2, cy + gem);
        cairo_line_to(cr, w / 2 - gem * 1.25, cy);
        cairo_close_path(cr);
    };
    // Wings of gold from the gem along the top of the band.
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, w / 2 + side * gem, cy - h * 0.04);
        cairo_line_to(cr, w / 2 + side * w * 0.3, cy);
        cairo_line_to(cr, w / 2 + side * gem, cy + h * 0.04);
        cairo_close_path(cr);
    }
    canvas.setVertical(cy - 2, kGoldLight, cy + 2, kGold);
    cairo_fill(cr);
    canvas.shadow(diamond, 0, 1, 2, kShadow);
    diamond();
    canvas.setVertical(cy - gem, kGoldLight, cy + gem, kGoldDeep);
    cairo_fill_preserve(cr);
    canvas.setColor(kNavyDeep);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    canvas.text("♠", Font{Font::kSymbols, gem * 1.1, 400}, w / 2, cy, kNavy);
    return true;
}

// A host figure beside a dialog's text: a large emoji in a soft light.
bool paintPortrait(Canvas& canvas, const Options& options) {
    const std::string_view face = options.text("emoji", "💁‍♀️");
    const double w = canvas.width(), h = canvas.height();
    cairo_t* cr = canvas.cr();
    // A photo has a wall behind the face; a portrait for the table's frames is cut out.
    if (options.has("ground")) {
        const Color ground = options.color("ground", kNavy);
        canvas.setVertical(0, ground.lighter(0.25), h, ground.darker(0.35));
        cairo_paint(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.55);
    cairo_scale(cr, w / 2, h * 0.45);
    canvas.setRadial(0, 0, 1, kGoldLight.withAlpha(0.55), kGoldLight.withAlpha(0));
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
    const Font font = canvas.fit(face, Font{Font::kEmoji, h, 400}, w * 0.9, h * 0.8);
    canvas.shadow([&] { canvas.roundedRect(w * 0.2, h * 0.86, w * 0.6, h * 0.06, h * 0.03); }, 0, 0, 3, kShadow);
    canvas.text(face, font, w / 2, h * 0.5, kIvory);
    return true;
}

constexpr Painter kPainters[] = {
    {"backdrop", paintBackdrop, {512, 324}}, {"table", paintTable, {384, 196}},
    {"chair", paintChair, {40, 40}},         {"dealer", paintDealer, {90, 110}},
    {"cone", paintCone, {50, 20}},           {"spinner", paintSpinner, {40, 40}},
    {"ornament", paintOrnament, {240, 48}},  {"portrait", paintPortrait, {110, 150}},
    {"halfmoon", paintHalfMoon, {600, 340}}, {"frame", paintFrame, {4, 215}},
};

}  // namespace

std::span<const Painter> scenePainters() {
    return kPainters;
}

}  // namespace package
