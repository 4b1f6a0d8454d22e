/*
 * Draws sprites from loose files, sheets, memory and raw pixels, and checks the resulting pixels,
 * the number of draw calls and quads, and what the texture cache holds. The fixture writes a sheet
 * of two pages, whose frames tests load by holding a SpriteSheet. Sprites are added to the scene,
 * drawn by render and read back with pixelAt in points that count upwards. Several tests lose the
 * graphics context midway and expect the next frame to look the same.
 */
#include "tests/support/GraphicsTest.h"

using namespace engine;
using namespace support;

namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kGreen{0, 255, 0, 255};

// Red and blue share one page and can be drawn together, while green lies on a page of its own and
// so forces a change of texture.
constexpr std::string_view kTwoPageSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>pages</key>
  <array>
    <dict>
      <key>texture</key><string>cards.png</string>
      <key>frames</key>
      <dict>
        <key>red.png</key><string>0 0 8 8</string>
        <key>blue.png</key><string>8 0 8 8</string>
      </dict>
    </dict>
    <dict>
      <key>texture</key><string>cards-1.png</string>
      <key>frames</key>
      <dict>
        <key>green.png</key><string>0 0 4 6</string>
      </dict>
    </dict>
  </array>
</dict>
</plist>
)";

class SpriteDrawingTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        // The pictures match the rectangles in the list: red fills the left 8 pixels of the first
        // page, blue the right 8, and green is the whole of the second page.
        Bitmap page = filledBitmap(16, 8, kRed);
        fillRect(page, 8, 0, 8, 8, kBlue);
        writePackageFile("game/cards.png", encodePng(page));
        writePackageFile("game/cards-1.png", encodePng(filledBitmap(4, 6, kGreen)));
        writePackageFile("game/cards.plist", kTwoPageSheet);
    }

    // Names are relative to the package, just as the engine is given them later.
    void writePackageFile(const std::string& name, std::string_view content) {
        folder.write(std::filesystem::path("package") / name, content);
    }

    // The scene holds the sprite; the pointer is for changing and checking it while it is there.
    Sprite* addSprite(std::string_view name, Point at) { return scene().addChild(Sprite::create(name), at); }
};

TEST_F(SpriteDrawingTest, APictureFileDrawsCentredOnItsPositionWithPremultipliedAlpha) {
    Bitmap picture = filledBitmap(20, 10, kRed);
    fillRect(picture, 10, 0, 10, 10, {0, 0, 255, 128});
    writePackageFile("loose.png", encodePng(picture));
    Sprite* sprite = addSprite("loose.png", {100, 50});
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    EXPECT_EQ(sprite->getName(), "loose.png");

    render();
    // The picture covers 90 to 110 across and 45 to 55 up: 92 is in its red half and 108 in the
    // blue one, while 56 up and 89 across are just outside.
    EXPECT_EQ(pixelAt({92, 50}), kRed);
    // Half a blue over the black frame.
    EXPECT_TRUE(pixelAt({108, 50}).isNear({0, 0, 128, 255}, 2)) << pixelAt({108, 50});
    EXPECT_EQ(pixelAt({100, 56}), kBlackPixel);
    EXPECT_EQ(pixelAt({89, 50}), kBlackPixel);
}

TEST_F(SpriteDrawingTest, FramesOfOneSheetPageGoOutInOneDrawCall) {
    SpriteSheet sheet("game/cards.plist");
    // Even numbers are blue and odd ones red, so the frames alternate within the run; only the
    // page has to stay the same for one draw call.
    for (int i = 0; i < 10; ++i) addSprite(i % 2 ? "red.png" : "blue.png", {10 + i * 10, 10});
    render();
    EXPECT_EQ(lastFrameStatistics().drawCalls, 1);
    EXPECT_EQ(lastFrameStatistics().quads, 10);
    EXPECT_EQ(pixelAt({10, 10}), kBlue);
    EXPECT_EQ(pixelAt({20, 10}), kRed);

    // Another page in between breaks the run; so does another blend function.
    addSprite("green.png", {200, 10});
    addSprite("red.png", {220, 10});
    addSprite("red.png", {240, 10})->setBlendFunction(kBlendAdditive);
    render();
    // The calls are the first ten sprites, the green one, the red one after it, and the additive
    // one.
    EXPECT_EQ(lastFrameStatistics().drawCalls, 4);
    EXPECT_EQ(pixelAt({200, 10}), kGreen);
}

