// The builder's parts: recipes, the packer, the edge repeat, painting, animations and particle effects.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "assets/builder/Build.h"
#include "assets/builder/Recipe.h"
#include "assets/builder/Sheet.h"
#include "assets/builder/SheetPacker.h"
#include "engine/base/Log.h"

namespace {

namespace fs = std::filesystem;
using namespace package;
using testing::ElementsAre;
using testing::HasSubstr;

// A fresh folder for files a test writes, removed afterwards; log lines are collected instead of printed.
class KitTest : public testing::Test {
protected:
    void SetUp() override {
        // Each test runs in a process of its own, side by side with the others, so each needs a folder of its own.
        std::string pattern = (fs::temp_directory_path() / "morvo-kit-XXXXXX").string();
        // mkdtemp replaces the X's in the string it is given, so it needs a writable,
        // null-terminated buffer, and pattern holds the real name only after the call. On failure
        // the assertion leaves SetUp early and folder_ stays empty, so the remove_all in TearDown
        // has nothing to delete.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder_ = pattern;
        // The newline after each collected line keeps a searched text from matching across two log
        // lines. The lambda holds this, so the sink must not outlive the fixture.
        engine::setLogSink([this](std::string_view line) { log_ += std::string(line) + "\n"; });
    }
    void TearDown() override {
        // The sink goes first: a line logged after the fixture is destroyed would otherwise be
        // appended to a dead log_.
        engine::setLogSink({});
        fs::remove_all(folder_);
    }

