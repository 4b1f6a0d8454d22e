// Playing cards and chips: the pieces a player watches most, so they are drawn big and plain.
#include <array>
#include <cmath>
#include <string>

#include "assets/builder/Painters.h"
#include "engine/base/Log.h"

namespace package {
namespace {

using namespace palette;

struct Suit {
    char code;
    std::string_view symbol;
    Color color;
};

// Card codes: suit '1' spades, '2' hearts, '3' diamonds, '4' clubs.
constexpr std::array<Suit, 4> kSuits{{
    {'1', "♠", kInk},
    {'2', "♥", kRuby},
    {'3', "♦", kRuby},
    {'4', "♣", kInk},
}};

// One character of the card code and what the face shows for it; an empty figure means the big
// suit is drawn.
struct Rank {
    char code;
    std::string_view label;
    /// Court cards show a figure in place of the big suit.
    std::string_view figure;
};

// A code has exactly one character for the rank, so ten is 'T' while its label stays "10".
constexpr std::array<Rank, 13> kRanks{{
    {'1', "A", {}},
    {'2', "2", {}},
    {'3', "3", {}},
    {'4', "4", {}},
    {'5', "5", {}},
    {'6', "6", {}},
    {'7', "7", {}},
    {'8', "8", {}},
    {'9', "9", {}},
    {'T', "10", {}},
    {'J', "J", "💂"},
    {'Q', "Q", "👸"},
    {'K', "K", "🤴"},
}};

void cardShape(const Canvas& canvas) {
    // The half point inset keeps a 1 point outline inside the canvas: at width 48 the path runs
    // from 0.5 to 47.5 and the stroke from 0 to 48.
    canvas.roundedRect(0.5, 0.5, canvas.width() - 1, canvas.height() - 1, kCornerRadius);
}

// Paints from back to front: paper and outline, the index at the top left, then either a big suit
// or a framed figure at the lower right. Sizes are fractions of the canvas, so the layout follows
// its proportions.
void paintFace(const Canvas& canvas, const Suit& suit, const Rank& rank) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    cardShape(canvas);
    canvas.setVertical(0, kPaper, h, kIvory.darker(0.04));
    // Keeps the path, so the same outline can be stroked next.
    cairo_fill_preserve(cr);
    canvas.setColor(rgb(0xb9b3a4));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    // The index is large because the table shows cards at a third of their size.
    const double indexX = w * 0.27;
    // The width limit is there for "10", the one label with two characters; a label that fits
    // already keeps its size.
    const Font rankFont = canvas.fit(rank.label, Font{Font::kSans, h * 0.34, 900}, w * 0.42, h * 0.3);
    canvas.text(rank.label, rankFont, indexX, h * 0.2, suit.color);
    canvas.text(suit.symbol, Font{Font::kSymbols, h * 0.22, 400}, indexX, h * 0.45, suit.color);

    const double bigX = w * 0.64, bigY = h * 0.7;
    if (rank.figure.empty()) {
        canvas.text(suit.symbol, Font{Font::kSymbols, h * 0.5, 400}, bigX, bigY, suit.color);
        // Ranks without a figure are finished here; what follows is for the court cards.
        return;
    }
    // On a 48 by 66 card the frame is 26.88 by 33 and centred on (30.72, 46.2), so it ends about 3
    // points short of the right and bottom edges.
    const double frameW = w * 0.56, frameH = h * 0.5;
    canvas.roundedRect(bigX - frameW / 2, bigY - frameH / 2, frameW, frameH, kCornerRadius / 2);
    canvas.setVertical(bigY - frameH / 2, kGoldLight.lighter(0.5), bigY + frameH / 2, kGoldLight);
    cairo_fill_preserve(cr);
    canvas.setColor(kGold);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    const Font figure = canvas.fit(rank.figure, Font{Font::kEmoji, frameH, 400}, frameW * 0.85, frameH * 0.8);
    // The emoji bring their own colours, so the ivory does not tint them.
    canvas.text(rank.figure, figure, bigX, bigY, kIvory);
}

void paintBack(const Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    cardShape(canvas);
    canvas.setColor(kPaper);
    cairo_fill(cr);
    const double m = 2.5;
    canvas.roundedRect(m, m, w - 2 * m, h - 2 * m, kCornerRadius - 1.5);
    canvas.setVertical(m, kNavyLight, h - m, kNavyDeep);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // Uses up the path kept by the fill, so the lattice stays within the rounded blue panel.
    cairo_clip(cr);
    // A lattice of gold lines, the pattern of a back that shows no card.
    const double step = w / 6;
    canvas.setColor(kGold.withAlpha(0.35));
    cairo_set_line_width(cr, 0.6);
    // Starts a full height to the left, because each line moves sideways by h on its way across;
    // starting at 0 would leave the left side with half a lattice.
    for (double x = -h; x < w + h; x += step) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + h, h);
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + h, 0);
    }
    cairo_stroke(cr);
    // Lifts the clip again, so that the border and medallion are drawn whole.
    cairo_restore(cr);
    canvas.roundedRect(m + 2, m + 2, w - 2 * m - 4, h - 2 * m - 4, kCornerRadius - 3);
    canvas.setColor(kGold);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    const double radius = w * 0.26;
    cairo_arc(cr, w / 2, h / 2, radius, 0, 2 * M_PI);
    // The gradient's centre sits a third of the radius above the middle, which makes the medallion
    // look lit from above.
    canvas.setRadial(w / 2, h / 2 - radius / 3, radius * 1.3, kGoldLight, kGoldDeep);
    cairo_fill_preserve(cr);
    canvas.setColor(kNavyDeep);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    canvas.text("♠", Font{Font::kSymbols, radius * 1.5, 400}, w / 2, h / 2, kNavy);
}