TEST_F(SpriteDrawingTest, ThousandsOfSpritesOfOnePageStillGoOutInOneCall) {
    SpriteSheet sheet("game/cards.plist");
    // Integer division makes four rows of 500, at heights 4, 14, 24 and 34. Neighbours are 1 point
    // apart but 8 wide, so they overlap heavily.
    for (int i = 0; i < 2000; ++i) addSprite(i % 2 ? "red.png" : "blue.png", {i % 500 + 4, i / 500 * 10 + 4});
    render();
    EXPECT_EQ(lastFrameStatistics().drawCalls, 1);
    EXPECT_EQ(lastFrameStatistics().quads, 2000);
    // The last one is on top.
    EXPECT_EQ(pixelAt({503, 34}), kRed);
}

TEST_F(SpriteDrawingTest, SheetFramesHaveTheirSizesInPointsAndTheirOwnPixels) {
    SpriteSheet sheet("game/cards.plist");
    Sprite* green = addSprite("green.png", {50, 50});
    EXPECT_EQ(green->getContentSize(), Size(4, 6));
    ASSERT_NE(green->getSpriteFrame(), nullptr);
    // The texture's name includes the folder of the list, though the list says only "cards-1.png".
    EXPECT_EQ(green->getSpriteFrame()->texture->getName(), "game/cards-1.png");

    render();
    // The sprite covers 48 to 52 across and 47 to 53 up. The first two points are the middles of
    // its opposite corner pixels, and 52.5 is the first pixel past its right edge.
    EXPECT_EQ(pixelAt({48.5, 47.5}), kGreen);
    EXPECT_EQ(pixelAt({51.5, 52.5}), kGreen);
    EXPECT_EQ(pixelAt({52.5, 50}), kBlackPixel);
}

TEST_F(SpriteDrawingTest, AMissingNameIsReportedAndDrawsNothing) {
    SpriteSheet sheet("game/cards.plist");
    Sprite* missing = addSprite("nowhere.png", {50, 50});
    // Scaling an empty sprite must not make it visible.
    missing->setScale(3);
    addSprite("red.png", {100, 50});
    EXPECT_THAT(platform.missing, testing::ElementsAre("nowhere.png"));
    EXPECT_EQ(missing->getName(), "");
    EXPECT_EQ(missing->getContentSize(), Size());

    render();
    EXPECT_EQ(pixelAt({50, 50}), kBlackPixel);
    // The one quad is the red sprite's; the empty sprite adds none.
    EXPECT_EQ(lastFrameStatistics().quads, 1);
}

TEST_F(SpriteDrawingTest, FilesThatMayBeAbsentGiveNullSprites) {
    // The eight signature bytes are right, so the file passes for a PNG until its chunks are read.
    writePackageFile("broken.png", "\x89PNG\r\n\x1a\n but nothing after the signature");
    writePackageFile("text.png", "hello");
    EXPECT_EQ(Sprite::createFromFile("absent.png"), nullptr);
    // With this call an absent file is an ordinary outcome: null, with neither a log line nor a
    // report. Files that exist but cannot be read are logged.
    EXPECT_TRUE(logLines.empty());

    EXPECT_EQ(Sprite::createFromFile("broken.png"), nullptr);
    EXPECT_EQ(Sprite::createFromFile("text.png"), nullptr);
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_THAT(logLines[0], testing::HasSubstr("broken.png"));
    EXPECT_THAT(logLines[1], testing::HasSubstr("text.png"));
    EXPECT_TRUE(platform.missing.empty());
}

