// Lays the package's pictures out as the table and the message box show them, to judge the art at a glance.
// usage: morvo-package-preview PACKAGE OUT.png
#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include <SDL_image.h>
#include <fmt/format.h>
#include <pugixml.hpp>

#include "assets/builder/Canvas.h"
#include "assets/builder/ImageFiles.h"

namespace {

using namespace package;

// Reads the sprite sheets into an Atlas and draws two stages, one above the other: the table
// alone, then the table again under a dialog. The Atlas owns the loaded pictures and the frames
// only point into them, so it has to outlive the drawing. The drawing functions share one cairo
// context and paint from back to front, so their order decides what covers what. Positions are
// design points with y running up, which place, slice and label turn over for cairo. A missing
// frame or picture leaves a gap and does not stop the run.
constexpr int kScale = 2;  // the HD set
constexpr double kWidth = 512, kHeight = 288;

// The page is borrowed from the Atlas, which destroys it; a frame never releases it.
struct FrameRef {
    cairo_surface_t* page = nullptr;
    double x = 0, y = 0, w = 0, h = 0;  // points
};

// Pages are kept by file path and frames by name. All sheets share one name map, so a later
// sheet's frame replaces an earlier one of the same name.
class Atlas {
public:
    explicit Atlas(std::filesystem::path root) : root_(std::move(root)) {}
    ~Atlas() {
        for (auto& [name, page] : pages_) cairo_surface_destroy(page);
    }

    void addSheet(const std::string& plist) {
        pugi::xml_document document;
        const auto path = root_ / plist;
        // A sheet that cannot be loaded adds no frames, and frame() then returns null for its
        // names.
        if (!document.load_file(path.c_str())) return;
        for (const auto page : document.child("plist").child("dict").child("array").children("dict")) {
            std::string texture;
            // In a plist a key and its value are siblings, so the value is the element after the
            // key.
            for (auto key = page.child("key"); key; key = key.next_sibling("key")) {
                if (std::string_view(key.child_value()) == "texture") texture = key.next_sibling().child_value();
            }
            // The texture's name is relative to the folder of its plist, not to the root.
            cairo_surface_t* surface = picture((path.parent_path() / texture).string());
            for (auto key = page.child("dict").child("key"); key; key = key.next_sibling("key")) {
                // Four numbers separated by spaces, in pixels of the page: "20 40 120 60" becomes
                // x 10, y 20, w 60, h 30 in points.
                std::istringstream rect(key.next_sibling("string").child_value());
                FrameRef frame{surface};
                rect >> frame.x >> frame.y >> frame.w >> frame.h;
                frame.x /= kScale, frame.y /= kScale, frame.w /= kScale, frame.h /= kScale;
                frames_[key.child_value()] = frame;
            }
        }
    }

    // Loads a file on the first request and returns the kept surface afterwards. The caller must
    // not destroy it.
    cairo_surface_t* picture(const std::string& file) {
        auto& page = pages_[file];
        if (!page) {
            SDL_Surface* loaded = IMG_Load(file.c_str());
            SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
            // A picture that fails to load becomes a single transparent pixel. It is kept like any
            // other, so the file is not tried again and callers need no null check.
            page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb ? argb->w : 1, argb ? argb->h : 1);
            if (argb) {
                // Premultiply, as Cairo wants it.
                auto* out = cairo_image_surface_get_data(page);
                const std::ptrdiff_t stride = cairo_image_surface_get_stride(page);
                for (int y = 0; y < argb->h; ++y) {
                    const auto* row = static_cast<const std::uint8_t*>(argb->pixels) + y * std::ptrdiff_t{argb->pitch};
                    for (int x = 0; x < argb->w; ++x) {
                        std::uint32_t p;
                        // Both formats hold a pixel as a 32-bit word with alpha in the top byte,
                        // so whole words can be copied without swapping channels.
                        std::memcpy(&p, row + std::ptrdiff_t{x} * 4, 4);
                        const std::uint32_t a = p >> 24;
                        // Adding 127 rounds to the nearest value: a channel of 200 at alpha 128
                        // gives (25600 + 127) / 255 = 100. The division comes before the shift
                        // back into place.
                        const auto mul = [&](int shift) { return (((p >> shift) & 0xff) * a + 127) / 255 << shift; };
                        const std::uint32_t q = (a << 24) | mul(16) | mul(8) | mul(0);
                        std::memcpy(out + y * stride + std::ptrdiff_t{x} * 4, &q, 4);
                    }
                }
                // The pixels were written behind cairo's back, so it must be told before it draws
                // from them.
                cairo_surface_mark_dirty(page);
                SDL_FreeSurface(argb);
            }
            if (loaded) SDL_FreeSurface(loaded);
        }
        return page;
    }

