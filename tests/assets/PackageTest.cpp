// Checks the built package as the game will read it: sheets, picture sets, animations and texts.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

namespace {

namespace fs = std::filesystem;

// The folder is fixed when the tests are compiled, so they check the package at that place and
// build nothing themselves.
const fs::path kPackage = MORVO_PACKAGE_DIR;
// The limit in pixels for either side of a page, applied to the HD pages, which are the larger
// ones.
constexpr int kMaxPage = 2048;

// Lets unique_ptr free surfaces through SDL, which allocated them. unique_ptr does not call it for
// null.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Image = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Straight RGBA bytes, whatever the file held.
Image loadImage(const fs::path& file) {
    // Null means that the file is missing or cannot be decoded; callers must check before they use
    // the surface. The surface as loaded is freed on return, and only the converted one leaves the
    // function.
    Image loaded(IMG_Load(file.c_str()));
    if (!loaded) return nullptr;
    // This format means the bytes R, G, B, A in that order in memory on every platform, which
    // gives pixelAt its fixed four bytes for each pixel, for PNG and JPEG alike.
    return Image(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Returns the four bytes of one pixel as a single number, good for comparing whole pixels. There
// is no range check: x and y must lie within the image. On a little-endian machine red is the
// lowest byte and alpha the highest, which the banner and backdrop tests rely on.
std::uint32_t pixelAt(const SDL_Surface* image, int x, int y) {
    // The pitch is the length of a row in bytes and may be more than four times the width, so rows
    // are stepped by it. The cast comes before the product to keep the arithmetic wide.
    const auto* row = static_cast<const std::uint8_t*>(image->pixels) + static_cast<std::ptrdiff_t>(y) * image->pitch;
    std::uint32_t value;
    // Copying the bytes avoids reading a number through a pointer of another type or at an
    // unsuitable address.
    std::memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
    return value;
}

struct Frame {
    int x, y, width, height;
    // Comparing all four values at once lets the HD test check position and size in one
    // expectation and print one failure for each frame.
    bool operator==(const Frame&) const = default;
};

struct Sheet {
    // Frames by name, with the page picture each lies on.
    std::map<std::string, std::pair<std::string, Frame>> frames;
    // One entry for each page, in the order of the list, so its size is the number of page
    // pictures.
    std::vector<std::string> textures;
};

// Reads the page list that the builder writes. The result is empty for a file that cannot be
// loaded, for a list that does not begin with pages, such as a particle effect, and for a page
// without a texture, without frames or with a bad rectangle. Callers that walk all lists use the
// empty result to pass over the effects.
std::optional<Sheet> readSheet(const fs::path& plist) {
    pugi::xml_document document;
    if (!document.load_file(plist.c_str())) return std::nullopt;
    const pugi::xml_node root = document.child("plist").child("dict");
    if (std::string_view(root.child_value("key")) != "pages") return std::nullopt;
    Sheet sheet;
    for (const pugi::xml_node page : root.child("array").children("dict")) {
        std::string textureName;
        const pugi::xml_node framesDict = page.child("dict");
        // A plist dictionary is a flat row of key, value, key, value. Asking for the next sibling
        // called key steps over the value, while next_sibling() with no name is the value itself.
        for (pugi::xml_node key = page.child("key"); key; key = key.next_sibling("key")) {
            if (std::string_view(key.child_value()) == "texture") textureName = key.next_sibling().child_value();
        }
        if (textureName.empty() || !framesDict) return std::nullopt;
        sheet.textures.push_back(textureName);
        for (pugi::xml_node key = framesDict.child("key"); key; key = key.next_sibling("key")) {
            Frame frame{};
            // A rectangle is four numbers parted by spaces: "2 2 40 40" becomes x 2, y 2, width
            // 40, height 40. With fewer than four the stream fails and the whole sheet is refused.
            std::istringstream rect(key.next_sibling("string").child_value());
            if (!(rect >> frame.x >> frame.y >> frame.width >> frame.height)) return std::nullopt;
            // Frames of all pages go into one map, so each entry carries its page's texture name;
            // a name that comes twice in a list keeps the later place.
            sheet.frames[key.child_value()] = {textureName, frame};
        }
    }
    return sheet;
}

// Paths come back relative to the folder, so a name found under SD can be joined to HD as it is.
// The extension is compared exactly, dot included. A folder that does not exist makes the iterator
// throw.
std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(fs::relative(entry.path(), folder));
    }
    // The file system lists entries in no fixed order; sorting makes the failures come out the
    // same way in each run.
    std::sort(files.begin(), files.end());
    return files;
}

class Package : public testing::Test {
protected:
    // A failed assertion here skips the test body, so a package that was never built gives one
    // clear message in place of an exception from every directory walk.
    void SetUp() override { ASSERT_TRUE(fs::is_directory(kPackage / "SD")) << "the package is not built"; }
};

TEST_F(Package, SheetsParseAndTheirFramesLieWithinPagesOfAtMost2048) {
    const auto plists = filesUnder(kPackage / "HD", ".plist");
    ASSERT_FALSE(plists.empty());
    for (const auto& name : plists) {
        const fs::path plist = kPackage / "HD" / name;
        // Particle effects are single dictionaries; sheets have pages.
        std::ifstream in(plist);
        // The decision rests on the text of the file and not on readSheet failing. A damaged sheet
        // still contains the pages key, so it reaches the assertion below instead of being passed
        // over as an effect.
        if (std::string(std::istreambuf_iterator<char>(in), {}).find("<key>pages</key>") == std::string::npos) continue;
        const auto sheet = readSheet(plist);
        ASSERT_TRUE(sheet) << name;
        EXPECT_FALSE(sheet->frames.empty()) << name;
        std::map<std::string, Image> pages;
        for (const std::string& texture : sheet->textures) {
            pages[texture] = loadImage(plist.parent_path() / texture);
            // This must stop the test, because the lines after it read through the pointer, and so
            // does the frame loop further down.
            ASSERT_TRUE(pages[texture]) << name << ": " << texture;
            EXPECT_LE(pages[texture]->w, kMaxPage) << texture;
            EXPECT_LE(pages[texture]->h, kMaxPage) << texture;
        }
        for (const auto& [frameName, placed] : sheet->frames) {
            const auto& [texture, frame] = placed;
            const SDL_Surface* page = pages[texture].get();
            // The far edge may touch the page's edge but not pass it: on a page 2048 wide, a frame
            // of width 48 may start at 2000 at the latest. Empty frames are refused as well.
            EXPECT_TRUE(frame.x >= 0 && frame.y >= 0 && frame.width > 0 && frame.height > 0 &&
                        frame.x + frame.width <= page->w && frame.y + frame.height <= page->h)
                << name << ": " << frameName;
        }
    }
}

TEST_F(Package, HdIsExactlyTwiceSdForEveryPictureAndFrame) {
    std::vector<fs::path> pictures = filesUnder(kPackage / "SD", ".png");
    const auto jpegs = filesUnder(kPackage / "SD", ".jpg");
    pictures.insert(pictures.end(), jpegs.begin(), jpegs.end());
    ASSERT_FALSE(pictures.empty());
    // The loop below starts from the SD names only. Equal counts, together with each SD picture
    // having its HD partner, leave no room for a picture that exists in HD alone.
    EXPECT_EQ(pictures.size(), filesUnder(kPackage / "HD", ".png").size() + filesUnder(kPackage / "HD", ".jpg").size());
    for (const auto& name : pictures) {
        const Image sd = loadImage(kPackage / "SD" / name), hd = loadImage(kPackage / "HD" / name);
        ASSERT_TRUE(sd && hd) << name;
        EXPECT_EQ(hd->w, 2 * sd->w) << name;
        EXPECT_EQ(hd->h, 2 * sd->h) << name;
    }
    for (const auto& name : filesUnder(kPackage / "SD", ".plist")) {
        const auto sd = readSheet(kPackage / "SD" / name), hd = readSheet(kPackage / "HD" / name);
        // Particle effects have no pages and so no frames to compare; their pictures were covered
        // by the loop above.
        if (!sd) continue;
        ASSERT_TRUE(hd) << name;
        // The same reasoning as for the pictures: equal numbers of frames and each SD name present
        // in HD mean that both lists hold the same names.
        ASSERT_EQ(sd->frames.size(), hd->frames.size()) << name;
        for (const auto& [frameName, placed] : sd->frames) {
            const Frame& s = placed.second;
            // Stops before at() would throw on a missing name.
            ASSERT_TRUE(hd->frames.contains(frameName)) << frameName;
            // Positions double along with sizes, so both sets need the same page layout: a frame
            // at 1 1 20 20 in SD must read 2 2 40 40 in HD. Packing the two sets separately would
            // break this even if all the pictures were right.
            EXPECT_EQ(hd->frames.at(frameName).second, (Frame{2 * s.x, 2 * s.y, 2 * s.width, 2 * s.height}))
                << name << ": " << frameName;
        }
    }
}

// A pixel just outside a frame must equal the nearest pixel of that frame, so that filtering never mixes in a
// neighbour.
TEST_F(Package, FramesAreSurroundedByTheirOwnEdgePixels) {
    for (const char* set : {"SD", "HD"}) {
        // The border doubles with everything else: one pixel in SD, two in HD.
        const int border = std::string_view(set) == "SD" ? 1 : 2;
        for (const auto& name : filesUnder(kPackage / set, ".plist")) {
            const fs::path plist = kPackage / set / name;
            const auto sheet = readSheet(plist);
            if (!sheet) continue;
            std::map<std::string, Image> pages;
            for (const std::string& texture : sheet->textures)
                pages[texture] = loadImage(plist.parent_path() / texture);
            int mismatches = 0;
            for (const auto& [frameName, placed] : sheet->frames) {
                const auto& [texture, f] = placed;
                const SDL_Surface* page = pages[texture].get();
                // The two loops cover the frame and its border together; the frame's own pixels
                // are passed over inside.
                for (int y = f.y - border; y < f.y + f.height + border; ++y) {
                    for (int x = f.x - border; x < f.x + f.width + border; ++x) {
                        const bool inside = x >= f.x && x < f.x + f.width && y >= f.y && y < f.y + f.height;
                        // A border may reach past the page, and pixelAt has no range check, so
                        // such positions have to be left out before the comparison.
                        if (inside || x < 0 || y < 0 || x >= page->w || y >= page->h) continue;
                        // Clamping finds the nearest pixel of the frame. For a frame over columns
                        // 2 to 3, column 5 maps to 3 and column 1 to 2; clamping both axes sends
                        // the corner areas to the corner pixel.
                        const int nearX = std::clamp(x, f.x, f.x + f.width - 1);
                        const int nearY = std::clamp(y, f.y, f.y + f.height - 1);
                        if (pixelAt(page, x, y) != pixelAt(page, nearX, nearY)) ++mismatches;
                    }
                }
                // Mismatches are counted for the whole frame so that a bad one gives a single
                // message and not one for every pixel. The count then starts again at zero for the
                // next frame.
                EXPECT_EQ(mismatches, 0) << set << "/" << name << ": " << frameName;
                mismatches = 0;
            }
        }
    }
}

// The names the game asks for, by sheet.
TEST_F(Package, TheTableFindsItsFramesOnTheSheetsItLoads) {
    std::vector<std::string> cards{"poker_back.png", "poker_winner.png"};
    for (const char suit : {'1', '2', '3', '4'}) {
        // A card's name is a suit digit, a rank character and .png, such as 1T.png. Four suits of
        // 13 ranks make 52 names, next to the two listed above.
        for (const char rank : std::string_view("123456789TJQK")) cards.push_back({suit, rank, '.', 'p', 'n', 'g'});
    }
    // These are names that have to be present; further frames on the same sheets do not matter.
    const std::map<std::string, std::vector<std::string>> wanted{
        {"game/cards.plist", cards},
        {"game/gameLayer.plist",
         {"chair_basic_01.png", "chair_basic_02.png",    "chair_vip.png",          "chair_red.png",
          "chair_orange.png",   "chair_sng.png",         "table_label_0.png",      "table_label_1.png",
          "focus.png",          "game_line_timeing.png", "chips_white.png",        "chips_red.png",
          "chips_blue.png",     "chips_green.png",       "chips_black.png",        "chips_purple.png",
          "money_box.png",      "game_btn_back_on.png",  "game_btn_back_down.png", "pic_fold.png",
          "pic_check.png",      "pic_call.png",          "pic_raise.png",          "pic_poker.png",
          "game_ui_box_on.png", "game_ui_box_down.png",  "line_teach.png",         "teach_light.png"}},
        {"game/game_words.plist", {"result_01.png", "result_10.png"}},
        {"game/emoticons.plist", {"emoticons_n_00.png", "emoticons_n_09.png", "emoticons_v_09.png"}},
        {"common/common.plist",
         {"bg_thick.png", "bg_light.png", "btn_close_on.png", "btn_close_down.png", "btn_style_02_on.png",
          "btn_style_02_down.png", "btn_style_01_null.png", "btn_square_up.png", "btn_square_down.png",
          "pic_emoticons.png"}},
        {"common/common_word.plist", {"line_winner_word.png"}},
    };
    for (const auto& [plist, frames] : wanted) {
        // Reading SD is enough, since the test of the two sizes already requires the same names in
        // HD.
        const auto sheet = readSheet(kPackage / "SD" / plist);
        ASSERT_TRUE(sheet) << plist;
        for (const std::string& frame : frames) EXPECT_TRUE(sheet->frames.contains(frame)) << plist << ": " << frame;
    }
    // The chairs, chips and money boxes are drawn by batch nodes, so they must share one picture.
    const auto layer = readSheet(kPackage / "SD" / "game/gameLayer.plist");
    // A batch node draws all its children from one texture. If the sheet grew onto a second page,
    // the frames there could not be drawn by the same node, even though every name above would
    // still be found.
    EXPECT_EQ(layer->textures.size(), 1u);
    // The login scene's frames lie on the one picture that it expects beside its list.
    const auto login = readSheet(kPackage / "SD" / "login/login.plist");
    ASSERT_TRUE(login);
    EXPECT_THAT(login->textures, testing::ElementsAre("login.png"));
}

// The engine keeps one frame for each name, so a frame that two loaded sheets both hold is drawn from whichever came
// last: the lobby, which loads the login's sheet for its account pages, would take the login's pictures, and the bonus
// table, which loads the poker table's sheet, the poker table's. So every frame lies on one sheet, and those that
// several scenes draw on the sheet that every scene shares. An animation's sheet keeps its frames to itself.
TEST_F(Package, EveryFrameLiesOnOneSheetAndThoseOfSeveralScenesOnTheSharedOne) {
    std::map<std::string, std::vector<std::string>> sheetsOfFrame;
    for (const fs::path& plist : filesUnder(kPackage / "SD", ".plist")) {
        // A list with a .sam of the same name beside it belongs to an animation and is left out.
        // The path is copied first because replace_extension changes the object it is called on.
        if (fs::exists(kPackage / "SD" / fs::path(plist).replace_extension(".sam"))) continue;
        const auto sheet = readSheet(kPackage / "SD" / plist);
        if (!sheet) continue;
        for (const auto& [frame, placed] : sheet->frames) sheetsOfFrame[frame].push_back(plist.string());
    }
    // Guards against an empty pass: if the walk found no sheets, the loop below would have nothing
    // to check and would succeed.
    ASSERT_TRUE(sheetsOfFrame.contains("logo.png") && sheetsOfFrame.contains("1T.png"));
    for (const auto& [frame, sheets] : sheetsOfFrame) {
        // The failure names all the sheets that hold the frame, which shows at once where the
        // duplicate lies.
        EXPECT_EQ(sheets.size(), 1u) << frame << " lies on " << testing::PrintToString(sheets);
    }
    for (const char* frame : {"logo.png", "BT_back.png", "select_01.png", "select_02.png", "tollumar_logo.png",
                              "loading_bar_bg.png", "loading_bar.png", "btn_back_on.png", "chip_pic.png", "bg_slim.png",
                              "face_bg_1.png", "shop_btn_off.png", "shop_btn_on.png", "badge.png", "diamond_pic.png"}) {
        // The brackets insert an empty list for a frame that no sheet holds, and that also fails
        // the match, so a missing frame is reported just like a misplaced one.
        EXPECT_THAT(sheetsOfFrame[frame], testing::ElementsAre("common/common.plist")) << frame;
    }
}

TEST_F(Package, TheLobbyFlowersNameTheirPictureBesideThemAndAllowSomeParticles) {
    for (const char* set : {"SD", "HD"}) {
        const fs::path plist = kPackage / set / "lobby/lobby_flower.plist";
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file(plist.c_str())) << plist;
        std::map<std::string, std::string> values;
        const pugi::xml_node dict = document.child("plist").child("dict");
        for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
            // Flattens the dictionary into names and texts. A true or false element has no text
            // and is stored as an empty string, so only values with text, such as the two used
            // below, can be read from this map.
            values[key.child_value()] = key.next_sibling().child_value();
        }
        const Image picture = loadImage(plist.parent_path() / values["texture"]);
        ASSERT_TRUE(picture) << plist;
        // The width is pinned for each set: 12 pixels in SD and twice that in HD.
        EXPECT_EQ(picture->w, std::string_view(set) == "SD" ? 12 : 24);
        // stod throws when the entry is absent or not a number, and the test framework reports
        // that as a failure as well.
        EXPECT_GT(std::stod(values["maxParticles"]), 0) << plist;
    }
}