TEST_F(SpriteDrawingTest, PicturesAreToldByContentFromFilesAndFromMemory) {
    // A JPEG under a PNG's name, and a PNG under a JPEG's.
    writePackageFile("photo.png", encodeJpeg(filledBitmap(16, 16, kBlue)));
    writePackageFile("icon.jpg", encodePng(filledBitmap(16, 16, kGreen)));
    const std::string bytes = encodeJpeg(filledBitmap(16, 16, kRed));
    // The bytes are viewed in place, so the string has to live at least until the load returns.
    // The key is a made-up name under which the cache finds the texture again, not a path.
    const Ref<Texture> fromMemory =
        textures().load("avatar:42", std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_NE(fromMemory, nullptr);
    EXPECT_EQ(textures().find("avatar:42"), fromMemory);

    addSprite("photo.png", {20, 20});
    addSprite("icon.jpg", {60, 20});
    scene().addChild(Sprite::createFromTexture(fromMemory), Point{100, 20});
    render();
    // JPEG is lossy, so its colours get a tolerance of 4; the PNG must match exactly.
    EXPECT_TRUE(pixelAt({20, 20}).isNear(kBlue, 4)) << pixelAt({20, 20});
    EXPECT_EQ(pixelAt({60, 20}), kGreen);
    EXPECT_TRUE(pixelAt({100, 20}).isNear(kRed, 4)) << pixelAt({100, 20});
}

TEST_F(SpriteDrawingTest, GreyPicturesTakeFewerBytesAPixelAndDrawTheSame) {
    Bitmap tinged = filledBitmap(8, 8, {90, 90, 90, 255});
    // A single pixel that is off by one in green is enough to keep the picture in full colour.
    fillRect(tinged, 7, 7, 1, 1, {90, 91, 90, 255});
    struct Case {
        std::string name;
        std::string bytes;
        PixelFormat format;
        Pixel drawn;
    };
    // The glow is worked out as premultiplied colour over blue: 200 * 128 / 255 is about 100, the
    // blue behind keeps 255 * 127 / 255 = 127, and 100 + 127 = 227.
    const Case cases[] = {
        {"backdrop.jpg", encodeJpeg(filledBitmap(8, 8, {90, 90, 90, 255})), PixelFormat::Grey, {90, 90, 90, 255}},
        // Half of it over the blue behind them.
        {"glow.png", encodePng(filledBitmap(8, 8, {200, 200, 200, 128})), PixelFormat::GreyAlpha, {100, 100, 227, 255}},
        {"tinged.png", encodePng(tinged), PixelFormat::Rgba, {90, 90, 90, 255}},
    };
    std::vector<std::string> names;
    for (const Case& each : cases) {
        writePackageFile(each.name, each.bytes);
        names.push_back(each.name);
    }
    // The first is narrowed on a worker, the others when they are loaded.
    textures().prefetch(std::span(names).first(1));
    // The strip is added before the pictures, so it lies behind them. It covers 0 to 80 across,
    // and the pictures stand at 20, 40 and 60.
    scene().addChild(Sprite::createFromTexture(Texture::createFromPixels("blue", filledBitmap(80, 20, kBlue), 1)),
                     Point{40, 20});
    // Plain pointers are enough because the sprites in the scene keep their textures alive.
    std::vector<const Texture*> loaded;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        loaded.push_back(addSprite(cases[i].name, {20 + 20.0f * i, 20})->getTexture());
        EXPECT_EQ(loaded.back()->getFormat(), cases[i].format) << cases[i].name;
    }
    const auto expectDrawn = [&](std::string_view when) {
        render();
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Pixel drawn = pixelAt({20 + 20.0f * i, 20});
            EXPECT_TRUE(drawn.isNear(cases[i].drawn, 2)) << cases[i].name << " " << when << ": " << drawn;
            // Nothing of the pixels stays in memory once they are drawn, so after the lost context
            // the pictures have to come from their files again.
            EXPECT_EQ(loaded[i]->getKeptBytes(), 0u) << cases[i].name << " " << when;
        }
    };
    expectDrawn("first");
    loseContext();
    expectDrawn("after a lost context");
}

