/*
 * Checks how labels break, measure and place text by reading the numbers of their layout; no test
 * asks for a frame. Expected sizes are built from the font's own advances and line height,
 * multiplied by the font size, with one em for a Chinese character. Break tests turn placed glyphs
 * back into strings, while the others compare content sizes, text rectangles or pen positions. The
 * last tests go below the label, to the search for fonts and missing glyphs and to a single face
 * opened from a file.
 */
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gmock/gmock.h>

#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Label.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

constexpr float kSize = 18;
/// Chinese characters are one em wide, so a box of a few ems holds exactly that many.
constexpr float kEm = kSize;

class LabelLayoutTest : public support::EngineTest {
protected:
    static Font& regular() { return fontLibrary().find(kRegularFont); }
    static float lineHeight() { return regular().lineHeight() * kSize; }

    /// The text of each line, from its first to its last placed character.
    static std::vector<std::string> lines(const Label& label) {
        // PlacedGlyph::character counts code points, not bytes: 確 is one character but three bytes
        // of UTF-8, so the text is decoded before it is sliced.
        const std::u32string text = utf8::decode(label.getString());
        std::vector<std::string> found;
        const std::vector<PlacedGlyph>& glyphs = label.getLayout().glyphs;
        for (std::size_t first = 0; first < glyphs.size();) {
            // Glyphs of one line share exactly the same pen.y, so a run of equal values is a line.
            // This needs the glyphs in reading order, and an empty line, having no glyphs, does
            // not show up.
            std::size_t last = first;
            while (last + 1 < glyphs.size() && glyphs[last + 1].pen.y == glyphs[first].pen.y) ++last;
            const std::size_t begin = glyphs[first].character;
            // Both ends are included, hence the + 1. In "確認\n取消" the second line has characters 3
            // and 4, so the slice starts at 3 and is 4 - 3 + 1 = 2 long; the newline falls between
            // the slices.
            found.push_back(utf8::encode(std::u32string_view(text).substr(begin, glyphs[last].character - begin + 1)));
            first = last + 1;
        }
        return found;
    }
};

struct WrapCase {
    const char* text;
    // In points; 0 sets no limit, so only newlines break the text.
    float boxWidth;
    std::vector<std::string> lines;
};

TEST_F(LabelLayoutTest, BreaksLinesWhereEachScriptAllows) {
    const float digit = regular().glyph(U'0').advance * kSize;
    // A width of 2 * kEm + 1 is 37 points: two characters take 36 and a third would need 54. A
    // width of 3.5 digits holds three, so ten digits make lines of 3, 3, 3 and 1.
    const std::vector<WrapCase> cases = {
        {"確認取消", 2 * kEm + 1, {"確認", "取消"}},
        {"確認取消", 0, {"確認取消"}},
        // A closing mark never starts a line nor an opening one ends it: the neighbour comes along.
        {"確認，取消", 2 * kEm + 1, {"確", "認，", "取消"}},
        {"「確認」", 3 * kEm + 1, {"「確", "認」"}},
        {"hello world", 0, {"hello world"}},
        {"hello world", regular().glyph(U'h').advance * kSize * 6, {"hello", "world"}},
        {"OK確認", 3 * kEm, {"OK確", "認"}},
        // A word longer than the line breaks wherever it must.
        {"1234567890", 3.5f * digit, {"123", "456", "789", "0"}},
        {"a\nb", 0, {"a", "b"}},
        {"確認\n取消", 10 * kEm, {"確認", "取消"}},
    };
    for (const WrapCase& wrap : cases) {
        const Ref<Label> label = Label::create(wrap.text, {.size = kSize, .box = {wrap.boxWidth, 0}});
        EXPECT_THAT(lines(*label), ElementsAreArray(wrap.lines)) << wrap.text << " in " << wrap.boxWidth;
        EXPECT_EQ(label->getLineCount(), static_cast<int>(wrap.lines.size())) << wrap.text;
        if (wrap.boxWidth > 0) {
            EXPECT_LE(label->getTextRect().size.width, wrap.boxWidth) << wrap.text;
        }
    }
}