// Reads a code of suit then rank: "1T" is the ten of spades and "3Q" the queen of diamonds.
// Anything else except "back" is reported and nothing is painted.
bool paintCard(Canvas& canvas, const Options& options) {
    const std::string_view code = options.text("code");
    if (code == "back") {
        paintBack(canvas);
        return true;
    }
    const auto* const suit = std::find_if(kSuits.begin(), kSuits.end(),
                                          [&](const Suit& s) { return code.size() == 2 && s.code == code[0]; });
    const auto* const rank = std::find_if(kRanks.begin(), kRanks.end(),
                                          [&](const Rank& r) { return code.size() == 2 && r.code == code[1]; });
    if (suit == kSuits.end() || rank == kRanks.end()) {
        engine::logWarning("\"{}\" is no card code", code);
        return false;
    }
    paintFace(canvas, *suit, *rank);
    return true;
}

bool paintChip(Canvas& canvas, const Options& options) {
    const Color face = options.color("face", kRuby);
    const Color stripe = options.color("stripe", kIvory);
    cairo_t* cr = canvas.cr();
    const double cx = canvas.width() / 2, cy = canvas.height() / 2;
    // The half point margin leaves room at the rim; a 20 point chip gets radius 9.5.
    const double radius = std::min(cx, cy) - 0.5;
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    canvas.setRadial(cx, cy - radius * 0.4, radius * 1.5, face.lighter(0.25), face.darker(0.3));
    cairo_fill(cr);

    // Six inlays on the rim, as on a real clay chip.
    constexpr int kInlays = 6;
    const double inner = radius * 0.68;
    canvas.setColor(stripe);
    for (int i = 0; i < kInlays; ++i) {
        // The inlays sit 60 degrees apart and reach about 12.9 degrees to either side of their
        // middle, so the gaps are a little wider than the inlays.
        const double middle = i * 2 * M_PI / kInlays, half = M_PI / 14;
        cairo_arc(cr, cx, cy, radius - 0.4, middle - half, middle + half);
        // Runs back along the inner edge, so that closing the path gives a ring segment and not a
        // wedge.
        cairo_arc_negative(cr, cx, cy, inner, middle + half, middle - half);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    // Slightly smaller than the inlays' inner edge, which leaves a thin ring of the face between
    // them.
    cairo_arc(cr, cx, cy, inner - 0.3, 0, 2 * M_PI);
    canvas.setRadial(cx, cy - inner * 0.5, inner * 1.6, face.lighter(0.45), face.darker(0.1));
    cairo_fill(cr);
    const double dash[] = {radius * 0.22, radius * 0.16};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_arc(cr, cx, cy, inner * 0.78, 0, 2 * M_PI);
    canvas.setColor(stripe.withAlpha(0.85));
    // The lower limit keeps the dashes visible on small chips; it takes over below a radius of
    // 7.5.
    cairo_set_line_width(cr, std::max(0.6, radius * 0.08));
    cairo_stroke(cr);
    // The dash pattern stays in the context until it is reset, and the outline that follows must
    // be solid.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_arc(cr, cx, cy, radius - 0.25, 0, 2 * M_PI);
    canvas.setColor(face.darker(0.55));
    cairo_set_line_width(cr, 0.5);
    cairo_stroke(cr);
    return true;
}

constexpr Painter kPainters[] = {
    {"card", paintCard, {48, 66}},
    {"chip", paintChip, {20, 20}},
};

}  // namespace

std::span<const Painter> cardPainters() {
    // The span points at a constant array that lasts as long as the program, so callers may keep
    // it.
    return kPainters;
}

}  // namespace package