    // Null for an unknown name, which place and slice skip. The pointer stays valid while more
    // sheets are added, since map entries do not move.
    const FrameRef* frame(const std::string& name) const {
        const auto found = frames_.find(name);
        return found == frames_.end() ? nullptr : &found->second;
    }

    // Treats a whole picture outside the sheets as one frame. It is returned by value, so callers
    // keep it in a local while place uses its address.
    FrameRef file(const std::string& name) {
        cairo_surface_t* page = picture((root_ / name).string());
        return {page, 0, 0, cairo_image_surface_get_width(page) / double(kScale),
                cairo_image_surface_get_height(page) / double(kScale)};
    }

private:
    std::filesystem::path root_;
    std::map<std::string, cairo_surface_t*> pages_;
    std::map<std::string, FrameRef> frames_;
};

// Draws a frame centred on a design point (y up), turned clockwise by `degrees` and scaled.
void place(cairo_t* cr, const FrameRef* frame, double x, double y, double scale = 1, double degrees = 0,
           double anchorX = 0.5, double alpha = 1, double stretchX = 1) {
    if (!frame) return;
    cairo_save(cr);
    // The height is turned over here: y 253 lands 35 points below the top. The picture goes
    // through these steps from last to first: shifted to its anchor, scaled, turned, then moved.
    cairo_translate(cr, x, kHeight - y);
    cairo_rotate(cr, degrees * M_PI / 180);
    cairo_scale(cr, scale * stretchX, scale);
    cairo_translate(cr, -frame->w * anchorX, -frame->h / 2);
    cairo_rectangle(cr, 0, 0, frame->w, frame->h);
    // The whole page is painted below, so without this clip the neighbouring frames would show
    // too.
    cairo_clip(cr);
    // From here one unit is one pixel of the page, hence the frame's offset is multiplied back by
    // kScale.
    cairo_scale(cr, 1.0 / kScale, 1.0 / kScale);
    cairo_set_source_surface(cr, frame->page, -frame->x * kScale, -frame->y * kScale);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// A nine-slice, caps a third of the frame, stretched to w x h points around a design point.
void slice(cairo_t* cr, const FrameRef* frame, double cx, double cy, double w, double h) {
    if (!frame) return;
    // The shorter side sets the cap for both directions. A 30 x 24 frame has caps of 8; at 90
    // points wide its corners keep their size and the middle column grows from 14 to 74. The
    // target must be larger than two caps each way.
    const double cap = std::floor(std::min(frame->w, frame->h) / 3);
    const double xs[] = {0, cap, frame->w - cap, frame->w}, ys[] = {0, cap, frame->h - cap, frame->h};
    const double dx[] = {0, cap, w - cap, w}, dy[] = {0, cap, h - cap, h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            cairo_save(cr);
            // Moves to the cell's upper left corner, counted from the top edge of the stretched
            // frame.
            cairo_translate(cr, cx - w / 2 + dx[col], kHeight - cy - h / 2 + dy[row]);
            cairo_rectangle(cr, 0, 0, dx[col + 1] - dx[col], dy[row + 1] - dy[row]);
            cairo_clip(cr);
            cairo_scale(cr, (dx[col + 1] - dx[col]) / (xs[col + 1] - xs[col]),
                        (dy[row + 1] - dy[row]) / (ys[row + 1] - ys[row]));
            // Brings the matching source cell to the origin, in the frame's own points, before the
            // change to pixels.
            cairo_translate(cr, -xs[col], -ys[row]);
            cairo_scale(cr, 1.0 / kScale, 1.0 / kScale);
            cairo_set_source_surface(cr, frame->page, -frame->x * kScale, -frame->y * kScale);
            // The filter belongs to the source pattern, so it has to be set again after every new
            // source.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_paint(cr);
            cairo_restore(cr);
        }
    }
}

void label(const Canvas& canvas, std::string_view text, double x, double y, double size, Color color) {
    canvas.text(text, Font{Font::kSans, size, 700}, x, kHeight - y, color);
}

constexpr double W = kWidth, H = kHeight;
/// How far the wider stage moves what the narrow layout of 432 points places left of the centre.
constexpr double kStageMargin = W - 432;

