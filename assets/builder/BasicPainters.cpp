// The kit's plain shapes: panels, buttons, badges, ribbons, words, emoji, glows and petals.
#include <cmath>
#include <utility>
#include <vector>

#include "assets/builder/Painters.h"
#include "engine/base/Log.h"

namespace package {
namespace {

using namespace palette;

// Goes with the panel's shadow alone; the badge, word and highlight work out or name their own
// blur.
constexpr double kShadowBlur = 3;
// The dark rim that paintButton leaves showing around the face. It comes off both sides, so the
// face is two units narrower than the base under it.
constexpr double kOutline = 1;

Font heavy(double size) {
    return Font{Font::kSans, size, 900};
}

// Three icons are drawn as strokes, because emoji would not take the button's tint.
bool drawGlyph(const Canvas& canvas, std::string_view glyph, double cx, double cy, double extent, Color color) {
    cairo_t* cr = canvas.cr();
    const double h = extent / 2;
    double width = extent * 0.18;
    std::vector<std::pair<double, double>> strokes;  // pairs of points, or a polyline for the check
    bool polyline = false;
    if (glyph == "menu") {
        // Rows -1, 0 and 1 give three bars at -0.7h, 0 and 0.7h, each added as a pair of end
        // points.
        for (int row = -1; row <= 1; ++row) {
            strokes.insert(strokes.end(), {{-h, row * h * 0.7}, {h, row * h * 0.7}});
        }
    } else if (glyph == "close") {
        width = extent * 0.22;
        strokes = {{-h * 0.75, -h * 0.75}, {h * 0.75, h * 0.75}, {h * 0.75, -h * 0.75}, {-h * 0.75, h * 0.75}};
    } else if (glyph == "check") {
        strokes = {{-h * 0.8, 0}, {-h * 0.2, h * 0.6}, {h * 0.85, -h * 0.65}};
        polyline = true;
    } else {
        // An unknown name leaves before anything is drawn or saved on the context, and the false
        // travels up through drawContent to fail the whole picture.
        engine::logWarning("no glyph called {}", glyph);
        return false;
    }
    // Lays the path, shifted down by `dy`. For pairs, each even index lifts the pen, so points 0-1
    // and 2-3 become separate lines; a polyline lifts it only at the first point, so the check
    // stays one joined stroke.
    const auto trace = [&](double dy) {
        for (std::size_t i = 0; i < strokes.size(); ++i) {
            const auto [x, y] = strokes[i];
            if (i == 0 || (!polyline && i % 2 == 0)) {
                cairo_move_to(cr, cx + x, cy + y + dy);
            } else {
                cairo_line_to(cr, cx + x, cy + y + dy);
            }
        }
    };
    // The save and restore keep the round caps, the joins and the line width from reaching
    // whatever the caller strokes next.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    // The dark copy goes first and a little lower, 1.4 units at an extent of 20, so that the
    // tinted one lies over it. cairo_stroke consumes the path, hence the second trace.
    trace(extent * 0.07);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_stroke(cr);
    trace(0);
    canvas.setColor(color);
    cairo_stroke(cr);
    cairo_restore(cr);
    return true;
}

// The centre content of a button or badge: an emoji, a stroked glyph or a word.
bool drawContent(const Canvas& canvas, const Options& options, double cx, double cy, double w, double h) {
    if (options.has("emoji")) {
        const std::string_view emoji = options.text("emoji");
        const Font font = canvas.fit(emoji, Font{Font::kEmoji, h, 400}, w * 0.8, h * 0.7);
        canvas.text(emoji, font, cx, cy, kIvory);
    } else if (options.has("glyph")) {
        return drawGlyph(canvas, options.text("glyph"), cx, cy, std::min(w, h) * 0.5, options.color("ink", kIvory));
    } else if (options.has("text")) {
        const std::string_view text = options.text("text");
        const Font font = canvas.fit(text, heavy(h * 0.55), w * 0.8, h * 0.6);
        canvas.textPath(text, font, cx, cy + 0.5);
        // The stroke is centred on the letters' edge and the fill then covers its inner half, so
        // about 0.8 units of dark rim remain outside. The path must be preserved between the two.
        cairo_set_line_width(canvas.cr(), 1.6);
        cairo_set_line_join(canvas.cr(), CAIRO_LINE_JOIN_ROUND);
        canvas.setColor(kNavyDeep.withAlpha(0.7));
        cairo_stroke_preserve(canvas.cr());
        canvas.setColor(options.color("ink", kIvory));
        cairo_fill(canvas.cr());
    }
    return true;
}

bool paintPanel(Canvas& canvas, const Options& options) {
    const Color face = options.color("face", kNavy);
    // The margin is kept clear on all four sides and leaves room for the shadow. On a 48 by 48
    // picture the default of 2 gives a face of 44 by 44.
    const double m = options.number("margin", 2);
    const double w = canvas.width() - 2 * m, h = canvas.height() - 2 * m;
    const double r = cornerFor(w, h);
    cairo_t* cr = canvas.cr();
    canvas.shadow([&] { canvas.roundedRect(m, m, w, h, r); }, 0, 1, kShadowBlur, kShadow);
    canvas.roundedRect(m, m, w, h, r);
    canvas.setVertical(m, face.lighter(0.14), m + h, face.darker(0.3));
    cairo_fill(cr);
    canvas.roundedRect(m + 0.75, m + 0.75, w - 1.5, h - 1.5, r - 0.75);
    canvas.setVertical(m, kGoldLight, m + h, kGoldDeep);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // An inner hairline, left out when `inset` is zero or less. The radius is held at 1 or more,
    // since a deep inset could otherwise take it below zero.
    const double inset = options.number("inset", 4.5);
    if (inset > 0) {
        canvas.roundedRect(m + inset, m + inset, w - 2 * inset, h - 2 * inset, std::max(1.0, r - inset / 2));
        canvas.setColor(kGold.withAlpha(0.45));
        cairo_set_line_width(cr, 0.75);
        cairo_stroke(cr);
    }
    // A mark on the face, as the tick of a chosen box.
    if (options.has("glyph")) {
        // The mark's default ink is dark here, unlike the ivory in drawContent. An unknown glyph
        // fails the panel even though its face is already painted.
        return drawGlyph(canvas, options.text("glyph"), m + w / 2, m + h / 2, std::min(w, h) * 0.7,
                         options.color("ink", kNavyDeep));
    }
    return true;
}

bool paintButton(Canvas& canvas, const Options& options) {
    const Color face = options.color("face", kGold);
    // Any state other than "down", or none, paints the raised button.
    const bool down = options.text("state", "up") == "down";
    const bool round = options.text("shape") == "round";
    const double w = canvas.width() - 1, h = canvas.height() - 1;
    const double r = round ? std::min(w, h) / 2 : cornerFor(w, h);
    // `lip` is how much of the dark base shows below the face, and `press` how far the face sinks.
    // They add up to 2.5 in both states, so the face keeps its height and only moves; change one
    // and the other must follow.
    const double lip = down ? 1 : 2.5;
    const double press = down ? 1.5 : 0;
    cairo_t* cr = canvas.cr();

    canvas.roundedRect(0.5, 0.5, w, h, r);
    canvas.setColor(face.darker(0.5));
    cairo_fill(cr);
    // On a picture 41 high, h is 40. Raised, the face runs from 1.5 to 38; pressed, from 3 to
    // 39.5. It is 36.5 high both times, and the base ends at 40.5, which leaves a lip of 2.5 or 1.
    const double faceTop = 0.5 + press + kOutline, faceHeight = h - lip - press - 2 * kOutline + 1;
    canvas.roundedRect(0.5 + kOutline, faceTop, w - 2 * kOutline, faceHeight, r - kOutline);
    if (down) {
        canvas.setVertical(faceTop, face.darker(0.2), faceTop + faceHeight, face.darker(0.05));
    } else {
        canvas.setVertical(faceTop, face.lighter(0.3), faceTop + faceHeight, face.darker(0.12));
    }
    // The face's path is kept because the clip below reuses it, which cuts the square gloss to the
    // rounded corners. The restore then lifts the clip, so the content is not cut by it.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // The gloss covers the upper half, so the face reads as a raised, lit surface.
    cairo_rectangle(cr, 0, faceTop, canvas.width(), faceHeight * 0.48);
    canvas.setVertical(faceTop, rgb(0xffffff, down ? 0.1 : 0.35), faceTop + faceHeight * 0.48, rgb(0xffffff, 0.04));
    cairo_fill(cr);
    cairo_restore(cr);
    // Centred on the face rather than on the picture, so the label sinks by the same 1.5 units
    // when the button is down.
    return drawContent(canvas, options, canvas.width() / 2, faceTop + faceHeight / 2, w, faceHeight);
}

bool paintBadge(Canvas& canvas, const Options& options) {
    const Color face = options.color("face", kRuby);
    const double cx = canvas.width() / 2, cy = canvas.height() / 2;
    // The unit taken off holds the rim: on a 20 by 20 picture the radius is 9, and half of the 1.2
    // line brings the edge to 9.6 of the 10 available.
    const double radius = std::min(cx, cy) - 1;
    cairo_t* cr = canvas.cr();
    canvas.shadow([&] { cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI); }, 0, 0.5, 1.5, kShadow);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    canvas.setVertical(cy - radius, face.lighter(0.3), cy + radius, face.darker(0.2));
    cairo_fill_preserve(cr);
    canvas.setColor(kIvory);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    return drawContent(canvas, options, cx, cy, radius * 1.7, radius * 1.7);
}

bool paintRibbon(Canvas& canvas, const Options& options) {
    const Color face = options.color("face", kRuby);
    const double w = canvas.width(), h = canvas.height();
    // The height caps the tails so that a long ribbon does not get long ones. At 200 by 40 the
    // tail is 24; at 400 by 40 it is 32 instead of 48.
    const double tail = std::min(w * 0.12, h * 0.8), drop = h * 0.18;
    cairo_t* cr = canvas.cr();
    // The tails sit behind the band and a little lower, with a notch cut into each.
    for (const double side : {0.0, 1.0}) {
        // Each tail reaches inwards to 1.6 tails, under the band that starts at 1 tail, so no gap
        // can show between them. The notch goes only 0.6 of a tail deep and therefore stays in
        // sight.
        const double outer = side == 0 ? 0 : w, inner = side == 0 ? tail * 1.6 : w - tail * 1.6;
        cairo_move_to(cr, outer, drop);
        cairo_line_to(cr, inner, drop);
        cairo_line_to(cr, inner, h);
        cairo_line_to(cr, outer, h);
        cairo_line_to(cr, side == 0 ? tail * 0.6 : w - tail * 0.6, drop + (h - drop) / 2);
        cairo_close_path(cr);
        canvas.setColor(face.darker(0.35));
        cairo_fill(cr);
    }
    const double bandTop = 0, bandHeight = h - drop;
    cairo_rectangle(cr, tail, bandTop, w - 2 * tail, bandHeight);
    canvas.setVertical(bandTop, face.lighter(0.2), bandHeight, face.darker(0.15));
    cairo_fill(cr);
    cairo_rectangle(cr, tail, bandTop + 1.5, w - 2 * tail, bandHeight - 3);
    canvas.setColor(kGoldLight.withAlpha(0.7));
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    // The words are centred on the band, which ends `drop` above the picture's bottom, and get
    // only the width between the tails.
    return drawContent(canvas, options, w / 2, bandHeight / 2, w - 2 * tail, bandHeight);
}

bool paintWord(Canvas& canvas, const Options& options) {
    const std::string_view text = options.text("text");
    if (text.empty()) {
        engine::logWarning("a word picture needs text=");
        return false;
    }
    const Color fill = options.color("fill", kGold);
    const Color outline = options.color("outline", kNavyDeep);
    // The outline's visible width, by default 7% of the height but at least 1.
    const double stroke = options.number("stroke", std::max(1.0, canvas.height() * 0.07));
    const double w = canvas.width(), h = canvas.height();
    // The box leaves room for the outline on both sides and one more unit beyond it. At a height
    // of 40 the stroke is 2.8, so the letters get 32.4.
    const Font font = canvas.fit(text, heavy(h), w - 2 * stroke - 2, h - 2 * stroke - 2);
    // A mark that sits low, as a comma does, gives the height of its middle as a share of the picture.
    const double cx = w / 2, cy = h * options.number("middle", 0.5);
    cairo_t* cr = canvas.cr();
    // A factor on the shadow's opacity, not a size: 0.5 halves it, and zero or less leaves the
    // shadow out.
    const double shadow = options.number("shadow", 1);
    if (shadow > 0) {
        canvas.shadow([&] { canvas.textPath(text, font, cx, cy); }, 0, stroke * 0.6, stroke,
                      kShadow.withAlpha(shadow * kShadow.a));
    }
    canvas.textPath(text, font, cx, cy);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Twice the wanted width, because the fill that follows hides the half lying inside the
    // letters. Filling first would let the outline eat into them.
    cairo_set_line_width(cr, 2 * stroke);
    canvas.setColor(outline);
    cairo_stroke_preserve(cr);
    const auto [inkWidth, inkHeight] = canvas.inkSize(text, font);
    // The shade spans the ink rather than the picture, so a word that was fitted small by its
    // width still runs through all three tones. The pure fill colour falls at the middle, cy.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, cy - inkHeight / 2, 0, cy + inkHeight / 2);
    const Color top = fill.lighter(0.55), middle = fill, bottom = fill.darker(0.3);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(gradient, 0.5, middle.r, middle.g, middle.b, middle.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    // The context took its own reference in cairo_set_source, so ours has to be released here or
    // the pattern would leak.
    cairo_pattern_destroy(gradient);
    // A text without ink counts as a failure, although it is not empty and the painting has run.
    return inkWidth > 0;
}

bool paintEmoji(Canvas& canvas, const Options& options) {
    const std::string_view emoji = options.text("emoji");
    if (emoji.empty()) {
        engine::logWarning("an emoji picture needs emoji=");
        return false;
    }
    const double w = canvas.width(), h = canvas.height();
    if (options.has("disc")) {
        const Color disc = options.color("disc", kNavy);
        const double radius = std::min(w, h) / 2 - 1;
        cairo_arc(canvas.cr(), w / 2, h / 2, radius, 0, 2 * M_PI);
        // The light centre sits above the disc's middle, at 0.35 of the height, so the disc looks
        // lit from above.
        canvas.setRadial(w / 2, h * 0.35, radius * 1.2, disc.lighter(0.3), disc.darker(0.3));
        cairo_fill_preserve(canvas.cr());
        canvas.setColor(kGold);
        cairo_set_line_width(canvas.cr(), 1);
        cairo_stroke(canvas.cr());
    }
    // `fill` is a number here, while paintWord reads a colour from it and paintHighlight the word
    // "solid". On a square picture of 20, the share 0.62 gives a box of 12.4, whose corners lie
    // 8.8 from the centre and so within the disc's radius of 9.
    const double share = options.number("fill", options.has("disc") ? 0.62 : 0.92);
    const Font font = canvas.fit(emoji, Font{Font::kEmoji, h, 400}, w * share, h * share);
    canvas.text(emoji, font, w / 2, h / 2, kIvory);
    return true;
}

bool paintGlow(Canvas& canvas, const Options& options) {
    const Color color = options.color("color", kGoldLight);
    const double w = canvas.width(), h = canvas.height();
    cairo_t* cr = canvas.cr();
    if (options.text("shape") == "card") {
        // A halo around a card-sized rectangle in the middle, for a winning card.
        const double m = options.number("margin", 5);
        // With the default margin of 5, a blur of 5 at full strength is followed by a tighter one
        // of 3 at 0.6, which makes the halo densest near the card. This shape does not read
        // `strength`.
        for (const double pass : {1.0, 0.6}) {
            canvas.shadow([&] { canvas.roundedRect(m, m, w - 2 * m, h - 2 * m, kCornerRadius); }, 0, 0, m * pass,
                          color.withAlpha(pass));
        }
        return true;
    }
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // Scales a unit circle to the picture, so a picture that is not square gets an ellipse. The
    // gradient is set under the same scale and fades to nothing exactly at the edge.
    cairo_scale(cr, w / 2, h / 2);
    canvas.setRadial(0, 0, 1, color.withAlpha(options.number("strength", 0.9)), color.withAlpha(0));
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
    return true;
}

bool paintCheckbox(Canvas& canvas, const Options& options) {
    const double w = canvas.width(), h = canvas.height();
    cairo_t* cr = canvas.cr();
    canvas.roundedRect(1, 1, w - 2, h - 2, 3);
    // The dark tone is on top, the reverse of the panel and the button, so the box looks sunken.
    canvas.setVertical(1, kNavyDeep, h - 1, kNavy);
    cairo_fill_preserve(cr);
    canvas.setColor(kGold);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Any state but "checked", or none, gives the empty box.
    if (options.text("state") != "checked") return true;
    return drawGlyph(canvas, "check", w / 2, h / 2, std::min(w, h) * 0.75, kGoldLight);
}

// A gold frame that glows, to point at a button.
bool paintHighlight(Canvas& canvas, const Options& options) {
    const double w = canvas.width(), h = canvas.height();
    const double m = options.number("margin", 3);
    const Color color = options.color("color", kGoldLight);
    const double r = cornerFor(w - 2 * m, h - 2 * m);
    cairo_t* cr = canvas.cr();
    // Two outlines one unit to either side of the frame's line, with radii to match. With a margin
    // of 3 they begin at 2 and 4, and they shape the glow only; the gold line is stroked
    // separately.
    const auto ring = [&] {
        canvas.roundedRect(m - 1, m - 1, w - 2 * m + 2, h - 2 * m + 2, r + 1);
        canvas.roundedRect(m + 1, m + 1, w - 2 * m - 2, h - 2 * m - 2, r - 1);
    };
    const bool filled = options.text("fill") == "solid";
    if (filled) {
        canvas.shadow([&] { canvas.roundedRect(m, m, w - 2 * m, h - 2 * m, r); }, 0, 0, m, color);
        // The glow is laid with the full colour and this face over it at 0.8. The margin serves as
        // the blur too, so a wider margin also gives a softer glow.
        canvas.roundedRect(m, m, w - 2 * m, h - 2 * m, r);
        canvas.setColor(color.withAlpha(0.8));
        cairo_fill(cr);
        return true;
    }
    canvas.shadow(ring, 0, 0, m, color);
    canvas.roundedRect(m, m, w - 2 * m, h - 2 * m, r);
    canvas.setColor(color);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return true;
}

// A plain white outline, tinted and cut by a progress node.
bool paintRing(Canvas& canvas, const Options& options) {
    const double thickness = options.number("thickness", 3);
    const double w = canvas.width(), h = canvas.height();
    // The path runs half a thickness inside the edge, so the line fills the outermost `thickness`
    // units exactly. The added half thickness gives the line's inner edge a corner of
    // kCornerRadius.
    canvas.roundedRect(thickness / 2, thickness / 2, w - thickness, h - thickness, kCornerRadius + thickness / 2);
    canvas.setColor(rgb(0xffffff));
    cairo_set_line_width(canvas.cr(), thickness);
    cairo_stroke(canvas.cr());
    return true;
}

// A flat stripe across a list: a soft vertical shade from `face` to `shade`, with a thin `rule` along its bottom.
bool paintBand(Canvas& canvas, const Options& options) {
    const double w = canvas.width(), h = canvas.height();
    const Color face = options.color("face", kIvory);
    cairo_rectangle(canvas.cr(), 0, 0, w, h);
    // Without `shade` the lower tone is derived from `face`, so a recipe can recolour the stripe
    // with one option.
    canvas.setVertical(0, face, h, options.color("shade", face.darker(0.08)));
    cairo_fill(canvas.cr());
    if (options.has("rule")) {
        cairo_rectangle(canvas.cr(), 0, h - 1, w, 1);
        canvas.setColor(options.color("rule", kGold));
        cairo_fill(canvas.cr());
    }
    return true;
}

// A dark rounded field behind a figure.
bool paintPill(Canvas& canvas, const Options& options) {
    const double w = canvas.width(), h = canvas.height();
    // Round at the ends, lying or standing.
    canvas.roundedRect(0.5, 0.5, w - 1, h - 1, std::min(w, h) / 2);
    canvas.setColor(options.color("face", kNavyDeep.withAlpha(0.8)));
    cairo_fill_preserve(canvas.cr());
    canvas.setColor(kGold.withAlpha(0.85));
    cairo_set_line_width(canvas.cr(), 0.6);
    cairo_stroke(canvas.cr());
    return true;
}

// A speech balloon's body: a light rounded field with a thin edge, stretched as a nine-slice.
bool paintBubble(Canvas& canvas, const Options& options) {
    const double w = canvas.width(), h = canvas.height();
    // The corner comes from the recipe and not from the picture's size, so it stays the same when
    // the picture is made larger.
    const double r = options.number("radius", 6);
    canvas.roundedRect(0.75, 0.75, w - 1.5, h - 1.5, r);
    canvas.setColor(options.color("face", kIvory));
    cairo_fill_preserve(canvas.cr());
    canvas.setColor(options.color("edge", kNavyDeep));
    cairo_set_line_width(canvas.cr(), 1);
    cairo_stroke(canvas.cr());
    return true;
}

// A speech balloon's tail: a triangle whose base lies on the picture's top (or right) edge and whose point goes
// down (or left); the base is left open, so that it melts into the body it overlaps. Pointing up, it is a tab that
// stands on a strip: the triangle fills the top `tip` points and the rest of the picture stays clear.
bool paintTail(Canvas& canvas, const Options& options) {
    const double w = canvas.width(), h = canvas.height();
    const std::string_view point = options.text("point");
    cairo_t* cr = canvas.cr();
    if (point == "up") {
        // The tip is capped at the picture's height. On a picture 8 high, a tip of 5 leaves the
        // lower 3 units clear, while 12 is taken as 8.
        const double tip = std::min(options.number("tip", h), h);
        cairo_move_to(cr, 0.5, tip);
        cairo_line_to(cr, w / 2, 0.75);
        cairo_line_to(cr, w - 0.5, tip);
    } else if (point == "left") {
        cairo_move_to(cr, w, 0.5);
        cairo_line_to(cr, 0.75, h / 2);
        cairo_line_to(cr, w, h - 0.5);
    } else {
        cairo_move_to(cr, 0.5, 0);
        cairo_line_to(cr, w / 2, h - 0.75);
        cairo_line_to(cr, w - 0.5, 0);
    }
    canvas.setColor(options.color("face", kIvory));
    // cairo closes an open path for filling but not for stroking. That is what leaves the base
    // without an edge, so a cairo_close_path here would draw a line across it.
    cairo_fill_preserve(cr);
    canvas.setColor(options.color("edge", kNavyDeep));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return true;
}

// A ring of small four-pointed sparks around a clear middle, to spin over a face without hiding it.
bool paintHalo(Canvas& canvas, const Options& options) {
    const double w = canvas.width(), h = canvas.height();
    // The count is cut to a whole number and is never below 3: 8.9 gives 8 and 1 gives 3.
    const int sparks = std::max(3, static_cast<int>(options.number("sparks", 8)));
    // Together they come to 0.49 of the smaller side, so the points of the sparks stay within the
    // picture. At 64 by 64 that is 25.6 + 5.76 = 31.36 out of 32. Raise one only by lowering the
    // other.
    const double radius = std::min(w, h) * 0.4, reach = std::min(w, h) * 0.09;
    const Color color = options.color("color", kGoldLight);
    cairo_t* cr = canvas.cr();
    for (int i = 0; i < sparks; ++i) {
        const double angle = 2 * M_PI * i / sparks;
        const double x = w / 2 + radius * std::cos(angle), y = h / 2 + radius * std::sin(angle);
        // Every other spark is smaller, so the ring twinkles as it turns.
        const double r = i % 2 == 0 ? reach : reach * 0.6;
        // The four waist points lie at 0.28 of the radius on both axes; a smaller share makes the
        // spark thinner. The path is needed twice, for the glow and for the lighter face over it.
        const auto star = [&] {
            cairo_move_to(cr, x, y - r);
            cairo_line_to(cr, x + r * 0.28, y - r * 0.28);
            cairo_line_to(cr, x + r, y);
            cairo_line_to(cr, x + r * 0.28, y + r * 0.28);
            cairo_line_to(cr, x, y + r);
            cairo_line_to(cr, x - r * 0.28, y + r * 0.28);
            cairo_line_to(cr, x - r, y);
            cairo_line_to(cr, x - r * 0.28, y - r * 0.28);
            cairo_close_path(cr);
        };
        canvas.shadow(star, 0, 0, r * 0.8, color);
        star();
        canvas.setColor(color.lighter(0.5));
        cairo_fill(cr);
    }
    return true;
}

// One blossom petal pointing up, notched at its tip and flushed towards its base, for particles to scatter.
bool paintPetal(Canvas& canvas, const Options& options) {
    const double w = canvas.width(), h = canvas.height();
    const Color face = options.color("face", kRuby.lighter(0.62));
    const double cx = w / 2;
    cairo_t* cr = canvas.cr();
    // Runs from the base up the left side, into the notch and down the right. The two curves
    // mirror each other (0.02 with 0.98, 0.04 with 0.96), so a change to one needs its
    // counterpart. At 12 by 14 the base is at (6, 13.44) and the notch at (6, 2.8).
    const auto outline = [&] {
        cairo_move_to(cr, cx, h * 0.96);
        cairo_curve_to(cr, w * 0.02, h * 0.72, w * 0.04, h * 0.12, cx - w * 0.2, h * 0.05);
        cairo_line_to(cr, cx, h * 0.2);
        cairo_line_to(cr, cx + w * 0.2, h * 0.05);
        cairo_curve_to(cr, w * 0.96, h * 0.12, w * 0.98, h * 0.72, cx, h * 0.96);
        cairo_close_path(cr);
    };
    outline();
    canvas.setVertical(0, face.lighter(0.55), h, face.darker(0.06));
    cairo_fill(cr);
    // A faint vein from the base, so the petal turns as it falls.
    cairo_move_to(cr, cx, h * 0.9);
    cairo_curve_to(cr, cx - w * 0.04, h * 0.6, cx, h * 0.4, cx, h * 0.3);
    canvas.setColor(face.darker(0.12).withAlpha(0.45));
    // At least half a unit, so the vein does not vanish on a small petal.
    cairo_set_line_width(cr, std::max(0.5, w * 0.05));
    cairo_stroke(cr);
    return true;
}

// A right wing of three feathers, rooted at the upper left corner and sweeping out and down; mirrored for the left.
bool paintWing(Canvas& canvas, const Options& options) {
    const double w = canvas.width(), h = canvas.height();
    const Color face = options.color("face", kIvory);
    const Color edge = options.color("edge", kGold);
    cairo_t* cr = canvas.cr();
    // From the longest, drawn first, to the shortest over it.
    for (const double reach : {1.0, 0.8, 0.6}) {
        // At 18 by 30 the feathers end at (17, 27.5), (13.4, 23.9) and (9.8, 20.3). All three
        // start at (1, 1) and return to the left side at 0.28 of the height, so they share one
        // root.
        const double tipX = w * reach - 1;
        const double tipY = h * (0.35 + 0.6 * reach);
        cairo_move_to(cr, 1, 1);
        cairo_curve_to(cr, w * 0.55 * reach, 0, tipX, tipY * 0.35, tipX, tipY - 1);
        cairo_curve_to(cr, tipX * 0.6, tipY * 0.75, w * 0.15, h * 0.35, 1, h * 0.28);
        cairo_close_path(cr);
        // The shade spans the whole picture and not the single feather, and the longer feathers
        // darken more towards the bottom, which sets them apart from those lying over them.
        canvas.setVertical(0, face.lighter(0.3), h, face.darker(0.1 * reach));
        cairo_fill_preserve(cr);
        canvas.setColor(edge);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    return true;
}

// Ties the painter's word to its function. A new painter can be reached through basicPainters only
// once it has a row here.
constexpr Painter kPainters[] = {
    {"panel", paintPanel, {48, 48}}, {"button", paintButton, {0, 0}},       {"badge", paintBadge, {20, 20}},
    {"ribbon", paintRibbon, {0, 0}}, {"word", paintWord, {0, 0}},           {"emoji", paintEmoji, {20, 20}},
    {"glow", paintGlow, {36, 36}},   {"checkbox", paintCheckbox, {14, 14}}, {"highlight", paintHighlight, {20, 20}},
    {"ring", paintRing, {0, 0}},     {"pill", paintPill, {0, 0}},           {"bubble", paintBubble, {24, 24}},
    {"tail", paintTail, {10, 8}},    {"band", paintBand, {0, 0}},           {"petal", paintPetal, {12, 14}},
    {"wing", paintWing, {18, 30}},   {"halo", paintHalo, {64, 64}},
};

}  // namespace

// The span points into a constant table that lasts as long as the program, so callers may keep it.
std::span<const Painter> basicPainters() {
    return kPainters;
}

}  // namespace package