TEST_F(LabelLayoutTest, SizeComesFromAdvancesAndLines) {
    struct Case {
        const char* text;
        Size size;
    };
    // The advance of 0 is used for all seven digits, so the expected width relies on digits of
    // equal width and on no kerning.
    const float digit = regular().glyph(U'0').advance * kSize;
    const float comma = regular().glyph(U',').advance * kSize;
    const float space = regular().glyph(U' ').advance * kSize;
    const std::vector<Case> cases = {
        {"", {0, 0}},
        {"確認", {2 * kEm, lineHeight()}},
        {"1,234,567", {7 * digit + 2 * comma, lineHeight()}},
        // Empty lines count; blanks that the text ends a line with take their room.
        {"確\n\n確認  ", {2 * kEm + 2 * space, 3 * lineHeight()}},
        {" 確 ", {kEm + 2 * space, lineHeight()}},
        {"確\n", {kEm, 2 * lineHeight()}},
    };
    for (const Case& c : cases) {
        const Ref<Label> label = Label::create(c.text, {.size = kSize});
        EXPECT_FLOAT_EQ(label->getContentSize().width, c.size.width) << c.text;
        EXPECT_FLOAT_EQ(label->getContentSize().height, c.size.height) << c.text;
        // measure() must agree with the layout, blanks and empty lines included.
        EXPECT_EQ(label->measure(c.text, kSize), label->getContentSize()) << c.text;
    }
    EXPECT_GT(lineHeight(), kSize);
}

TEST_F(LabelLayoutTest, MeasuresAtAnySizeWithoutChangingTheLabel) {
    const Ref<Label> label = Label::create("確認", {.size = kSize, .font = kBoldFont});
    // Four characters of one em at 9 points: 4 * 9 = 36.
    EXPECT_FLOAT_EQ(label->measure("確認取消", 9).width, 36);
    // The label is bold but the expected height is the regular font's, so both weights must share
    // one line height.
    EXPECT_FLOAT_EQ(label->measure("確認取消", 9).height, regular().lineHeight() * 9);
    EXPECT_EQ(label->getFontSize(), kSize);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 2 * kEm);

    label->setFontSize(9);
    EXPECT_FLOAT_EQ(label->getContentSize().width, kEm);
    label->setString("確認確認");
    // The size set before stays in force for the new string: four characters at 9 points are 36,
    // or 2 * kEm.
    EXPECT_FLOAT_EQ(label->getContentSize().width, 2 * kEm);
}

TEST_F(LabelLayoutTest, StrokeGrowsTheTextOnEverySide) {
    const Ref<Label> label = Label::create("確認", {.size = kSize, .strokeWidth = 2});
    // The stroke counts once on each side, so 2 points add 4: 36 becomes 40.
    EXPECT_FLOAT_EQ(label->getContentSize().width, 2 * kEm + 4);
    EXPECT_FLOAT_EQ(label->getContentSize().height, lineHeight() + 4);
    EXPECT_EQ(label->measure("確認", kSize), label->getContentSize());

    label->setStroke(kBlack, 0);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 2 * kEm);
}

TEST_F(LabelLayoutTest, PlacesTheTextInItsBoxByBothAlignments) {
    constexpr Size kBox{200, 100};
    struct Case {
        HAlign align;
        VAlign verticalAlign;
        float x;
        float yFromTop;
    };
    // The height left over beside one line; centring puts half of it above the text and bottom
    // alignment all of it. Across, the room is 200 - 36 = 164, so centred text starts at 82.
    const float free = kBox.height - lineHeight();
    const std::vector<Case> cases = {
        {HAlign::Left, VAlign::Top, 0, 0},
        {HAlign::Center, VAlign::Center, (200 - 2 * kEm) / 2, free / 2},
        {HAlign::Right, VAlign::Bottom, 200 - 2 * kEm, free},
        {HAlign::Right, VAlign::Top, 200 - 2 * kEm, 0},
    };
    for (const Case& c : cases) {
        const Ref<Label> label =
            Label::create("確認", {.size = kSize, .box = kBox, .align = c.align, .verticalAlign = c.verticalAlign});
        const Rect text = label->getTextRect();
        EXPECT_EQ(label->getContentSize(), kBox);
        EXPECT_FLOAT_EQ(text.left(), c.x);
        // y grows upwards, so the distance from the top is the box height less the text's upper
        // edge.
        EXPECT_FLOAT_EQ(kBox.height - text.top(), c.yFromTop);
        EXPECT_EQ(text.size, Size(2 * kEm, lineHeight()));
    }

    // A side of the box that is 0 follows the text.
    const Ref<Label> tall = Label::create("確認", {.size = kSize, .box = {0, 50}});
    EXPECT_EQ(tall->getContentSize(), Size(2 * kEm, 50));
}

TEST_F(LabelLayoutTest, AlignsEachLineWithinTheText) {
    for (const HAlign align : {HAlign::Left, HAlign::Center, HAlign::Right}) {
        const Ref<Label> label = Label::create("確認取消\n確", {.size = kSize, .box = {300, 0}, .align = align});
        const std::vector<PlacedGlyph>& glyphs = label->getLayout().glyphs;
        // Six characters give five glyphs, as the newline places none. The check must stop the
        // test here, because glyphs[4] is read below.
        ASSERT_EQ(glyphs.size(), 5u);
        // The longest line starts at 0 under each alignment although the box is 300 wide: pens are
        // measured from the text block, not from the box.
        EXPECT_FLOAT_EQ(glyphs[0].pen.x, 0);
        // The first line is 72 points wide and the last 18, which leaves 54, or 3 * kEm, to share
        // out by the alignment.
        EXPECT_FLOAT_EQ(glyphs[4].pen.x, 3 * kEm * shareOfRoom(align));
        EXPECT_FLOAT_EQ(glyphs[0].pen.y - glyphs[4].pen.y, lineHeight());
    }
}