// A pushed page stretches its title banner across the screen and puts the coins at its right end: every column of the
// banner must be the same opaque colour, or a wider screen widens a transparent end under the figure.
TEST_F(Package, TheTitleBannerIsEvenFromEndToEnd) {
    const fs::path plist = kPackage / "SD" / "common/common.plist";
    const auto sheet = readSheet(plist);
    // Both conditions are needed before at() below: the sheet was read, and the frame is on it.
    ASSERT_TRUE(sheet && sheet->frames.contains("banner_01.png"));
    const auto& [texture, frame] = sheet->frames.at("banner_01.png");
    const Image page = loadImage(plist.parent_path() / texture);
    ASSERT_TRUE(page);
    for (int y = frame.y; y < frame.y + frame.height; ++y) {
        // Each row is compared with its own first pixel, so the colour may change from top to
        // bottom but not from left to right.
        const std::uint32_t first = pixelAt(page.get(), frame.x, y);
        // The highest byte is the alpha, and ff means fully opaque. Checking the first pixel is
        // enough, because the rest of the row must equal it.
        EXPECT_EQ(first >> 24, 0xffu) << "row " << y - frame.y;
        for (int x = frame.x + 1; x < frame.x + frame.width; ++x) {
            // Stops at the first differing pixel; going on could print a failure for nearly every
            // column of the banner.
            ASSERT_EQ(pixelAt(page.get(), x, y), first) << "row " << y - frame.y << ", column " << x - frame.x;
        }
    }
}