    // Returns the path so that a test can pass it straight to a builder. The unnamed stream closes
    // at the end of its statement, so the text is on disk before anyone reads it; binary mode
    // keeps the line feeds as given.
    fs::path write(std::string_view name, std::string_view text) const {
        fs::path file = folder_ / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    fs::path folder_;
    std::string log_;
};

TEST(Recipe, SplitsWordsWithQuotesAndEscapes) {
    // A quote may open in the middle of a word and is itself dropped: text="two words" becomes the
    // single word text=two words. The two spaces after a.png do not produce an empty word.
    EXPECT_THAT(splitWords(R"(a.png  word text="two words" fill=gold)"),
                ElementsAre("a.png", "word", "text=two words", "fill=gold"));
    // An escaped quote is kept as a character and opens nothing. A pair of quotes with nothing
    // between them still counts as a word, whereas spaces alone give none.
    EXPECT_THAT(splitWords(R"(x \"q\" "" end)"), ElementsAre("x", "\"q\"", "", "end"));
    EXPECT_THAT(splitWords("   "), ElementsAre());
}

TEST(Recipe, OptionsReadSizesNumbersAndColours) {
    Options options;
    options.set("size", "48x66");
    // A size needs both sides, and both above zero: 48x lacks its height and 0x5 has no width, so
    // both read as no size at all.
    options.set("bad", "48x");
    options.set("zero", "0x5");
    options.set("n", "1.5");
    options.set("c", "#ff000080");
    EXPECT_EQ(options.size("size")->width, 48);
    EXPECT_EQ(options.size("size")->height, 66);
    EXPECT_FALSE(options.size("bad"));
    EXPECT_FALSE(options.size("zero"));
    EXPECT_EQ(options.number("n", 0), 1.5);
    // The value must be a number as a whole. "48x66" starts with 48 but is refused, and the
    // caller's fallback 7 comes back.
    EXPECT_EQ(options.number("size", 7), 7);
    // The last two of the eight digits are the alpha: hexadecimal 80 is 128, which makes 128 /
    // 255, about 0.502.
    EXPECT_DOUBLE_EQ(options.color("c", {}).a, 128 / 255.0);
    EXPECT_DOUBLE_EQ(options.color("missing", palette::kGold).r, palette::kGold.r);
    // One digit short, then six characters that are not hexadecimal digits, then a colour given by
    // its name.
    EXPECT_FALSE(parseColor("#12345"));
    EXPECT_FALSE(parseColor("#gggggg"));
    EXPECT_TRUE(parseColor("felt"));
}

TEST(Packer, PlacesFramesApartWithinPagesAndStartsNewPagesWhenFull) {
    struct Case {
        std::vector<PointSize> sizes;
        int maxSide;
        std::size_t pages;
    };
    const std::vector<Case> cases{
        {{{48, 66}, {48, 66}, {20, 20}, {60, 78}}, 1024, 1},
        {std::vector<PointSize>(52, {48, 66}), 1024, 1},
        {std::vector<PointSize>(40, {100, 100}), 256, 10},  // four 102-point cells fit a 256 page
        {{{254, 254}}, 256, 1},
    };
    // Each frame takes its size plus a border of one on every side. A 100 x 100 frame needs 102,
    // so two fit along 256, four fill a page and 40 need 10 pages. A 254 x 254 frame needs exactly
    // 256 and still fits.
    for (const Case& c : cases) {
        const auto packing = packFrames(c.sizes, c.maxSide);
        ASSERT_TRUE(packing);
        EXPECT_EQ(packing->pages.size(), c.pages);
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            // places runs parallel to the sizes passed in: places[i] belongs to sizes[i], in
            // whatever order the packer laid them out.
            const Placement& a = packing->places[i];
            const PointSize page = packing->pages[static_cast<std::size_t>(a.page)];
            EXPECT_LE(page.width, c.maxSide);
            EXPECT_LE(page.height, c.maxSide);
            // A placement is the corner of the frame itself and the border lies outside it, so the
            // smallest valid coordinate is kBorder, not zero.
            EXPECT_GE(a.x - kBorder, 0);
            EXPECT_GE(a.y - kBorder, 0);
            EXPECT_LE(a.x + c.sizes[i].width + kBorder, page.width);
            EXPECT_LE(a.y + c.sizes[i].height + kBorder, page.height);
            // Looking only at earlier frames compares each pair once and never a frame with
            // itself. Frames on different pages may have equal coordinates, hence the skip below.
            for (std::size_t j = 0; j < i; ++j) {
                const Placement& b = packing->places[j];
                if (a.page != b.page) continue;
                // Borders included, the two must not overlap.
                const bool apart = a.x + c.sizes[i].width + kBorder <= b.x - kBorder ||
                                   b.x + c.sizes[j].width + kBorder <= a.x - kBorder ||
                                   a.y + c.sizes[i].height + kBorder <= b.y - kBorder ||
                                   b.y + c.sizes[j].height + kBorder <= a.y - kBorder;
                EXPECT_TRUE(apart) << i << " and " << j;
            }
        }
    }
    // 255 plus two borders is 257, one more than the page allows. The packer then returns no
    // packing at all instead of a larger page.
    EXPECT_FALSE(packFrames(std::vector<PointSize>{{255, 10}}, 256)) << "a frame and its border exceed the page";
    // Having nothing to pack is a success with zero pages, not a failure; the dereference depends
    // on that.
    EXPECT_TRUE(packFrames({})->pages.empty());
}

TEST(Packer, RepeatsEdgePixelsIntoTheBorderOnly) {
    constexpr int kSide = 8;
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide);
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(page));
    // Cairo gives the stride in bytes and may pad its rows, so rows are stepped by stride / 4
    // pixels and not by kSide.
    const int stride = cairo_image_surface_get_stride(page) / 4;
    // A 2 x 2 frame at (2, 2) with four different pixels, a stranger at (7, 7).
    pixels[2 * stride + 2] = 0xff000001;
    pixels[2 * stride + 3] = 0xff000002;
    pixels[3 * stride + 2] = 0xff000003;
    pixels[3 * stride + 3] = 0xff000004;
    pixels[7 * stride + 7] = 0xff0000ff;
    // Cairo has to be told about pixels written behind its back before it uses the surface again.
    cairo_surface_mark_dirty(page);
    const cairo_rectangle_int_t frame{2, 2, 2, 2};
    // With a border of 2 around columns and rows 2 to 3, the repeat fills 0 to 1 and 4 to 5.
    // Position 6 is the first that must stay as it was.
    repeatEdges(page, {&frame, 1}, 2);
    const auto at = [&](int x, int y) { return pixels[y * stride + x]; };
    EXPECT_EQ(at(0, 0), 0xff000001u);  // corners take the corner pixel
    EXPECT_EQ(at(5, 0), 0xff000002u);
    EXPECT_EQ(at(1, 3), 0xff000003u);  // sides take the edge pixel of their row
    EXPECT_EQ(at(5, 5), 0xff000004u);
    EXPECT_EQ(at(3, 3), 0xff000004u);  // the frame itself is untouched
    // Cairo clears a new image surface, so a pixel nobody wrote reads as zero.
    EXPECT_EQ(at(6, 6), 0u);           // beyond the border nothing changes
    EXPECT_EQ(at(7, 7), 0xff0000ffu);
    cairo_surface_destroy(page);
}

