// The slot machines: the cabinet around the reels, the reel symbols, the lever's ball and the spinning coin.
#include <cmath>

#include "assets/builder/Painters.h"
#include "engine/base/Log.h"

namespace package {
namespace {

using namespace palette;

// Where the cabinet's parts lie, in points from its upper left corner; the machine page puts its reels, ticker,
// jackpot counter and controls over them.
struct CabinetPlan {
    double window[4];   // x, y, width, height of the reel window
    double marquee[4];  // the strip of the ticker and the jackpot counter
    double deck;        // top of the control deck
};
constexpr CabinetPlan kPlan{{55, 79.5, 210, 98}, {28, 22, 264, 46}, 188};

void goldStroke(const Canvas& canvas, double top, double bottom, double width) {
    canvas.setVertical(top, kGoldLight, bottom, kGoldDeep);
    cairo_set_line_width(canvas.cr(), width);
    cairo_stroke(canvas.cr());
}

/// The body with rounded shoulders, and over it the gold crown that carries the title.
void paintCabinetBody(const Canvas& canvas, Color face, std::string_view motif) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    const auto body = [&] { canvas.roundedRect(6, 14, w - 12, h - 16, 18); };
    canvas.shadow(body, 0, 3, 6, kShadow);
    body();
    canvas.setVertical(14, face.lighter(0.25), h, face.darker(0.45));
    cairo_fill_preserve(cr);
    goldStroke(canvas, 14, h, 3);
    canvas.roundedRect(12, 20, w - 24, h - 28, 13);
    canvas.setColor(kGoldLight.withAlpha(0.35));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);

    const auto crown = [&] {
        cairo_move_to(cr, w * 0.2, 22);
        cairo_curve_to(cr, w * 0.3, -2, w * 0.7, -2, w * 0.8, 22);
        cairo_close_path(cr);
    };
    canvas.shadow(crown, 0, 1, 2, kShadow);
    crown();
    canvas.setVertical(0, kGoldLight, 22, kGoldDeep);
    cairo_fill(cr);
    canvas.text(motif, Font{Font::kSymbols, 9, 400}, w * 0.27, 16, face.darker(0.3));
    canvas.text(motif, Font{Font::kSymbols, 9, 400}, w * 0.73, 16, face.darker(0.3));
}

