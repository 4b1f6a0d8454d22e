// The casino's own pictures: the pages that teach a game (a titled sheet of rules, pay tables and example hands,
// painted from plain lines), the digits of the jackpot's LED board, the hub's game tiles and the rays of its light.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "assets/builder/Painters.h"
#include "engine/base/Log.h"

namespace package {
namespace {

using namespace palette;

// Measures of the guide sheet, in points. The margins and the title band keep their size when a
// crowded page is shrunk; only the lines and what stands in them are scaled. kTitleHeight counts
// from the top of the canvas, not from the frame, so it is also the y of the rule under the title.
constexpr double kFrameInset = 4;
constexpr double kTitleHeight = 36;
constexpr double kSideMargin = 18;
constexpr double kBottomMargin = 12;
constexpr double kColumnGap = 16;
// Example cards step 15 + 2 = 17 points along a line. paintFan takes just the 5 to 7 shape from
// these figures, not the size.
constexpr double kCardWidth = 15, kCardHeight = 21, kCardGap = 2;

enum class Kind { Heading, Row, Cards, Text };

/// One line of a page: "## heading", "left~right~..." for a row of a table with one or more figures on the right,
/// "@1T,1J label~right" for example cards before the label, and anything else as plain text.
struct Line {
    Kind kind;
    // Codes in drawing order, filled only for Kind::Cards. One code the card painter refuses fails
    // the whole page.
    std::vector<std::string> cards;
    std::string left;
    // Figures from left to right; when empty, their part of the width goes to the label.
    std::vector<std::string> right;
};

// Unscaled heights. paintGuide adds them up to find the scale and paintColumn steps down by them
// times that scale, so both must use this function or a full column would run past the bottom
// margin. A card line is 21 + 4 = 25, which leaves 2 points above and below the cards.
double lineHeight(Kind kind) {
    switch (kind) {
    case Kind::Heading: return 21;
    case Kind::Row: return 17;
    case Kind::Cards: return kCardHeight + 4;
    case Kind::Text: return 15;
    }
    return 15;
}

// Keeps empty parts and returns at least one, even for empty text, which is what lets parseLine
// read cells[0] unchecked. "a~~b" gives "a", "" and "b".
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // After a trailing separator start equals the text's size, which substr still accepts, so
        // the last part comes out empty.
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// The prefixes are tested before any '~' is looked for, so a heading or a card line may carry
// figures too. "## " needs its space: "##Pays" falls through and becomes plain text.
Line parseLine(const std::string& text) {
    if (text.starts_with("## ")) {
        std::vector<std::string> cells = split(std::string_view(text).substr(3), '~');
        return {Kind::Heading, {}, cells[0], {cells.begin() + 1, cells.end()}};
    }
    if (text.starts_with("@")) {
        // In "@1T,1J Pair~x2" the space is at 6, so the codes are the 5 characters after '@' and
        // the rest splits into the label "Pair" and the figure "x2". Without a space the label is
        // empty and the codes run to the end, because substr cuts the huge count down to what is
        // there.
        const std::size_t space = text.find(' ');
        std::vector<std::string> cells = split(space == std::string::npos ? "" : text.substr(space + 1), '~');
        Line line{Kind::Cards, split(std::string_view(text).substr(1, space - 1), ','), cells[0], {}};
        line.right.assign(cells.begin() + 1, cells.end());
        return line;
    }
    std::vector<std::string> cells = split(text, '~');
    // A single '~' is enough to make a row: "Flush~5~6" has the label "Flush" and the figures "5"
    // and "6".
    if (cells.size() > 1) return {Kind::Row, {}, cells[0], {cells.begin() + 1, cells.end()}};
    return {Kind::Text, {}, text, {}};
}

/// Text with its ink's left edge at x, centred on y, shrunk to the width it may take.
void leftText(const Canvas& canvas, std::string_view text, Font font, double x, double y, double maxWidth,
              Color color) {
    if (text.empty()) return;
    font = canvas.fit(text, font, maxWidth, font.size * 1.4);
    // Measured after the fit, since shrinking the font narrows the ink. canvas.text is given the
    // middle of the text, hence the half width added to x.
    const double width = canvas.inkSize(text, font).first;
    canvas.text(text, font, x + width / 2, y, color);
}

void centredText(const Canvas& canvas, std::string_view text, Font font, double cx, double y, double maxWidth,
                 Color color) {
    if (text.empty()) return;
    canvas.text(text, canvas.fit(text, font, maxWidth, font.size * 1.4), cx, y, color);
}

/// A card face of whole points, its upper left corner at (x, y) of the canvas as it stands transformed.
bool paintSmallCard(const Canvas& canvas, const std::string& code, double x, double y, PointSize size) {
    const Painter* card = findPainter("card");
    Canvas face(size, canvas.pixelsPerPoint());
    Options options;
    options.set("code", code);
    if (!card || !card->paint(face, options)) return false;
    const Surface picture = face.takeSurface();
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The picture's surface is measured in pixels while this canvas draws in points. At 2 pixels a
    // point, a card 15 points wide is 30 pixels wide, and halving brings it back to 15.
    cairo_scale(cr, 1.0 / canvas.pixelsPerPoint(), 1.0 / canvas.pixelsPerPoint());
    cairo_set_source_surface(cr, picture.get(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    return true;
}

// Painted from back to front: the face's gradient, a faint light over it, the frame, then the
// title band with its rule and the title. Both cairo_paint calls cover the whole canvas, so
// anything drawn before this call would be hidden.
void paintSheet(const Canvas& canvas, Color face, Color accent, std::string_view title) {
    cairo_t* cr = canvas.cr();
    const double w = canvas.width(), h = canvas.height();
    canvas.setVertical(0, face.lighter(0.12), h, face.darker(0.4));
    cairo_paint(cr);
    canvas.setRadial(w / 2, h * 0.3, w * 0.7, rgb(0xffffff, 0.08), rgb(0x000000, 0));
    cairo_paint(cr);
    canvas.roundedRect(kFrameInset, kFrameInset, w - 2 * kFrameInset, h - 2 * kFrameInset, kCornerRadius);
    canvas.setColor(accent.withAlpha(0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);

    // The band starts a point inside the frame's line, which is 1.2 wide and so reaches only 0.6
    // inwards; the sides of the frame stay visible.
    cairo_rectangle(cr, kFrameInset + 1, kFrameInset + 1, w - 2 * kFrameInset - 2, kTitleHeight - kFrameInset);
    canvas.setVertical(kFrameInset, face.darker(0.45), kTitleHeight, face.darker(0.2));
    cairo_fill(cr);
    cairo_rectangle(cr, kFrameInset + 1, kTitleHeight, w - 2 * kFrameInset - 2, 1);
    canvas.setColor(accent);
    cairo_fill(cr);
    const Font font = canvas.fit(title, Font{Font::kSans, 19, 900}, w - 60, kTitleHeight - 12);
    canvas.textPath(title, font, w / 2, (kFrameInset + kTitleHeight) / 2 + 1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2.4);
    canvas.setColor(kNavyDeep);
    // The outline is stroked first and the path kept, then the fill covers the inner half of the
    // stroke. Of the 2.4 points, 1.2 remain outside the letters; in the other order the stroke
    // would eat into them.
    cairo_stroke_preserve(cr);
    canvas.setVertical(kFrameInset + 6, accent.lighter(0.5), kTitleHeight - 6, accent.darker(0.15));
    cairo_fill(cr);
}

/// The figures of a row share its right part, each centred in its own share; the share grows with their number.
double figuresWidth(const Line& line, double width) {
    const double cells = static_cast<double>(line.right.size());
    // One figure gets 0.3 of the width, two 0.4, three 0.5, and four or more 0.6, so the label
    // keeps at least 0.4. The zero case is separate because the formula would still reserve 0.2
    // for no figures.
    return cells == 0 ? 0 : width * std::min(0.6, 0.3 + 0.1 * (cells - 1));
}

void paintFigures(const Canvas& canvas, const Line& line, const Font& font, double right, double width, double y,
                  Color color) {
    // `right` is the x of the right edge, and the line must have a figure, as the share divides by
    // their number; callers check that. With two figures in 76 points each share is 38, and the
    // centres fall 57 and 19 points left of the edge.
    const double share = width / static_cast<double>(line.right.size());
    for (std::size_t i = 0; i < line.right.size(); ++i) {
        centredText(canvas, line.right[i], font, right - width + share * (static_cast<double>(i) + 0.5), y, share - 4,
                    color);
    }
}

// Draws the lines downwards from `top`, each centred in its scaled height. The column's width is
// not scaled, only heights, fonts and cards are. It returns false at the first bad card code, with
// the lines above already on the canvas.
bool paintColumn(const Canvas& canvas, const std::vector<Line>& lines, double x, double width, double top, double scale,
                 Color accent) {
    cairo_t* cr = canvas.cr();
    double y = top;
    int stripe = 0;
    for (const Line& line : lines) {
        const double height = lineHeight(line.kind) * scale;
        const double middle = y + height / 2;
        switch (line.kind) {
        case Kind::Heading:
            // Restarting the count gives the first row under every heading a light stripe,
            // whatever came before it. Text lines neither take a stripe nor advance the count.
            stripe = 0;
            leftText(canvas, line.left, Font{Font::kSans, 13 * scale, 900}, x, middle + 1,
                     width - figuresWidth(line, width) - 4, accent);
            if (!line.right.empty()) {
                paintFigures(canvas, line, Font{Font::kSans, 11 * scale, 900}, x + width, figuresWidth(line, width),
                             middle + 1, accent);
            }
            cairo_rectangle(cr, x, y + height - 2, width, 0.8);
            canvas.setColor(accent.withAlpha(0.5));
            cairo_fill(cr);
            break;
        case Kind::Row:
        case Kind::Cards: {
            if (stripe++ % 2 == 0) {
                // The stripe is laid before the cards and the words so that it stays behind them,
                // and it reaches 4 points past the column on both sides.
                canvas.roundedRect(x - 4, y + 1, width + 8, height - 2, 3);
                canvas.setColor(rgb(0xffffff, 0.07));
                cairo_fill(cr);
            }
            double textX = x;
            if (line.kind == Kind::Cards) {
                const double cardTop = middle - kCardHeight * scale / 2;
                cairo_save(cr);
                cairo_translate(cr, x, cardTop);
                // Inside this save and restore the cards are placed in unscaled points, with the
                // corner of the first card as the origin.
                cairo_scale(cr, scale, scale);
                for (std::size_t i = 0; i < line.cards.size(); ++i) {
                    if (!paintSmallCard(canvas, line.cards[i], static_cast<double>(i) * (kCardWidth + kCardGap), 0,
                                        {static_cast<int>(kCardWidth), static_cast<int>(kCardHeight)})) {
                        // Restored on this way out as well, or the canvas would keep the shifted
                        // and scaled transform.
                        cairo_restore(cr);
                        engine::logWarning("\"{}\" is no card code", line.cards[i]);
                        return false;
                    }
                }
                cairo_restore(cr);
                // The transform is gone here, so the room the cards took is scaled by hand. Two
                // cards at scale 1 move the label 2 * 17 + 6 = 40 points to the right.
                textX += (static_cast<double>(line.cards.size()) * (kCardWidth + kCardGap) + 6) * scale;
            }
            const double rightWidth = figuresWidth(line, width);
            // The label gets what the cards and the figures leave. In a column of 190 with two
            // cards and one figure that is 190 - 40 - 57 - 4 = 89 points, and a longer label is
            // shrunk to fit.
            leftText(canvas, line.left, Font{Font::kSans, 11 * scale, 700}, textX, middle,
                     x + width - textX - rightWidth - 4, kIvory);
            if (!line.right.empty()) {
                paintFigures(canvas, line, Font{Font::kSans, 11 * scale, 900}, x + width, rightWidth, middle,
                             kGoldLight);
            }
            break;
        }
        case Kind::Text:
            leftText(canvas, line.left, Font{Font::kSans, 10.5 * scale, 400}, x, middle, width, kIvory);
            break;
        }
        y += height;
    }
    return true;
}

// The sheet is painted before the lines are read, so a bad card code returns false with a
// half-painted canvas. Without any lines the result is a sheet with just its title, and that
// counts as success.
bool paintGuide(Canvas& canvas, const Options& options) {
    const std::string_view title = options.text("title");
    if (title.empty()) {
        engine::logWarning("a guide picture needs title=");
        return false;
    }
    const Color face = options.color("face", kNavy);
    const Color accent = options.color("accent", kGold);
    paintSheet(canvas, face, accent, title);

    // "--" starts the second column.
    std::vector<std::vector<Line>> columns(1);
    for (const std::string& text : split(options.text("lines"), '|')) {
        if (text == "--") {
            columns.emplace_back();
        } else if (!text.empty()) {
            columns.back().push_back(parseLine(text));
        }
    }
    const double top = kTitleHeight + 8;
    const double area = canvas.height() - top - kBottomMargin;
    double tallest = 0;
    for (const std::vector<Line>& column : columns) {
        double height = 0;
        for (const Line& line : column) height += lineHeight(line.kind);
        tallest = std::max(tallest, height);
    }
    // One scale serves all columns so that their text matches in size. It is set by the tallest
    // and never enlarges. At 432 by 288 the area is 288 - 44 - 12 = 232; a heading and 14 rows
    // need 21 + 238 = 259, which gives about 0.9.
    const double scale = tallest > area ? area / tallest : 1;
    const double count = static_cast<double>(columns.size());
    // Columns are equally wide, and an empty one still takes its place. Two on a sheet of 432 get
    // (432 - 36 - 16) / 2 = 190 each.
    const double width = (canvas.width() - 2 * kSideMargin - (count - 1) * kColumnGap) / count;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const double x = kSideMargin + static_cast<double>(i) * (width + kColumnGap);
        if (!paintColumn(canvas, columns[i], x, width, top, scale, accent)) return false;
    }
    return true;
}

// The LED board: a seven-segment digit, or the low comma between groups of three, glowing in its colour.
bool paintLed(Canvas& canvas, const Options& options) {
    const Color color = options.color("color", rgb(0xff4a2e));
    const double w = canvas.width(), h = canvas.height();
    cairo_t* cr = canvas.cr();
    const std::string_view digit = options.text("digit");
    if (digit == "comma") {
        // The round head and the tail are two subpaths wound the same way, so their overlap is
        // filled rather than cut out. The shape is a function because it is needed twice, for the
        // glow and for the fill.
        const auto comma = [&] {
            cairo_arc(cr, w / 2, h * 0.35, std::min(w, h) * 0.3, 0, 2 * M_PI);
            cairo_move_to(cr, w * 0.65, h * 0.4);
            cairo_line_to(cr, w * 0.3, h * 0.95);
            cairo_line_to(cr, w * 0.45, h * 0.4);
            cairo_close_path(cr);
        };
        canvas.shadow(comma, 0, 0, 1, color.withAlpha(0.8));
        comma();
        canvas.setColor(color.lighter(0.2));
        cairo_fill(cr);
        return true;
    }
    // Segments a to g: top, upper right, lower right, bottom, lower left, upper left, middle.
    static constexpr std::array<std::string_view, 10> kLit{"abcdef", "bc",     "abged", "abgcd",   "fgbc",
                                                           "afgcd",  "afgedc", "abc",   "abcdefg", "abcdfg"};
    // This check also guards the table: the digit becomes an index into the ten entries of kLit.
    if (digit.size() != 1 || digit[0] < '0' || digit[0] > '9') {
        engine::logWarning("an LED picture needs digit=0 to 9 or comma");
        return false;
    }
    // t is a bar's thickness and m how far the bars' centre lines stay from the edges. As m is 0.6
    // t and half a bar 0.5 t, the bars fit inside the picture. At a width of 12, t is 2.04 and m
    // about 1.22.
    const double t = std::max(1.2, w * 0.17), m = t * 0.6;
    const double left = m, right = w - m, top = m, bottom = h - m, middle = h / 2;
    // Adds one six-sided bar with pointed ends to the path without filling it. Its ends must lie
    // on one horizontal or one vertical line.
    const auto bar = [&](double x0, double y0, double x1, double y1) {
        const bool across = y0 == y1;
        // The tips stop inset - half = 0.05 t short of the joint, which leaves a thin dark gap
        // between neighbouring segments.
        const double half = t / 2, inset = t * 0.55;
        if (across) {
            cairo_move_to(cr, x0 + inset - half, y0);
            cairo_line_to(cr, x0 + inset, y0 - half);
            cairo_line_to(cr, x1 - inset, y0 - half);
            cairo_line_to(cr, x1 - inset + half, y0);
            cairo_line_to(cr, x1 - inset, y0 + half);
            cairo_line_to(cr, x0 + inset, y0 + half);
        } else {
            cairo_move_to(cr, x0, y0 + inset - half);
            cairo_line_to(cr, x0 + half, y0 + inset);
            cairo_line_to(cr, x0 + half, y1 - inset);
            cairo_line_to(cr, x0, y1 - inset + half);
            cairo_line_to(cr, x0 - half, y1 - inset);
            cairo_line_to(cr, x0 - half, y0 + inset);
        }
        cairo_close_path(cr);
    };
    // Collects all lit segments in one path, so the glow and the fill each treat the digit as one
    // shape.
    const auto segments = [&](std::string_view lit) {
        for (const char segment : lit) {
            switch (segment) {
            case 'a': bar(left, top, right, top); break;
            case 'b': bar(right, top, right, middle); break;
            case 'c': bar(right, middle, right, bottom); break;
            case 'd': bar(left, bottom, right, bottom); break;
            case 'e': bar(left, middle, left, bottom); break;
            case 'f': bar(left, top, left, middle); break;
            case 'g': bar(left, middle, right, middle); break;
            default: break;
            }
        }
    };
    const std::string_view lit = kLit[static_cast<std::size_t>(digit[0] - '0')];
    // The glow goes down first and the path is built again for the crisp digit on top of it.
    canvas.shadow([&] { segments(lit); }, 0, 0, t * 0.8, color.withAlpha(0.75));
    segments(lit);
    canvas.setColor(color.lighter(0.25));
    cairo_fill(cr);
    return true;
}

/// Cards fanned about a centre, each `height` tall, turned apart from the middle one.
bool paintFan(const Canvas& canvas, const std::vector<std::string>& cards, double cx, double cy, double height) {
    constexpr double kTurn = 0.22;
    const PointSize size{static_cast<int>(std::lround(height * kCardWidth / kCardHeight)),
                         static_cast<int>(std::lround(height))};
    cairo_t* cr = canvas.cr();
    // The middle may fall between two cards. Three cards turn by -0.22, 0 and 0.22 radians; two
    // turn by -0.11 and 0.11, and neither stands upright.
    const double middle = (static_cast<double>(cards.size()) - 1) / 2;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const double turn = (static_cast<double>(i) - middle) * kTurn;
        cairo_save(cr);
        // The origin moves to the card's centre before the turn, so each card turns about itself.
        // Centres are 0.55 of a card's width apart, so later cards cover part of earlier ones.
        cairo_translate(cr, cx + (static_cast<double>(i) - middle) * size.width * 0.55, cy + height * 0.05);
        cairo_rotate(cr, turn);
        const bool painted = paintSmallCard(canvas, cards[i], -size.width / 2.0, -size.height / 2.0, size);
        cairo_restore(cr);
        if (!painted) {
            engine::logWarning("\"{}\" is no card code", cards[i]);
            return false;
        }
    }
    return true;
}

// A game's tile in the casino hub: a framed card with the game's emoji, or a fan of its cards, over its name.
bool paintTile(Canvas& canvas, const Options& options) {
    const Color face = options.color("face", kNavy);
    const std::string_view emoji = options.text("emoji");
    const std::vector<std::string> cards = split(options.text("cards"), ',');
    const std::string_view name = options.text("text");
    // The option's text is tested rather than `cards`, because split returns one empty part even
    // when there is nothing to split.
    if ((emoji.empty() && options.text("cards").empty()) || name.empty()) {
        engine::logWarning("a tile needs emoji= or cards=, and text=");
        return false;
    }
    const double w = canvas.width(), h = canvas.height(), m = 3;
    cairo_t* cr = canvas.cr();
    canvas.shadow([&] { canvas.roundedRect(m, m, w - 2 * m, h - 2 * m, kCornerRadius * 1.5); }, 0, 1.5, 3, kShadow);
    canvas.roundedRect(m, m, w - 2 * m, h - 2 * m, kCornerRadius * 1.5);
    canvas.setVertical(m, face.lighter(0.25), h - m, face.darker(0.45));
    cairo_fill_preserve(cr);
    canvas.setVertical(m, kGoldLight, h - m, kGoldDeep);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    canvas.setRadial(w / 2, h * 0.38, w * 0.55, rgb(0xffffff, 0.28), rgb(0xffffff, 0));
    canvas.roundedRect(m + 2, m + 2, w - 2 * m - 4, h - 2 * m - 4, kCornerRadius);
    cairo_fill(cr);
    // An emoji wins when both are given. Centred at 0.4 of the height and at most half of it tall,
    // it ends at 0.65, above the name's band that starts at 0.7.
    if (!emoji.empty()) {
        const Font symbol = canvas.fit(emoji, Font{Font::kEmoji, h * 0.5, 400}, w * 0.72, h * 0.5);
        canvas.text(emoji, symbol, w / 2, h * 0.4, kIvory);
    } else if (!paintFan(canvas, cards, w / 2, h * 0.4, h * 0.46)) {
        return false;
    }

    const double bandTop = h * 0.7, bandHeight = h * 0.2;
    cairo_rectangle(cr, m + 1, bandTop, w - 2 * m - 2, bandHeight);
    canvas.setColor(kNavyDeep.withAlpha(0.55));
    cairo_fill(cr);
    const Font font = canvas.fit(name, Font{Font::kSans, bandHeight * 0.8, 900}, w - 16, bandHeight * 0.78);
    canvas.textPath(name, font, w / 2, bandTop + bandHeight / 2);
    // As with a sheet's title, the dark outline comes first and the gold fill covers its inner
    // half.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2);
    canvas.setColor(kNavyDeep);
    cairo_stroke_preserve(cr);
    canvas.setVertical(bandTop, kGoldLight, bandTop + bandHeight, kGold);
    cairo_fill(cr);
    return true;
}

// One ray of light standing on the picture's bottom centre and fading as it reaches up, for a ring of them to turn.
bool paintRay(Canvas& canvas, const Options& options) {
    const Color color = options.color("color", kGoldLight);
    const double w = canvas.width(), h = canvas.height();
    cairo_t* cr = canvas.cr();
    // The foot is 0.16 of the width and the top the full width: on a picture 18 wide, the ray
    // opens from 2.88 to 18 points. Alpha runs from `strength` at the foot to nothing at the top.
    cairo_move_to(cr, w / 2 - w * 0.08, h);
    cairo_line_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w / 2 + w * 0.08, h);
    cairo_close_path(cr);
    canvas.setVertical(0, color.withAlpha(0), h, color.withAlpha(options.number("strength", 0.7)));
    cairo_fill(cr);
    return true;
}

// The name is what findPainter compares, and the size is in points. The table is static, so spans
// over it and pointers into it stay valid while the program runs.
constexpr Painter kPainters[] = {
    {"guide", paintGuide, {432, 288}},
    {"led", paintLed, {12, 20}},
    {"tile", paintTile, {96, 112}},
    {"ray", paintRay, {18, 70}},
};

}  // namespace

std::span<const Painter> casinoPainters() {
    return kPainters;
}

}  // namespace package
