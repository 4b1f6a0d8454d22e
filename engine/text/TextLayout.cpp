#include "engine/text/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

constexpr char32_t kLineFeed = U'\n';

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

/// Scripts written without spaces, in which a line may end after any character.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x1F000 && c <= 0x1FAFF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

/// Closing marks stay with what they close, so no line starts with one.
bool closes(char32_t c) {
    constexpr std::u32string_view kClosing = U"，。、．？！：；）」』】〉》〕…‧,.!?:;)]}%";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool opens(char32_t c) {
    constexpr std::u32string_view kOpening = U"（「『【〈《〔([{$";
    return kOpening.find(c) != std::u32string_view::npos;
}

/// Whether a line may end between these two characters.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (isSpace(before)) return !isSpace(after);
    if (!breaksAnywhere(before) && !breaksAnywhere(after)) return false;
    return !closes(after) && !opens(before);
}

/// The width of `text[begin, end)`; a line that wrapped leaves out the blanks at which it broke, while blanks that the
/// text itself ends a line with take their room.
float lineWidth(std::u32string_view text, std::span<const float> advances, std::size_t begin, std::size_t end,
                bool wrapped) {
    while (wrapped && end > begin && isSpace(text[end - 1])) --end;
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) width += advances[i];
    return width;
}

struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
};

/// Greedy breaking of one paragraph: each line takes as much as fits.
void breakParagraph(std::u32string_view text, std::span<const float> advances, std::size_t begin, std::size_t end,
                    float wrapWidth, std::vector<Line>& lines) {
    std::size_t lineBegin = begin;
    std::size_t lastBreak = begin;
    float x = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (wrapWidth > 0 && i > lineBegin && !isSpace(text[i]) && x + advances[i] > wrapWidth) {
            const std::size_t next = lastBreak > lineBegin ? lastBreak : i;
            lines.push_back({lineBegin, next, lineWidth(text, advances, lineBegin, next, true)});
            lineBegin = next;
            lastBreak = next;
            x = 0;
            for (std::size_t j = lineBegin; j < i; ++j) x += advances[j];
        }
        x += advances[i];
        if (i + 1 < end && mayBreakBetween(text[i], text[i + 1])) lastBreak = i + 1;
    }
    lines.push_back({lineBegin, end, lineWidth(text, advances, lineBegin, end, false)});
}

/// Advances in points; blanks of every kind move the pen like a space.
void collectAdvances(std::u32string_view text, Font& font, float fontSize, std::vector<const FontGlyph*>& glyphs,
                     std::vector<float>& advances) {
    glyphs.clear();
    advances.clear();
    const FontGlyph& space = font.glyph(U' ');
    for (const char32_t c : text) {
        const FontGlyph& glyph = c == U'\t' ? space : font.glyph(c);
        glyphs.push_back(&glyph);
        advances.push_back(glyph.advance * fontSize);
    }
}

/// Scratch space of the layout, kept between calls so that re-fitting a label every frame allocates nothing.
struct Scratch {
    std::vector<const FontGlyph*> glyphs;
    std::vector<float> advances;
    std::vector<Line> lines;
};

Scratch& scratch() {
    static thread_local Scratch instance;
    return instance;
}

}  // namespace

void layOutText(std::u32string_view text, Font& font, const LayoutRequest& request, TextBlock& block) {
    Scratch& work = scratch();
    collectAdvances(text, font, request.fontSize, work.glyphs, work.advances);
    work.lines.clear();
    block.glyphs.clear();
    if (text.empty()) {
        block.size = {};
        block.lineCount = 0;
        return;
    }

    for (std::size_t begin = 0;;) {
        const std::size_t end = std::min(text.find(kLineFeed, begin), text.size());
        breakParagraph(text, work.advances, begin, end, request.wrapWidth, work.lines);
        if (end == text.size()) break;
        begin = end + 1;
    }

    float width = 0;
    for (const Line& line : work.lines) width = std::max(width, line.width);
    const float lineHeight = font.lineHeight() * request.fontSize;
    block.size = {width, lineHeight * static_cast<float>(work.lines.size())};
    block.lineCount = static_cast<int>(work.lines.size());

    float baseline = block.size.height - font.ascent() * request.fontSize;
    for (const Line& line : work.lines) {
        float x = (width - line.width) * shareOfRoom(request.align);
        // Lines break after blanks, so only a paragraph's own indent starts one with a blank.
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (work.glyphs[i]->face && !isSpace(text[i])) block.glyphs.push_back({work.glyphs[i], {x, baseline}, i});
            x += work.advances[i];
        }
        baseline -= lineHeight;
    }
}

Size measureText(std::u32string_view text, Font& font, float fontSize) {
    if (text.empty()) return {};
    float width = 0;
    int lines = 1;
    std::size_t lineBegin = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != kLineFeed) continue;
        float line = 0;
        // Summed as the layout sums them, so that both agree to the last bit.
        for (std::size_t j = lineBegin; j < i; ++j) {
            line += font.glyph(text[j] == U'\t' ? U' ' : text[j]).advance * fontSize;
        }
        width = std::max(width, line);
        if (i < text.size()) ++lines;
        lineBegin = i + 1;
    }
    return {width, font.lineHeight() * fontSize * static_cast<float>(lines)};
}

}  // namespace engine