TEST_F(KitTest, PaintsHdAtExactlyTwiceSdAndRefusesBadLinesWithALogLine) {
    const auto lines = readRecipe(write("a.sheet",
                                        "# comment\n\n"
                                        "11.png card code=11\n"
                                        "x.png nosuch\n"
                                        "y.png card code=5Z\n"
                                        "z.png word size=3x\n"
                                        "w.png word size=30x10\n"
                                        "c.png chip size=21x13\n"
                                        "huge.png chip size=30000x30000\n"));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 7u);
    std::vector<bool> painted;
    // A refused line must not stop the ones after it, so every line is tried and its outcome kept
    // in order. Only 11.png and c.png are expected to paint.
    for (const RecipeLine& line : *lines) {
        const auto picture = paintPicture(line, "a.sheet");
        painted.push_back(picture.has_value());
        if (!picture) continue;
        // The odd size 21x13 matters here: HD must be 42 x 26, which an SD picture made by halving
        // and rounding might not match. The picture's size is stated in SD pixels.
        EXPECT_EQ(cairo_image_surface_get_width(picture->hd.get()),
                  2 * cairo_image_surface_get_width(picture->sd.get()));
        EXPECT_EQ(cairo_image_surface_get_height(picture->hd.get()),
                  2 * cairo_image_surface_get_height(picture->sd.get()));
        EXPECT_EQ(cairo_image_surface_get_width(picture->sd.get()), picture->size.width);
    }
    EXPECT_THAT(painted, ElementsAre(true, false, false, false, false, true, false));
    EXPECT_THAT(log_, HasSubstr("a.sheet:9: huge.png is larger than a page"));
    EXPECT_THAT(log_, HasSubstr("a.sheet:4: no painter called \"nosuch\""));
    EXPECT_THAT(log_, HasSubstr("\"5Z\" is no card code"));
    EXPECT_THAT(log_, HasSubstr("a.sheet:6: size must read WIDTHxHEIGHT"));
    EXPECT_THAT(log_, HasSubstr("a word picture needs text="));
    // A file that cannot be opened gives an empty result, unlike a file with bad lines, which
    // still yields its lines.
    EXPECT_FALSE(readRecipe(folder_ / "missing.sheet"));
}