TEST_F(LabelLayoutTest, FindsMissingGlyphsInOtherFonts) {
    Font& font = regular();
    // These references are kept across later look-ups, so the font must not move a glyph once it
    // has handed it out.
    const FontGlyph& chinese = font.glyph(U'確');
    const FontGlyph& hebrew = font.glyph(U'א');
    const FontGlyph& emoji = font.glyph(U'😀');
    ASSERT_NE(chinese.face, nullptr);
    ASSERT_NE(hebrew.face, nullptr);
    ASSERT_NE(emoji.face, nullptr);
    EXPECT_NE(hebrew.face, chinese.face);
    // Index 0 is a font's own sign for a missing glyph, so a real match has another index.
    EXPECT_NE(hebrew.index, 0u);
    EXPECT_GT(hebrew.advance, 0);
    EXPECT_TRUE(emoji.face->isColoured());
    EXPECT_GT(emoji.advance, 0.5f);
    EXPECT_TRUE(logLines.empty());

    // Found once: the second look-up is the same glyph.
    EXPECT_EQ(&font.glyph(U'א'), &hebrew);

    const Ref<Label> label = Label::create("確😀", {.size = kSize});
    EXPECT_FLOAT_EQ(label->getContentSize().width, kEm + emoji.advance * kSize);
}

TEST_F(LabelLayoutTest, ACharacterThatNoFontHasShowsAsABoxAndIsReportedOnce) {
    const Ref<Label> label = Label::create("\U0010FFFD\U0010FFFD", {.size = kSize});
    EXPECT_GT(label->getContentSize().width, 0);
    // The character occurs twice in the text, yet a single line is logged.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_THAT(logLines[0], HasSubstr("U+10FFFD"));

    // Malformed text and invisible marks are no trouble either.
    const Ref<Label> broken = Label::create("\xff\xfe確\u200d", {.size = kSize});
    // The first two bytes are not valid UTF-8. The width exceeds one em, so they take some room
    // beside the 確 instead of ending the text.
    EXPECT_GT(broken->getContentSize().width, kEm);
}

TEST_F(LabelLayoutTest, TheGameFontsAreTraditionalChineseInTwoWeights) {
    Font& bold = fontLibrary().find(kBoldFont);
    EXPECT_EQ(regular().glyph(U'確').face->getName(), "Noto Sans CJK TC Regular");
    EXPECT_EQ(bold.glyph(U'確').face->getName(), "Noto Sans CJK TC Bold");
    // Compares addresses: asking for a name again gives the same Font object, not a second copy.
    EXPECT_EQ(&fontLibrary().find(kBoldFont), &bold);

    // Other names go to Fontconfig; one that matches nothing particular still gives a font.
    EXPECT_GT(fontLibrary().find("DejaVu Serif:Bold").glyph(U'A').advance, 0);
    EXPECT_GT(Label::create("A", {.font = "Helvetica"})->getContentSize().width, 0);
}

TEST_F(LabelLayoutTest, AFaceReadsItsGlyphsFromTheFileAndAFileThatIsNoFontGivesNone) {
    FT_Library freetype = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&freetype), 0);
    {
        // The inner block closes the face before FT_Done_FreeType, which destroys the faces still
        // open in its library; a face released after that would be freed twice.
        const std::unique_ptr<FontFace> face = FontFace::open(freetype, regular().glyph(U'確').face->getFile(), 0);
        ASSERT_NE(face, nullptr);
        const GlyphIndex glyph = face->findGlyph(U'確');
        EXPECT_NE(glyph, 0u);
        EXPECT_GT(face->advance(glyph), 0.9f);
        const std::optional<GlyphImage> image = face->render(glyph, 2 * kSize, 1);
        ASSERT_TRUE(image);
        EXPECT_GT(image->pixels.height, kSize);
    }
    EXPECT_EQ(FontFace::open(freetype, folder.write("words.ttf", "not a font at all"), 0), nullptr);
    EXPECT_EQ(FontFace::open(freetype, (folder.path() / "absent.ttf").string(), 0), nullptr);
    // One line for each file that failed to open, and none for the face that opened.
    EXPECT_EQ(logLines.size(), 2u);
    FT_Done_FreeType(freetype);
}

}  // namespace
