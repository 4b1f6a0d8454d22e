/*
 * Builds and runs a slot machine's pay chart as an overlay. A constant plan for each machine holds
 * what differs between the two: rows, band and line positions, and where its prizes start in one
 * shared text table. The subclasses hand their plan to the common init, which puts down the dim,
 * the panel, the bands and the lines and then draws heads and rows over them. The layer takes the
 * touches itself and passes on to the close menu just those that begin on the panel, so that a tap
 * outside can close the chart too.
 */
#include "casino/slots/SlotRateLayer.h"

#include <array>
#include <vector>

#include "core/toolbox/CodeUtility.h"
#include "core/toolbox/text/StringTables.h"
#include "core/widgets/ModalDialog.h"

namespace morvo {

/// A row of the chart: the symbol that it shows, three times or once beside the words "any two" or "any one".
struct SlotChartRow {
    int symbol;
    std::string_view any;
    /// Where the symbols or the words stand; the prizes of row r stand at the plan's prize rows.
    float y;
};

// Stands outside the unnamed namespace because the header declares morvo::SlotChartPlan; inside
// it, this would be a different type and the header's init would not match.
struct SlotChartPlan {
    std::string_view symbolFrame;  // with the symbol's number
    Rect panel;
    std::string_view firstBand;  // the bottom band, when it differs from the others
    Rect bottomBand;
    Size band;
    float bandsFrom;
    // Twice prizeStep in both plans (55 and 27.5, 50 and 25), so every second row lies on a band.
    float bandStep;
    // The highest band number, not the count, since the loop in init includes it. With 4 and no
    // firstBand, bands 0 to 4 make five; with 3 and a firstBand, bands 1 to 3 join the bottom one
    // drawn before them.
    int bands;
    float lineHeight;
    float lineY;
    float headY;
    std::span<const SlotChartRow> rows;
    Point anyWordsAt;  // x of the words, and the offset of the symbol beside them
    float anySymbolX;
    float anySymbolRise;
    Point jackpotAt;
    float prizeTopY;
    float prizeStep;
    /// Where its texts start in the table of both machines.
    std::size_t firstText;
};

namespace {

enum Z : int { kLineZ = 0, kPanelZ = 1, kBandZ = 2, kContentZ = 3 };

constexpr Opacity kDimOpacity = 150;
constexpr Opacity kFirstBandOpacity = 120;
constexpr float kLineWidth = 1;
constexpr std::array<float, 3> kLineX{-43, 6.5f, 56};
constexpr float kSymbolScale = 0.34f;
constexpr std::array<float, 3> kSymbolX{-107.5f, -80.75f, -54};
constexpr std::array<float, 3> kPrizeX{-17.5f, 32, 83.5f};
constexpr float kHeadNameX = -81;
constexpr std::array<float, 3> kHeadX{-18.25f, 31.25f, 80.75f};
constexpr float kHeadNameSize = 12;
constexpr float kHeadSize = 9;
constexpr float kPrizeSize = 12;
constexpr float kAnySize = 9;
constexpr Color kTopColumn{255, 200, 45};
constexpr float kCloseX = 108.5f;

// The size is 3 columns of 7 plus 3 columns of 10. A row added to a plan needs a text in each of
// its three columns, and one added to the first machine also moves the second machine's firstText
// on by three. With too few texts the array would end in empty views, which buildRows() skips
// without a sign.
constexpr std::array<std::string_view, 51> kPrizeTexts{
    // The first machine: one bet, two bets, three bets.
    "500",
    "160",
    "80",
    "40",
    "25",
    "10",
    "3",
    "1000",
    "320",
    "160",
    "80",
    "50",
    "20",
    "6",
    "",
    "480",
    "240",
    "120",
    "75",
    "30",
    "9",
    // The second machine.
    "500",
    "150",
    "50",
    "25",
    "15",
    "8",
    "5",
    "3",
    "2",
    "1",
    "1000",
    "300",
    "100",
    "50",
    "30",
    "16",
    "10",
    "6",
    "4",
    "2",
    "",
    "450",
    "150",
    "75",
    "45",
    "24",
    "15",
    "9",
    "6",
    "3",
};

constexpr std::array<SlotChartRow, 7> kFortuneRows{{
    {6, {}, 81},
    {5, {}, 53},
    {4, {}, 26.5f},
    {3, {}, -1.5f},
    {2, {}, -29},
    {1, {}, -57},
    {1, "任意兩個", -84},
}};

constexpr std::array<SlotChartRow, 10> kHorseRows{{
    {8, {}, 100},
    {7, {}, 75},
    {6, {}, 50},
    {5, {}, 25},
    {4, {}, 0},
    {3, {}, -25},
    {2, {}, -50},
    {2, "任意兩個", -75},
    {2, "任意一個", -100},
    {1, {}, -125},
}};

constexpr SlotChartPlan kFortuneChart{
    .symbolFrame = "slot1_item{}.png",
    .panel = {{-122.75f, -102}, {246, 227}},
    .firstBand = "slot_rate_table_shallow2.png",
    .bottomBand = {{-119.2f, -97.5f}, {238, 27.3f}},
    .band = {237.9f, 27.1f},
    .bandsFrom = -97.5f,
    .bandStep = 55,
    .bands = 3,
    .lineHeight = 219,
    .lineY = 12,
    .headY = 108.5f,
    .rows = kFortuneRows,
    .anyWordsAt = {-92, 0},
    .anySymbolX = -56.5f,
    .anySymbolRise = 1,
    .jackpotAt = {87.5f, 81.5f},
    .prizeTopY = 81.5f,
    .prizeStep = 27.5f,
    .firstText = 0,
};

constexpr SlotChartPlan kHorseChart{
    .symbolFrame = "slot2_item{}.png",
    .panel = {{-122.5f, -142.5f}, {246, 280.5f}},
    .firstBand = {},
    .bottomBand = {{-119, -112.5f}, {237.9f, 25}},
    .band = {237.9f, 25},
    .bandsFrom = -112.5f,
    .bandStep = 50,
    .bands = 4,
    .lineHeight = 272,
    .lineY = -1,
    .headY = 124,
    .rows = kHorseRows,
    .anyWordsAt = {-92, 0},
    .anySymbolX = -56.5f,
    .anySymbolRise = 0,
    .jackpotAt = {87.5f, 100},
    .prizeTopY = 100,
    .prizeStep = 25,
    .firstText = 21,
};

Point centred(Point offset) {
    return screenCenter() + offset;
}

Ref<Label> boldLabel(std::string_view text, float size, Color colour = kWhite) {
    return Label::create(text, {.size = size, .font = CodeUtility::getDefaultFontname(true), .color = colour});
}

// The pattern comes from the plan at run time, so fmt cannot check it while compiling; it needs
// one {} for the symbol's number. Number 6 of the first machine gives slot1_item6.png.
Ref<Sprite> symbol(const SlotChartPlan& plan, int number) {
    Ref<Sprite> picture = Sprite::create(fmt::format(fmt::runtime(plan.symbolFrame), number));
    picture->setScale(kSymbolScale);
    return picture;
}

}  // namespace

// The view points at a constant that lives as long as the program, so a caller may keep it.
std::span<const std::string_view> SlotRateLayer::prizeTexts() {
    return kPrizeTexts;
}

bool SlotRateLayer::init(const SlotChartPlan& plan) {
    setCascadeOpacity(true);
    container_ = addChild(Node::create());
    container_->setCascadeOpacity(true);
    Ref<Sprite> dim = Sprite::createSolid(visibleSize());
    dim->setColor(kBlack);
    dim->setOpacity(kDimOpacity);
    container_->addChild(dim, Point{}, anchor::BottomLeft, kLineZ);

    panel_ = container_->addChild(Ref<Node>(NineSlice::create("bg_thick.png", plan.panel.size)),
                                  centred(plan.panel.origin), anchor::BottomLeft, kPanelZ);
    if (!plan.firstBand.empty()) {
        Ref<NineSlice> first = NineSlice::create(plan.firstBand, plan.bottomBand.size);
        first->setOpacity(kFirstBandOpacity);
        container_->addChild(first, centred(plan.bottomBand.origin), anchor::BottomLeft, kBandZ);
    }
    // A firstBand picture takes the place of band 0. The first machine's shaded bands therefore
    // stand at -42.5, 12.5 and 67.5, while the second machine's run from -112.5 up to 87.5.
    const int firstShaded = plan.firstBand.empty() ? 0 : 1;
    for (int band = firstShaded; band <= plan.bands; ++band)
        container_->addChild(
            NineSlice::create("slot_rate_table_shallow.png", band == 0 ? plan.bottomBand.size : plan.band),
            centred({plan.bottomBand.origin.x, plan.bandsFrom + plan.bandStep * band}), anchor::BottomLeft, kBandZ);
    for (const float x : kLineX) {
        Ref<Sprite> line = Sprite::createSolid({kLineWidth, plan.lineHeight});
        line->setColor(kBlack);
        // The sum is 3, the level of kContentZ, which keeps the lines above both panel and bands.
        container_->addChild(line, centred({x, plan.lineY}), kLineZ + kPanelZ + kBandZ);
    }

    closeMenu_ = Menu::create(ModalDialog::kTouchPriority);
    // The layer forwards touches to the menu by hand. If the menu also listened for itself, one
    // tap could reach it twice.
    closeMenu_->setTouchEnabled(false);
    closeMenu_->addChild(MenuButton::create({.normal = Sprite::create("btn_close_on.png"),
                                             .pressed = Sprite::create("btn_close_down.png")},
                                            [this](MenuItem&) { closeDialog(); }),
                         centred({kCloseX, plan.headY}));
    container_->addChild(closeMenu_, kContentZ);
    buildHeads(plan);
    buildRows(plan);
    enableTouches(ModalDialog::kTouchPriority, true);
    backKey_.claim();
    return true;
}

void SlotRateLayer::buildHeads(const SlotChartPlan& plan) {
    container_->addChild(boldLabel(localized("圖組", Table::Slots), kHeadNameSize), centred({kHeadNameX, plan.headY}),
                         kContentZ);
    // These are keys for the Slots table. Their order must follow kHeadX and the prize columns,
    // and the last one takes the colour of the three-bet prizes.
    constexpr std::array<std::string_view, 3> kHeads{"1注彩", "2注彩", "3注彩"};
    for (std::size_t column = 0; column < kHeads.size(); ++column)
        container_->addChild(boldLabel(localized(kHeads[column], Table::Slots), kHeadSize,
                                       column + 1 == kHeads.size() ? kTopColumn : kWhite),
                             centred({kHeadX[column], plan.headY}), kContentZ);
}

// Symbols and words stand at the row's own y, but prizes are spaced evenly down from prizeTopY, so
// a moved row needs both adjusted. In the first machine's third row the symbols are at 26.5 and
// the prizes at 81.5 - 2 * 27.5 = 26.5.
void SlotRateLayer::buildRows(const SlotChartPlan& plan) {
    const std::size_t rows = plan.rows.size();
    for (std::size_t index = 0; index < rows; ++index) {
        const SlotChartRow& row = plan.rows[index];
        if (row.any.empty()) {
            for (const float x : kSymbolX)
                container_->addChild(symbol(plan, row.symbol), centred({x, row.y}), kContentZ);
        } else {
            container_->addChild(boldLabel(localized(row.any, Table::Slots), kAnySize),
                                 centred({plan.anyWordsAt.x, row.y}), kContentZ);
            container_->addChild(symbol(plan, row.symbol), centred({plan.anySymbolX, row.y + plan.anySymbolRise}),
                                 kContentZ);
        }
        const float y = plan.prizeTopY - plan.prizeStep * static_cast<float>(index);
        for (std::size_t column = 0; column < kPrizeX.size(); ++column) {
            // The texts lie column by column, so the row count is the stride from one column to
            // the next. The second machine's fourth row at two bets reads 21 + 1 * 10 + 3 = 34,
            // which is "50".
            const std::string_view text = kPrizeTexts[plan.firstText + column * rows + index];
            // The empty text is the top row at three bets; the jackpot picture added after the
            // loop fills that cell.
            if (text.empty()) continue;
            container_->addChild(boldLabel(text, kPrizeSize, column == 2 ? kTopColumn : kWhite),
                                 centred({kPrizeX[column], y}), kContentZ);
        }
    }
    container_->addChild(Sprite::create("slot_word_jackpot2.png"), centred(plan.jackpotAt), kContentZ);
}

bool SlotRateLayer::onTouchBegan(const Touch& touch) {
    // A hidden ancestor hides the chart but leaves its own visible flag set, so the whole chain is
    // checked before the touch is claimed.
    for (const Node* node = getParent(); node; node = node->getParent())
        if (!node->isVisible()) return false;
    inside_ = panel_->containsWorldPoint(touch.location);
    // The menu hears the rest of a touch only if it accepted the start, so its began, moved and
    // ended calls stay paired.
    tracking_ = inside_ && closeMenu_->onTouchBegan(touch);
    return true;
}

void SlotRateLayer::onTouchMoved(const Touch& touch) {
    if (tracking_) closeMenu_->onTouchMoved(touch);
}

void SlotRateLayer::onTouchCancelled(const Touch& touch) {
    if (tracking_) closeMenu_->onTouchCancelled(touch);
    tracking_ = false;
}

// A tap closes the chart only if it both begins and ends outside the panel. A finger that slides
// off the panel, or onto it, changes nothing, and neither does a cancelled touch.
void SlotRateLayer::onTouchEnded(const Touch& touch) {
    if (tracking_) {
        // Cleared first because the button's action removes this layer from its parent; no member
        // is used after that call.
        tracking_ = false;
        closeMenu_->onTouchEnded(touch);
    } else if (!inside_ && !panel_->containsWorldPoint(touch.location)) {
        closeDialog();
    }
}

// The button, the tap outside and the back key all end here. The removal may release the last
// reference to the layer, so callers must not touch it afterwards.
void SlotRateLayer::closeDialog() {
    removeFromParent();
}

// The subclasses add no state or drawing of their own; what a chart shows comes from its plan, its
// rows and its part of kPrizeTexts.
bool SlotRateLayer_A::init() {
    return SlotRateLayer::init(kFortuneChart);
}

bool SlotRateLayer_B::init() {
    return SlotRateLayer::init(kHorseChart);
}

}  // namespace morvo