TEST_F(KitTest, ASheetWithABadLineKeepsItsGoodPicturesAndFails) {
    const fs::path recipe = write("s.sheet", "a.png chip\nb.png nosuch\na.png chip face=blue\nc'%.png badge text=1\n");
    // The result is false although the sheet is written, so a caller must go by the result and not
    // by the presence of the files.
    EXPECT_FALSE(buildSheet(recipe, "game/s", folder_));
    const std::string plist = [&] {
        std::ifstream in(folder_ / "HD/game/s.plist");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // One SD pixel of border puts the first frame at (1, 1); in HD both position and size double,
    // so a 20 x 20 chip reads 2 2 40 40.
    EXPECT_THAT(plist, HasSubstr("<key>a.png</key><string>2 2 40 40</string>"));
    EXPECT_THAT(plist, HasSubstr("<key>c&apos;%.png</key>"));
    EXPECT_THAT(plist, testing::Not(HasSubstr("b.png")));
    EXPECT_THAT(log_, HasSubstr("s.sheet:3: a.png is painted twice"));
    EXPECT_TRUE(fs::exists(folder_ / "SD/game/s.png"));
}

TEST_F(KitTest, AnimationsTurnEasingIntoKeysAndRefuseUnknownPictures) {
    // The fifth value goes from 0 to 100 over ten frames with ease=in, while the others stay
    // constant, so the output shows the easing alone.
    const fs::path recipe = write("Spin.anim",
                                  "fps 30\nsize 40 40\npicture Spin/chip chip\nsection play 10\n"
                                  "layer Spin/chip normal\n"
                                  "key 0  0 0 1 1 0 255 255 255 255\n"
                                  "key 10 0 0 1 1 100 255 255 255 255 ease=in\n");
    ASSERT_TRUE(buildAnimation(recipe, "SuperAnim/Spin", folder_));
    std::ifstream in(folder_ / "HD/SuperAnim/Spin.sam");
    const std::string sam(std::istreambuf_iterator<char>(in), {});
    // The order counts as well as the words: the sheet line must come before any layer, and it
    // names the list without a folder because both files lie side by side.
    EXPECT_THAT(sam, testing::StartsWith("sam 1\nsheet Spin.plist\nfps 30\nsize 40 40\nsection play 10\n"));
    // Easing in: a quarter of the way after half the time.
    EXPECT_THAT(sam, HasSubstr("key 4 0 0 1 1 16 255 255 255 255\n"));
    // The eased value is 100 times the square of the time share: frame 4 gives 0.4 x 0.4 x 100 =
    // 16, frame 6 gives 36 and frame 10 the full 100.
    EXPECT_THAT(sam, HasSubstr("key 6 0 0 1 1 36 255 255 255 255\n"));
    EXPECT_THAT(sam, HasSubstr("key 10 0 0 1 1 100 255 255 255 255\n"));
    EXPECT_TRUE(fs::exists(folder_ / "SD/SuperAnim/Spin.plist"));

    const struct {
        const char* recipe;
        const char* complaint;
    } broken[] = {
        {"layer Gone normal\nkey 0 0 0 1 1 0 255 255 255 255\n", "the layer picture Gone is not painted"},
        {"picture P chip\nlayer P glow\n", "blends neither normal nor add"},
        {"picture P chip\nlayer P add\nkey 5 0 0 1 1 0 255 255 255 255\nkey 5 0 0 1 1 0 255 255 255 255\n",
         "does not come after the layer's last key"},
        {"picture P chip\nlayer P add\nkey 5 0 0 1 1 0 255 255 255\n", "needs a frame and nine values"},
        {"key 0 0 0 1 1 0 255 255 255 255\n", "comes before any layer"},
        {"spin 4\n", "is not a statement"},
    };
    for (const auto& c : broken) {
        // Without clearing, a complaint left by an earlier recipe could satisfy the check for this
        // one.
        log_.clear();
        EXPECT_FALSE(buildAnimation(write("Bad.anim", c.recipe), "SuperAnim/Bad", folder_)) << c.recipe;
        EXPECT_THAT(log_, HasSubstr(c.complaint));
    }
    // Unlike a sheet with a bad line, a refused animation leaves no .sam behind; this is checked
    // after all the broken recipes have used the same output name.
    EXPECT_FALSE(fs::exists(folder_ / "SD/SuperAnim/Bad.sam"));
}

TEST_F(KitTest, ParticleEffectsListTheirValuesBesideTheirPictureAndRefuseUnknownOnes) {
    const fs::path recipe = write("fall.particles",
                                  "picture petal size=12x14\nmaxParticles 20\nlife 8\nlifeVariance 2.5\n"
                                  "startAlpha 1\nadditive true\n");
    ASSERT_TRUE(buildParticles(recipe, "lobby/fall", folder_));
    std::ifstream in(folder_ / "HD/lobby/fall.plist");
    const std::string plist(std::istreambuf_iterator<char>(in), {});
    // The picture is named after the effect, not after its painter: petal is painted into
    // fall.png, and the list refers to it without a folder.
    EXPECT_THAT(plist, HasSubstr("<key>texture</key><string>fall.png</string>"));
    EXPECT_THAT(plist, HasSubstr("<key>lifeVariance</key><real>2.5</real>"));
    EXPECT_THAT(plist, HasSubstr("<key>additive</key><true/>"));
    EXPECT_TRUE(fs::exists(folder_ / "SD/lobby/fall.png"));
    EXPECT_TRUE(fs::exists(folder_ / "HD/lobby/fall.png"));

    // Names must be known as a whole: ending in Variance does not make nameVariance valid. The
    // other recipes break the rules on value types, repeats and the single required picture.
    const struct {
        const char* recipe;
        const char* complaint;
    } broken[] = {
        {"picture petal\nlifeVarience 2\n", "is no value of a particle effect"},
        {"picture petal\nnameVariance 2\n", "is no value of a particle effect"},
        {"picture petal\nlife long\n", "needs one number"},
        {"picture petal\nlife 2\nlife 3\n", "is given twice"},
        {"picture petal\nadditive yes\n", "must be true or false"},
        {"picture petal\npicture glow\n", "an effect has one picture"},
        {"life 2\n", "an effect needs a picture line"},
    };
    for (const auto& c : broken) {
        log_.clear();
        EXPECT_FALSE(buildParticles(write("bad.particles", c.recipe), "lobby/bad", folder_)) << c.recipe;
        EXPECT_THAT(log_, HasSubstr(c.complaint));
    }
}

TEST_F(KitTest, SoundsAreRecordedAndUnknownMakersRefused) {
    const fs::path recipe = write("s.sounds",
                                  "Music/Effect/tick.mp3 effect sox=\"synth 0.05 sine 880\"\n"
                                  "Music/Effect/odd.mp3 whistle\n"
                                  "Music/Effect/none.mp3 effect\n");
    // Two of the three lines are bad, so the whole build reports failure, yet the good sound
    // before them is still recorded.
    EXPECT_FALSE(buildSounds(recipe, folder_));
    // file_size throws when the file is absent, which fails the test too; the lower limit rules
    // out an empty recording.
    EXPECT_GT(fs::file_size(folder_ / "Music/Effect/tick.mp3"), 100u);
    EXPECT_THAT(log_, HasSubstr("no sound maker called \"whistle\""));
    EXPECT_THAT(log_, HasSubstr("an effect needs sox="));
}

}  // namespace
