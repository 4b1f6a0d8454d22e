/*
 * Writes sprite sheet lists and pictures into a temporary package and checks which frames,
 * textures, log lines and missing-file reports come from loading them. The two text helpers nest:
 * pageWithFrame makes one page, and sheetWithPage wraps it into a whole list. A SpriteSheet object
 * holds its sheet loaded while it lives, so the block scopes in these tests decide when frames
 * appear and go.
 */
#include "tests/support/GraphicsTest.h"

using namespace engine;
using namespace support;

namespace {

std::string sheetWithPage(std::string_view page) {
    return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>pages</key><array>{}</array></dict></plist>)",
                       page);
}

// One frame, good.png, is right whatever the arguments, and frame.png takes the rectangle under
// test. A fault in the second therefore shows whether the first is still loaded.
std::string pageWithFrame(std::string_view rect, std::string_view picture = "sheet.png") {
    return fmt::format(R"(<dict><key>texture</key><string>{}</string><key>frames</key><dict>
<key>good.png</key><string>0 0 4 4</string><key>frame.png</key><string>{}</string></dict></dict>)",
                       picture, rect);
}

class SheetFileTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The 16 x 16 size is the limit for the rectangles below: "8 8 9 4" reaches 8 + 9 = 17
        // across and is refused.
        folder.write("package/ui/sheet.png", encodePng(filledBitmap(16, 16, {255, 255, 255, 255})));
    }
};

TEST_F(SheetFileTest, ADamagedSheetLoadsNothingAndSaysWhyInOneLine) {
    struct Case {
        std::string_view what;
        std::string plist;
    } cases[] = {
        {"not XML", "<plist><dict><key>pages"},
        {"no pages", R"(<plist version="1.0"><dict><key>frames</key><dict/></dict></plist>)"},
        {"a page without frames", sheetWithPage("<dict><key>texture</key><string>sheet.png</string></dict>")},
        {"a missing picture", sheetWithPage(pageWithFrame("4 4 4 4", "absent.png"))},
        {"a rectangle beyond the picture", sheetWithPage(pageWithFrame("8 8 9 4"))},
        {"a negative corner", sheetWithPage(pageWithFrame("-1 0 4 4"))},
        {"an empty rectangle", sheetWithPage(pageWithFrame("4 4 0 4"))},
        {"three numbers", sheetWithPage(pageWithFrame("4 4 4"))},
        {"words", sheetWithPage(pageWithFrame("four 4 4 4"))},
        {"five numbers", sheetWithPage(pageWithFrame("4 4 4 4 4"))},
    };
    for (const Case& c : cases) {
        // The count of one line is meant for each case, so earlier lines must go first.
        logLines.clear();
        folder.write("package/ui/sheet.plist", c.plist);
        {
            SpriteSheet sheet("ui/sheet.plist");
            // The good frame is refused along with the faulty one: a sheet loads whole or not at
            // all.
            EXPECT_EQ(findSpriteFrame("good.png"), nullptr) << c.what;
            EXPECT_EQ(logLines.size(), 1u) << c.what;
            // Checked while the sheet object is still alive, so it is the failed load that lets
            // the picture go, not the end of the object.
            EXPECT_EQ(textures().find("ui/sheet.png"), nullptr) << c.what << ": the picture is let go";
        }
    }
    // Even the absent picture is told in the log only and not reported as a missing file.
    EXPECT_TRUE(platform.missing.empty());
}