TEST_F(SpriteDrawingTest, TheCacheSharesTexturesAndDropsOnlyUnusedOnes) {
    writePackageFile("used.png", encodePng(filledBitmap(4, 4, kRed)));
    writePackageFile("unused.png", encodePng(filledBitmap(4, 4, kBlue)));
    Sprite* sprite = addSprite("used.png", {10, 10});
    EXPECT_EQ(textures().load("used.png"), sprite->getTexture());
    // The result is dropped, so nothing but the cache holds this texture and removeUnused may let
    // it go.
    textures().load("unused.png");

    textures().removeUnused();
    EXPECT_EQ(textures().find("unused.png"), nullptr);
    EXPECT_EQ(textures().find("used.png"), sprite->getTexture());
    // Unlike removeUnused, this takes out a texture that is in use. The sprite has its own hold on
    // it and goes on drawing.
    textures().remove("used.png");
    EXPECT_EQ(textures().find("used.png"), nullptr);
    render();
    EXPECT_EQ(pixelAt({10, 10}), kRed);
}

TEST_F(SpriteDrawingTest, UnloadingASheetLeavesLiveSpritesDrawingAndLoadsAreCounted) {
    Sprite* kept = nullptr;
    {
        SpriteSheet first("game/cards.plist");
        { SpriteSheet second("game/cards.plist"); }
        // The second sheet is already gone here, and the first still keeps the frames.
        EXPECT_NE(findSpriteFrame("red.png"), nullptr) << "a second load is counted";
        kept = addSprite("red.png", {30, 30});
    }
    // With the last sheet object gone, both the frames and the page leave their caches, while the
    // sprite made inside the block keeps what it needs.
    EXPECT_EQ(findSpriteFrame("red.png"), nullptr);
    EXPECT_EQ(textures().find("game/cards.png"), nullptr);
    render();
    EXPECT_EQ(pixelAt({30, 30}), kRed);
    EXPECT_EQ(kept->getName(), "red.png");

    // No object holds the sheet this time, and its frames are still found afterwards.
    SpriteSheet::keepLoaded("game/cards.plist");
    EXPECT_NE(findSpriteFrame("blue.png"), nullptr);
}

TEST_F(SpriteDrawingTest, FlipsAndNegativeScalesMirrorThePicture) {
    SpriteSheet sheet("game/cards.plist");
    // The green is filled last and covers the whole lower half, which leaves red at the upper left
    // and blue at the upper right. Each quarter looked at thus tells which way the picture was
    // mirrored.
    writePackageFile("halves.png", encodePng([] {
                         Bitmap picture = filledBitmap(20, 20, kRed);
                         fillRect(picture, 10, 0, 10, 20, kBlue);
                         fillRect(picture, 0, 10, 20, 10, kGreen);
                         return picture;
                     }()));
    // A negative scale mirrors like a flip on the same axis, so in the last case the two cancel
    // and red is back at the upper left.
    struct Case {
        bool flipX{}, flipY{};
        float scaleX{}, scaleY{};
        Pixel upperLeft;
    } cases[] = {
        {false, false, 1, 1, kRed},   {true, false, 1, 1, kBlue},    {false, true, 1, 1, kGreen},
        {false, false, -1, 1, kBlue}, {false, false, 1, -1, kGreen}, {true, false, -1, 1, kRed},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Sprite* sprite = addSprite("halves.png", {20 + 30.0f * i, 100});
        sprite->setFlipX(cases[i].flipX);
        sprite->setFlipY(cases[i].flipY);
        sprite->setScale(cases[i].scaleX, cases[i].scaleY);
    }
    render();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Each sprite reaches 10 points from its centre, so 5 to the left and 5 up is the middle
        // of its upper left quarter.
        EXPECT_EQ(pixelAt({15 + 30.0f * i, 105}), cases[i].upperLeft) << "case " << i;
    }
}