TEST_F(Package, LoosePicturesAndSoundsAreWhereTheGameLooks) {
    for (const char* file :
         {"SD/background/game_bg.jpg", "SD/background/table_basic.png", "SD/background/table_vip.png",
          "SD/background/table_red.png", "SD/background/table_orange.png", "SD/background/table_sng.png",
          "SD/common/bg_pattern.png", "SD/common/bg_thick_avatar.png", "SD/common/dealer/dealer_basic_00.png",
          "SD/common/dealer/dealer_basic_04.png", "SD/common/dealer/dealer_vip.png", "SD/common/dealer/dealer_red.png",
          "SD/common/dealer/dealer_orange.png", "SD/loading.png", "Music/Effect/chipone.mp3",
          "Music/Voice/female/call.mp3", "Music/Background/entrance.ogg", "Shaders/GrayColor.fsh"}) {
        // Asking exists first keeps file_size from throwing on a missing file. That file counts as
        // size zero, fails the check, and the loop goes on to report the others. The limit of 100
        // bytes also catches files that are there but hold next to nothing.
        EXPECT_GT(fs::exists(kPackage / file) ? fs::file_size(kPackage / file) : 0u, 100u) << file;
    }
    // The sound preloader asks for every table effect and every dealer line in both voices.
    for (const char* effect :
         {"Allin", "check", "chipone", "chippool", "chipwin", "clockhurry", "e_youturn", "flop", "levelUp",
          "light_ring", "playwin", "pre_showdown", "showwincard", "turn_river", "win_mark"}) {
        EXPECT_TRUE(fs::exists(kPackage / "Music/Effect" / fmt::format("{}.mp3", effect))) << effect;
    }
    for (const char* line : {"allin",
                             "call",
                             "check",
                             "chipIn",
                             "flop",
                             "flushWin",
                             "fold",
                             "fourKindWin",
                             "fullHouseWin",
                             "gameStart",
                             "highCardWin",
                             "matchStart",
                             "onePairWin",
                             "raise",
                             "river",
                             "royalFlushWin",
                             "straightFlushWin",
                             "straightWin",
                             "threeKindWin",
                             "turn",
                             "twoPairWin",
                             "welcome"}) {
        // The 22 lines in two voices make 44 files, and each is looked up by itself, so a line
        // recorded in one voice only is found out.
        for (const char* voice : {"female", "male"}) {
            EXPECT_TRUE(fs::exists(kPackage / "Music/Voice" / voice / fmt::format("{}.mp3", line))) << voice << line;
        }
    }
    // A tinted backdrop is pale, or the tint of its room would come out muddy.
    const Image backdrop = loadImage(kPackage / "SD/background/game_bg.jpg");
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->w, 512);
    EXPECT_EQ(backdrop->h, 324);
    // The sample is the middle pixel, (256, 162) in a picture of 512 x 324. The low byte tested
    // after it is the red part, which has to be above 200 of 255.
    const std::uint32_t centre = pixelAt(backdrop.get(), backdrop->w / 2, backdrop->h / 2);
    EXPECT_GT(centre & 0xff, 200u);
}