TEST_F(SheetFileTest, AWellFormedSheetGivesFramesInPointsBesideItsList) {
    // Spaces before, between and after the numbers do no harm.
    folder.write("package/ui/sheet.plist", sheetWithPage(pageWithFrame(" 4  8 12 6 ")));
    SpriteSheet sheet("ui/sheet.plist");
    const Ref<SpriteFrame> frame = findSpriteFrame("frame.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->rect, Rect(4, 8, 12, 6));
    // The list names just "sheet.png"; the picture is looked for in the list's own folder.
    EXPECT_EQ(frame->texture, textures().find("ui/sheet.png"));
    EXPECT_TRUE(logLines.empty());
}

TEST_F(SheetFileTest, AFrameNameThatTwoSheetsShareStaysWithTheOneStillLoaded) {
    folder.write("package/ui/sheet.plist", sheetWithPage(pageWithFrame("0 0 4 4")));
    // Both sheets use the same names and picture, and differ in the size of frame.png: 4 x 4 here
    // above, 8 x 8 in this one.
    folder.write("package/ui/other.plist", sheetWithPage(pageWithFrame("8 8 8 8")));
    SpriteSheet kept("ui/sheet.plist");
    {
        SpriteSheet later("ui/other.plist");
        EXPECT_EQ(findSpriteFrame("frame.png")->rect.size, Size(8, 8)) << "the later sheet has the name";
    }
    const Ref<SpriteFrame> frame = findSpriteFrame("frame.png");
    ASSERT_NE(frame, nullptr);
    // With the later sheet gone the name falls back to the first sheet's frame, rather than
    // vanishing with the last sheet that set it.
    EXPECT_EQ(frame->rect.size, Size(4, 4));
    EXPECT_NE(findSpriteFrame("good.png"), nullptr);
}

TEST_F(SheetFileTest, AMissingSheetIsReportedAndCountsLikeALoadedOne) {
    {
        SpriteSheet first("ui/absent.plist");
        // The move hands over the load, so the sheet is looked for once and let go once, though
        // two objects are destroyed.
        SpriteSheet second = std::move(first);
    }
    EXPECT_THAT(platform.missing, testing::ElementsAre("ui/absent.plist"));
    const Ref<Sprite> sprite = Sprite::create("frame.png");
    // An unknown name still gives a sprite, an empty one of no size, so callers get no null here;
    // the name is reported instead.
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size());
    EXPECT_THAT(platform.missing, testing::ElementsAre("ui/absent.plist", "frame.png"));
}

TEST_F(SheetFileTest, APrefetchedSheetLoadsAsAColdOneAndItsFaultsAreStillToldWhenItLoads) {
    folder.write("package/ui/sheet.plist", sheetWithPage(pageWithFrame(" 4  8 12 6 ")));
    folder.write("package/ui/broken.plist", sheetWithPage(pageWithFrame("0 0 4 4", "broken.png")));
    std::string broken = encodePng(filledBitmap(16, 16, {255, 255, 255, 255}));
    // Half of a valid PNG: the beginning is right, so the fault shows only in decoding.
    broken.resize(broken.size() / 2);
    folder.write("package/ui/broken.png", broken);
    SpriteSheet::prefetch(std::array<std::string_view, 3>{"ui/sheet.plist", "ui/broken.plist", "ui/absent.plist"});
    EXPECT_EQ(textures().getPrefetchCount(), 2) << "the missing sheet has no picture to decode";
    // Prefetching stays silent even about the damaged picture and the absent list; both are told
    // below, when the sheets are loaded.
    EXPECT_TRUE(logLines.empty());
    EXPECT_TRUE(platform.missing.empty());

    SpriteSheet sheet("ui/sheet.plist");
    const Ref<SpriteFrame> frame = findSpriteFrame("frame.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->rect, Rect(4, 8, 12, 6));
    // This is the width of the whole page, not the frame's 12.
    EXPECT_EQ(frame->texture->getPixelWidth(), 16);
    // Loading uses up the prefetched picture, so one of the two remains, that of the broken sheet.
    EXPECT_EQ(textures().getPrefetchCount(), 1);

    SpriteSheet damaged("ui/broken.plist");
    SpriteSheet absent("ui/absent.plist");
    // The broken sheet took the last one, although its picture could not be used.
    EXPECT_EQ(textures().getPrefetchCount(), 0);
    EXPECT_EQ(logLines.size(), 2u) << "the damaged picture, then its sheet";
    EXPECT_THAT(platform.missing, testing::ElementsAre("ui/absent.plist"));
    SpriteSheet::prefetch(std::array<std::string_view, 1>{"ui/sheet.plist"});
    EXPECT_EQ(textures().getPrefetchCount(), 0) << "a loaded sheet is not decoded again";
}

}  // namespace