/// The tinted room, the dealer, the table with its labels and the nine chairs.
void drawRoom(cairo_t* cr, Atlas& atlas) {
    FrameRef backdrop = atlas.file("background/game_bg.jpg");
    place(cr, &backdrop, W / 2, H / 2);
    // The ring room's tint, multiplied as a sprite's colour is.
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    // Multiplying scales each channel: white becomes 0, 90, 158, and red disappears. Only what is
    // already painted is tinted, so the dealer and the table come later.
    cairo_set_source_rgb(cr, 0, 90 / 255.0, 158 / 255.0);
    cairo_paint(cr);
    // Without this reset everything drawn afterwards would be multiplied as well.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    FrameRef dealer = atlas.file("common/dealer/dealer_basic_00.png");
    place(cr, &dealer, W / 2, 253);
    FrameRef table = atlas.file("background/table_basic.png");
    place(cr, &table, W / 2, 157);
    place(cr, atlas.frame("table_label_0.png"), W / 2, 159);
    place(cr, atlas.frame("table_label_1.png"), W / 2, 141);
    // x, y and clockwise turn for each seat, on the narrow 432 x 288 layout. Scaling by width
    // moves x 114 to about 135, while y stays as it is.
    const double chairs[9][3] = {{198, 61, 180}, {114, 61, 180}, {32, 115, 235},  {32, 198, 305}, {114, 255, 0},
                                 {318, 255, 0},  {401, 198, 55}, {401, 115, 125}, {318, 61, 180}};
    for (int i = 0; i < 9; ++i) {
        place(cr, atlas.frame(i == 0 || i == 1 || i == 8 ? "chair_basic_02.png" : "chair_basic_01.png"),
              chairs[i][0] / 432 * W, chairs[i][1] / 288 * H, 1, chairs[i][2]);
    }
}

/// The board, the player's own hand and two opponents' hidden ones.
void drawCards(cairo_t* cr, Atlas& atlas) {
    // Anchored at its right edge, the frame hangs from the centre of the stage. Turned by 286
    // degrees it reaches down and slightly left, towards the first chair. It is scaled 4 times in
    // height but only 2 in width.
    place(cr, atlas.frame("focus.png"), W / 2, H / 2, 4, 286, 1, 1, 0.5);
    const char* board[] = {"1T.png", "2J.png", "3Q.png", "4K.png", "11.png"};
    // Half the stage margin keeps the row centred: the third card lands at 140.75 + 75.5 + 40 =
    // 256.25, next to the middle at 256.
    for (int i = 0; i < 5; ++i) place(cr, atlas.frame(board[i]), 140.75 + 37.75 * i + kStageMargin / 2, 164.5, 0.7);
    place(cr, atlas.frame("21.png"), 0.5717593 * W, 0.28819445 * H, 0.7);
    place(cr, atlas.frame("2K.png"), 0.6116898 * W, 0.28819445 * H, 0.7);
    place(cr, atlas.frame("poker_back.png"), 0.31712964 * W, 0.8072917 * H, 0.34);
    // Drawn after its partner and tilted, so it lies over the first card like a held hand.
    place(cr, atlas.frame("poker_back.png"), 0.33333334 * W, 0.8072917 * H, 0.34, 15);
    place(cr, atlas.frame("poker_back.png"), 0.12268519 * W, 0.42708334 * H, 0.34);
    place(cr, atlas.frame("poker_back.png"), 0.1388889 * W, 0.42708334 * H, 0.34, 15);
}

/// The pot and two bets: chip, box and amount.
void drawStacks(Canvas& canvas, Atlas& atlas) {
    cairo_t* cr = canvas.cr();
    // x and y are the chip's centre. The box sits 25 points to its right, so the pot's chip at W /
    // 2 - 25 puts the pot's box exactly in the middle.
    const struct {
        double x, y;
        const char* chip;
        const char* amount;
        bool pot;
    } stacks[] = {{W / 2 - 25, 206.5, "chips_purple.png", "12.5K", true},
                  {95 + kStageMargin / 2, 200, "chips_green.png", "200", false},
                  {69.5 + kStageMargin / 2, 142.5, "chips_red.png", "50", false}};
    for (const auto& s : stacks) {
        // The box goes first because the chip overlaps its left part.
        place(cr, atlas.frame("money_box.png"), s.x + 25, s.y);
        place(cr, atlas.frame(s.chip), s.x, s.y);
        label(canvas, s.amount, s.x + 28, s.y, 9, s.pot ? rgb(0xffff00) : palette::kIvory);
    }
}

/// The control bar: option and hand-rank buttons, and the three action buttons.
void drawControls(Canvas& canvas, Atlas& atlas) {
    cairo_t* cr = canvas.cr();
    place(cr, atlas.frame("game_btn_back_on.png"), 18.5, H - 18.5);
    slice(cr, atlas.frame("btn_square_up.png"), 49, H - 18.5, 28, 28);
    place(cr, atlas.frame("pic_poker.png"), 49, H - 18.5);
    slice(cr, atlas.frame("btn_square_up.png"), 34.75, 13, 67.5, 28);
    place(cr, atlas.frame("pic_emoticons.png"), 34.75, 13);
    const struct {
        const char* icon;
        const char* text;
    } actions[] = {{"pic_fold.png", "棄牌"}, {"pic_check.png", "過牌"}, {"pic_raise.png", "加注"}};
    for (int i = 0; i < 3; ++i) {
        // The centres are 246, 337.5 and 429; with buttons 90 wide this leaves gaps of 1.5 points.
        const double x = W / 2 - 10 + i * 91.5, y = 15;
        // The middle button is shown pressed, so both states can be seen in one picture.
        slice(cr, atlas.frame(i == 1 ? "btn_square_down.png" : "btn_square_up.png"), x, y, 90, 28);
        place(cr, atlas.frame(actions[i].icon), x - 18, y);
        label(canvas, actions[i].text, x + 8, y, 14, palette::kIvory);
    }
}