TEST_F(Package, AnimationsNameOnlyFramesOfTheSheetBesideThem) {
    const auto animations = filesUnder(kPackage / "SD", ".sam");
    // Without this, a package with no animations at all would pass, since the loop would never
    // run.
    ASSERT_FALSE(animations.empty());
    for (const auto& name : animations) {
        std::ifstream in(kPackage / "SD" / name);
        std::string line;
        // The first line is taken before the loop, so the version line is not treated as a
        // statement.
        ASSERT_TRUE(std::getline(in, line));
        EXPECT_EQ(line, "sam 1");
        std::optional<Sheet> sheet;
        int layers = 0;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            std::string verb, argument;
            // Only the first two words matter. Reading them by spaces means that a frame name may
            // not contain one.
            words >> verb >> argument;
            // The name is resolved in the animation's own folder, as the list lies beside it. The
            // sheet is kept for the layer lines that follow.
            if (verb == "sheet") sheet = readSheet((kPackage / "SD" / name).parent_path() / argument);
            if (verb != "layer") continue;
            ++layers;
            // The file is read once from top to bottom, so the sheet must be named before the
            // first layer; otherwise there is nothing to look the frame up in.
            ASSERT_TRUE(sheet) << name << ": a layer before the sheet";
            EXPECT_TRUE(sheet->frames.contains(argument)) << name << ": " << argument;
        }
        // A file without layers would satisfy every check in the loop, so at least one is
        // required.
        EXPECT_GT(layers, 0) << name;
    }
}

TEST_F(Package, StringTablesHaveAValidLineAndOnlyLineFeeds) {
    // One space stands on each side of the equals sign and a semicolon closes the line. The key
    // needs at least one character but the text may be empty: "ok" = ""; matches, while "" = "x";
    // does not. Neither part may contain a quote.
    const std::regex pair(R"re(^"[^"]+" = "[^"]*";$)re");
    // The tables are named by their plain names, with no extension.
    const auto tables = filesUnder(kPackage / "LocalizedString", "");
    ASSERT_GE(tables.size(), 15u);
    for (const auto& name : tables) {
        // Binary mode matters: in text mode some platforms turn a carriage return and line feed
        // into a plain line feed, and the check below would never see it.
        std::ifstream in(kPackage / "LocalizedString" / name, std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        EXPECT_EQ(text.find('\r'), std::string::npos) << name;
        std::istringstream lines(text);
        int valid = 0;
        // Lines that do not match are simply not counted, so blank lines are allowed; a table
        // fails only when no line at all is valid. getline has already removed the line feed, so
        // the pattern sees the bare line.
        for (std::string line; std::getline(lines, line);) valid += std::regex_match(line, pair) ? 1 : 0;
        EXPECT_GT(valid, 0) << name;
    }
}

}  // namespace