TEST_F(SpriteDrawingTest, TexturesAndProgramsAreRebuiltAfterALostContext) {
    SpriteSheet sheet("game/cards.plist");
    const std::string bytes = encodePng(filledBitmap(8, 8, kGreen));
    // Three kinds of source are in the scene: bytes given from memory here, bare pixels below, and
    // a sheet page from a file.
    scene().addChild(Sprite::createFromTexture(textures().load(
                         "memory", std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))),
                     Point{60, 60});
    scene().addChild(Sprite::createFromTexture(Texture::createFromPixels("pixels", filledBitmap(8, 8, kBlue), 1)),
                     Point{80, 60});
    addSprite("red.png", {40, 60});
    // The first frame is drawn before the loss, so that there is something on the device to lose.
    render();

    int restored = 0;
    scene().observe(GraphicsRestored, [&] { ++restored; });
    loseContext();
    // The event has come by the time loseContext returns, before another frame is drawn.
    EXPECT_EQ(restored, 1);
    render();
    EXPECT_EQ(pixelAt({40, 60}), kRed);
    EXPECT_EQ(pixelAt({60, 60}), kGreen);
    EXPECT_EQ(pixelAt({80, 60}), kBlue);
}

TEST_F(SpriteDrawingTest, PixelTexturesTakeUpdatedBlocks) {
    // Two pixels a point make the 16 pixels 8 points wide; scaled by 4, the sprite covers 34 to 66
    // both ways.
    const Ref<Texture> page = Texture::createFromPixels("glyphs", filledBitmap(16, 16, {0, 0, 0, 0}), 2);
    EXPECT_EQ(page->getContentSize(), Size(8, 8));
    Sprite* sprite = scene().addChild(Sprite::createFromTexture(page), Point{50, 50});
    sprite->setScale(4);
    render();
    EXPECT_EQ(pixelAt({50, 50}), kBlackPixel);

    page->updatePixels(8, 0, filledBitmap(8, 8, {255, 255, 255, 255}));
    // The block would end at 12 + 8 = 20, past the 16 pixels, so it is refused whole and leaves
    // one log line.
    page->updatePixels(12, 12, filledBitmap(8, 8, kRed));
    EXPECT_EQ(logLines.size(), 1u) << "a block that does not fit";
    render();
    // The updated block is the upper right quarter.
    EXPECT_EQ(pixelAt({58, 58}), (Pixel{255, 255, 255, 255}));
    // The upper left quarter was not updated and is still clear, so the black frame shows through.
    EXPECT_EQ(pixelAt({42, 58}), kBlackPixel);
}

TEST_F(SpriteDrawingTest, ABlankTextureKeepsTheRowsDownToItsLowestBlockAndShowsThemAgainAfterALostContext) {
    const Ref<Texture> page = Texture::createBlank("glyphs", 16, 16, 2);
    // A blank texture needs no memory for rows that no block has reached yet.
    EXPECT_EQ(page->getKeptRows(), 0);
    Sprite* sprite = scene().addChild(Sprite::createFromTexture(page), Point{50, 50});
    sprite->setScale(4);
    // The block fills rows 0 to 3. On screen a pixel is 2 points here, so it covers 34 to 50
    // across and 58 to 66 up.
    page->updatePixels(0, 0, filledBitmap(8, 4, {255, 255, 255, 255}));
    render();
    // Rows that a block adds once the device has the texture reach it whole, the blanks beside the block included.
    page->updatePixels(8, 4, filledBitmap(8, 4, kRed));
    // The second block ends at row 4 + 4 = 8, and the rows are kept down to there, not all 16.
    EXPECT_EQ(page->getKeptRows(), 8);
    const auto expectBlocks = [&](std::string_view when) {
        EXPECT_EQ(pixelAt({42, 62}), (Pixel{255, 255, 255, 255})) << when;
        EXPECT_EQ(pixelAt({58, 54}), kRed) << when;
        // This lies beside the red block in the rows it added, where nothing was painted; it must
        // be clear and not leftover memory.
        EXPECT_EQ(pixelAt({42, 54}), kBlackPixel) << when;
    };
    render();
    expectBlocks("drawn");
    loseContext();
    render();
    expectBlocks("after a lost context");
    // A texture without any width is refused with null.
    EXPECT_EQ(Texture::createBlank("nothing", 0, 16, 1), nullptr);
}