// The room must come first, because its tint covers the whole clip area and would colour anything
// painted earlier.
void drawTable(Canvas& canvas, Atlas& atlas) {
    drawRoom(canvas.cr(), atlas);
    drawCards(canvas.cr(), atlas);
    drawStacks(canvas, atlas);
    drawControls(canvas, atlas);
    // This is the place of the fifth chair, 114 in the narrow layout.
    place(canvas.cr(), atlas.frame("game_line_timeing.png"), 114 / 432.0 * W, 255, 1);
    place(canvas.cr(), atlas.frame("result_06.png"), W / 2 + 120, 100);
}

// Expects a finished table on the canvas, which it darkens to about 29 percent of its brightness
// before drawing the box.
void drawDialog(Canvas& canvas, Atlas& atlas) {
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgba(cr, 0, 0, 0, 180 / 255.0);
    cairo_paint(cr);
    // The box is centred 40 points right of the stage's middle; shift moves the parts placed on
    // the narrow layout by the same amount.
    const double cx = kWidth / 2 + 40, shift = 40;
    slice(cr, atlas.frame("bg_thick.png"), cx, 144, 322, 210);
    // The stretch applies on top of the scale, so the light is 7 times as wide and 3 times as high
    // as its frame.
    place(cr, atlas.frame("bg_light.png"), cx, 144, 3, 0, 0.5, 1, 7.0 / 3);
    cairo_save(cr);
    FrameRef pattern = atlas.file("common/bg_pattern.png");
    place(cr, &pattern, cx, 215);
    FrameRef avatar = atlas.file("common/bg_thick_avatar.png");
    place(cr, &avatar, 112 + shift, 145);
    cairo_restore(cr);
    place(cr, atlas.frame("btn_close_on.png"), 359 + shift, 231);
    // Canvas text takes y downwards, so the height is turned over by hand, as label does.
    canvas.text("連線錯誤", Font{Font::kSans, 18, 700}, 272 + shift, kHeight - 203, palette::kIvory);
    canvas.text("連線中斷，請檢查網路是否連線再重新連線。", Font{Font::kSans, 12, 400}, 272 + shift, kHeight - 150,
                palette::kIvory);
    // The added 20 puts the button's centre at 255, the same x as its caption below; the second
    // button and its caption meet at 356.
    slice(cr, atlas.frame("btn_style_01_null.png"), 195 + shift + 20, 70, 100, 30);
    canvas.text("取消", Font{Font::kSans, 13, 700}, 215 + shift, kHeight - 70, palette::kInk);
    slice(cr, atlas.frame("btn_style_02_on.png"), 306 + shift + 10, 70, 100, 30);
    canvas.text("確認", Font{Font::kSans, 13, 700}, 316 + shift, kHeight - 70, palette::kIvory);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: morvo-package-preview PACKAGE OUT.png\n");
        return 2;
    }
    // The folder must match kScale, which turns its pixels into points.
    Atlas atlas(std::filesystem::path(argv[1]) / "HD");
    for (const char* sheet : {"game/cards.plist", "game/gameLayer.plist", "game/game_words.plist",
                              "common/common.plist", "common/common_word.plist"}) {
        atlas.addSheet(sheet);
    }
    // Two stages high, in points.
    Canvas canvas({static_cast<int>(kWidth), static_cast<int>(kHeight) * 2}, kScale);
    drawTable(canvas, atlas);
    cairo_save(canvas.cr());
    // Moves the origin down one stage, so the same drawing code and coordinates serve the lower
    // picture.
    cairo_translate(canvas.cr(), 0, kHeight);
    cairo_rectangle(canvas.cr(), 0, 0, kWidth, kHeight);
    // The tint and the dialog's dimming fill everything inside the clip; without it they would
    // also change the finished upper picture.
    cairo_clip(canvas.cr());
    drawTable(canvas, atlas);
    drawDialog(canvas, atlas);
    cairo_restore(canvas.cr());
    Surface surface = canvas.takeSurface();
    const bool written = writePng(surface.get(), argv[2]);
    // Only a failed write gives 1. Missing sheets or pictures do not change the status, so gaps
    // have to be found by eye.
    return written ? 0 : 1;
}