/// The reel window: a deep well, a gold frame and the payline's markers on both sides.
void paintReelWindow(const Canvas& canvas, Color face) {
    cairo_t* cr = canvas.cr();
    const auto* r = kPlan.window;
    canvas.roundedRect(r[0] - 9, r[1] - 9, r[2] + 18, r[3] + 18, 10);
    canvas.setVertical(r[1] - 9, kGoldLight, r[1] + r[3] + 9, kGoldDeep);
    cairo_fill(cr);
    canvas.roundedRect(r[0] - 4, r[1] - 4, r[2] + 8, r[3] + 8, 6);
    canvas.setColor(face.darker(0.6));
    cairo_fill(cr);
    canvas.roundedRect(r[0], r[1], r[2], r[3], 3);
    canvas.setVertical(r[1], rgb(0xfff8e6), r[1] + r[3], rgb(0xe6dcc4));
    cairo_fill(cr);
    for (int divider = 1; divider <= 2; ++divider) {
        const double x = r[0] + r[2] * divider / 3.0 - 0.5 + (divider == 2 ? 1 : 0);
        cairo_rectangle(cr, x - 0.75, r[1], 1.5, r[3]);
        canvas.setColor(kGoldDeep.withAlpha(0.8));
        cairo_fill(cr);
    }
    const double payline = r[1] + r[3] / 2;
    for (const double side : {-1.0, 1.0}) {
        const double tip = side < 0 ? r[0] - 3 : r[0] + r[2] + 3;
        cairo_move_to(cr, tip, payline);
        cairo_line_to(cr, tip - side * 8, payline - 6);
        cairo_line_to(cr, tip - side * 8, payline + 6);
        cairo_close_path(cr);
        canvas.setColor(kRuby);
        cairo_fill_preserve(cr);
        canvas.setColor(kGoldLight);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

/// Lamp sockets down both pillars, where the win effect lights its lamps: six or eight of them.
void paintLampSockets(const Canvas& canvas, Color face, bool six) {
    cairo_t* cr = canvas.cr();
    const double inset = six ? 22 : 15;
    static constexpr double kEightRows[] = {99, 123.5, 155.5, 179};
    static constexpr double kSixRows[] = {78, 110, 141};
    for (const double x : {inset, canvas.width() - inset}) {
        for (const double y : six ? std::span<const double>(kSixRows) : std::span<const double>(kEightRows)) {
            cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
            canvas.setRadial(x, y - 1.5, 5, face.lighter(0.5), face.darker(0.5));
            cairo_fill_preserve(cr);
            canvas.setColor(kGold);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }
}

/// The machine's body: a crown for the title, the marquee, the reel window in a gold frame with lamp sockets on both
/// pillars, and the control deck. `face` gives the theme's colour, `accent` the glass of the marquee.
bool paintCabinet(Canvas& canvas, const Options& options) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    const Color face = options.color("face", kRuby);
    const Color accent = options.color("accent", kNavyDeep);
    paintCabinetBody(canvas, face, options.text("motif", "✦"));

    // The marquee: dark glass under the ticker and the jackpot counter.
    const auto* m = kPlan.marquee;
    canvas.roundedRect(m[0], m[1], m[2], m[3], 7);
    canvas.setVertical(m[1], accent.lighter(0.12), m[1] + m[3], accent.darker(0.4));
    cairo_fill_preserve(cr);
    goldStroke(canvas, m[1], m[1] + m[3], 1.5);

    paintReelWindow(canvas, face);
    paintLampSockets(canvas, face, options.text("lamps") == "six");

    // The control deck under the window.
    canvas.roundedRect(24, kPlan.deck, w - 48, h - kPlan.deck - 8, 8);
    canvas.setVertical(kPlan.deck, face.darker(0.35), h - 8, face.darker(0.6));
    cairo_fill_preserve(cr);
    goldStroke(canvas, kPlan.deck, h - 8, 1.2);
    return true;
}

/// One reel symbol: an emoji or a heavy word, with a soft shadow on the reel's paper.
bool paintSymbol(Canvas& canvas, const Options& options) {
    const double w = canvas.width(), h = canvas.height();
    if (options.has("emoji")) {
        const std::string_view emoji = options.text("emoji");
        const Font font = canvas.fit(emoji, Font{Font::kEmoji, h, 400}, w * 0.8, h * 0.8);
        canvas.shadow([&] { canvas.textPath(emoji, font, w / 2, h / 2 + 1); }, 0, 1.5, 2, rgb(0x000000, 0.35));
        canvas.text(emoji, font, w / 2, h / 2, kIvory);
        return true;
    }
    const std::string_view word = options.text("text");
    if (word.empty()) {
        engine::logWarning("a symbol needs emoji= or text=");
        return false;
    }
    const Font font = canvas.fit(word, Font{Font::kSans, h * 0.8, 900}, w * 0.86, h * 0.8);
    const Color fill = options.color("fill", kRuby);
    const Color outline = options.color("outline", kGoldLight);
    canvas.shadow([&] { canvas.textPath(word, font, w / 2, h / 2 + 1); }, 0, 1.5, 2, rgb(0x000000, 0.4));
    canvas.textPath(word, font, w / 2, h / 2);
    cairo_set_line_width(canvas.cr(), 3);
    cairo_set_line_join(canvas.cr(), CAIRO_LINE_JOIN_ROUND);
    canvas.setColor(outline);
    cairo_stroke_preserve(canvas.cr());
    canvas.setVertical(h * 0.15, fill.lighter(0.25), h * 0.85, fill.darker(0.25));
    cairo_fill(canvas.cr());
    return true;
}

/// A gold coin seen from `turn` 0 (face on) to 4 (edge on), for the coins that golden time throws.
bool paintCoin(Canvas& canvas, const Options& options) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    const double turn = std::clamp(options.number("turn", 0), 0.0, 4.0);
    const double rx = std::max(w / 2 - 1, 1.0) * std::max(std::cos(turn * M_PI / 8.5), 0.12);
    const double ry = h / 2 - 1;
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    canvas.setVertical(0, kGoldLight, h, kGoldDeep);
    cairo_fill_preserve(cr);
    canvas.setColor(kGoldDeep.darker(0.3));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (rx > w * 0.25) canvas.text("$", Font{Font::kSans, h * 0.55, 900}, w / 2, h / 2, kGoldDeep.darker(0.2));
    return true;
}

/// A glass ball with a highlight: the lever's knob.
bool paintBall(Canvas& canvas, const Options& options) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    const double radius = std::min(w, h) / 2 - 1;
    const Color face = options.color("face", kRuby);
    canvas.shadow([&] { cairo_arc(cr, w / 2, h / 2, radius, 0, 2 * M_PI); }, 0, 1, 2, kShadow);
    cairo_arc(cr, w / 2, h / 2, radius, 0, 2 * M_PI);
    canvas.setRadial(w * 0.4, h * 0.35, radius * 1.3, face.lighter(0.45), face.darker(0.45));
    cairo_fill(cr);
    cairo_arc(cr, w * 0.38, h * 0.33, radius * 0.3, 0, 2 * M_PI);
    canvas.setColor(rgb(0xffffff, 0.65));
    cairo_fill(cr);
    return true;
}

/// The jackpot plate over the marquee: the word on its left, a dark well for the counter's digits on its right.
bool paintJackpotPlate(Canvas& canvas, const Options& options) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    const double split = w * options.number("split", 0.42);
    canvas.roundedRect(split, 1, w - split - 1, h - 2, 3);
    canvas.setVertical(1, rgb(0x120305), h - 1, rgb(0x2a0609));
    cairo_fill_preserve(cr);
    goldStroke(canvas, 1, h - 1, 1);
    const std::string_view word = options.text("text", "JACKPOT");
    const Font font = canvas.fit(word, Font{Font::kSans, h * 0.8, 900}, split - 6, h * 0.75);
    canvas.textPath(word, font, split / 2, h / 2);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    canvas.setColor(options.color("outline", kRuby.darker(0.4)));
    cairo_stroke_preserve(cr);
    canvas.setVertical(h * 0.2, kGoldLight, h * 0.8, kGold);
    cairo_fill(cr);
    return true;
}

constexpr Painter kPainters[] = {
    {"jackpotplate", paintJackpotPlate, {250, 18}},
    {"cabinet", paintCabinet, {320, 250}},
    {"symbol", paintSymbol, {60, 54}},
    {"coin", paintCoin, {16, 16}},
    {"ball", paintBall, {26, 26}},
};

}  // namespace

std::span<const Painter> slotPainters() {
    return kPainters;
}

}  // namespace package