TEST_F(SpriteDrawingTest, APictureLongUndrawnLetsItsPixelsGoAndIsDecodedAgainWhenDrawn) {
    writePackageFile("early.png", encodePng(filledBitmap(8, 8, kGreen)));
    writePackageFile("late.png", encodePng(filledBitmap(8, 8, kBlue)));
    const Ref<Texture> early = textures().load("early.png");
    // Counting from 1 gives one frame fewer than the limit, so the early picture is still just
    // within it.
    for (std::uint64_t frame = 1; frame < TextureCache::kUndrawnFrames; ++frame) runtime::draw();
    const Ref<Texture> late = textures().load("late.png");
    EXPECT_EQ(early->getKeptRows(), 8) << "not long enough";
    // These frames take the early picture past the limit, while the late one has gone undrawn for
    // these 60 only and keeps its pixels.
    for (int frame = 0; frame < 60; ++frame) runtime::draw();
    EXPECT_EQ(early->getKeptRows(), 0);
    EXPECT_EQ(early->getKeptBytes(), 0u);
    EXPECT_EQ(late->getKeptRows(), 8) << "loaded later";

    // Nothing has drawn this texture so far; being in a frame is what brings its pixels back.
    scene().addChild(Sprite::createFromTexture(early), Point{40, 40});
    render();
    EXPECT_EQ(pixelAt({40, 40}), kGreen);
}

TEST_F(SpriteDrawingTest, AnAnimationShowsEachPictureInTurnAndStaysOnTheLast) {
    SpriteSheet sheet("game/cards.plist");
    Sprite* sprite = addSprite("green.png", {50, 50});
    sprite->runAction(act::animate(0.1f, {"red.png", "blue.png", "green.png"}));
    std::vector<std::string> shown;
    for (int frame = 0; frame < 30; ++frame) {
        wait(kFrame);
        // A name is noted when it differs from the last one noted, so a picture that stays for
        // several frames counts once. The sprite starts out green, and the list begins with red
        // because the first picture is already shown after the first wait.
        if (shown.empty() || shown.back() != sprite->getName()) shown.push_back(sprite->getName());
    }
    EXPECT_THAT(shown, testing::ElementsAre("red.png", "blue.png", "green.png"));
    EXPECT_FALSE(sprite->hasActions());
    // The size follows the picture: green is 4 x 6, whereas the two before it are 8 x 8.
    EXPECT_EQ(sprite->getContentSize(), Size(4, 6));
}

TEST_F(SpriteDrawingTest, ATextureRectShowsAPartOfThePicture) {
    SpriteSheet sheet("game/cards.plist");
    // The right half of "blue.png" and then a part of the whole page of "red.png" and "blue.png".
    Sprite* page = scene().addChild(Sprite::createFromTexture(textures().find("game/cards.png")), Point{100, 100});
    // Columns 6 to 10 of the page are 2 of red and 2 of blue. Centred at 100, the part covers 98
    // to 102 across, so 99 is red, 101 is blue and 103 is outside.
    page->setTextureRect({6, 0, 4, 8});
    EXPECT_EQ(page->getContentSize(), Size(4, 8));
    render();
    EXPECT_EQ(pixelAt({99, 100}), kRed);
    EXPECT_EQ(pixelAt({101, 100}), kBlue);
    EXPECT_EQ(pixelAt({103, 100}), kBlackPixel);
}

}  // namespace
