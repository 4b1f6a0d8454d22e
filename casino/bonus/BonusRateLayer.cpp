/*
 * Builds the pay table once, in init, as children of one panel node, and leaves closing to the
 * base class through takeTouches. The layout is constant: every position is measured from the
 * panel's place on the screen, and the rows come from kRows. The odds are words to show; nothing
 * here works out a payout.
 */
#include "casino/bonus/BonusRateLayer.h"

#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"

namespace morvo {
namespace {

constexpr Point kPanelPlace{0.5f, 0.58f};
constexpr Size kPanelSize{245, 180};
constexpr float kGlowScaleX = 8;
constexpr float kGlowScaleY = 5;
constexpr Point kRulePlace{0, 55};
constexpr float kRuleScaleX = 7;
constexpr Point kClosePlace{105, 70};
// The background and the glow share the lowest layer, where the one added later is drawn on top,
// so the glow has to be added second.
enum Z : int { kBackgroundZ = -1, kStripeZ = 0, kTextZ = 1 };

// The column titles and the rows.
constexpr float kTitleSize = 12;
constexpr float kTitleY = 67;
constexpr float kNameX = -40;
constexpr float kOddsX = 50;
constexpr Size kNameBox{100, 20};
constexpr Size kOddsTitleBox{70, 20};
constexpr Size kOddsBox{50, 20};
constexpr float kRowSize = 10;
constexpr Opacity kRowOpacity = 230;
constexpr Size kStripeSize{238, 19};
// Each stripe lies behind every second row, 4 points above that row's y: 23 for the row at 19, -15
// for -19 and -53 for -57. Moving a row means moving its stripe.
constexpr std::array<float, 3> kStripeYs{23, -15, -53};

struct Row {
    float y;
    std::string_view name;
    std::string_view odds;
};
// The rows stand 19 points apart, the height of a stripe. The names are keys that buildRows looks
// up in the Bonus table, while the odds are drawn as written.
constexpr std::array<Row, 7> kRows{{
    {38, "A-A", "30"},
    {19, "A-K同花", "25"},
    {0, "A-Q or A-J同花", "20"},
    {-19, "A-K非同花", "15"},
    {-38, "K-K、Q-Q、J-J一對", "10"},
    {-57, "A-Q 、 A-J非同花", "5"},
    {-76, "2-2至 10-10一對", "3"},
}};

Ref<Label> text(std::string_view words, float size, bool bold, Size box, HAlign align) {
    return Label::create(words, {.size = size,
                                 .font = CodeUtility::getDefaultFontname(bold),
                                 .box = box,
                                 .align = align,
                                 .verticalAlign = VAlign::Center});
}

}  // namespace

bool BonusRateLayer::init() {
    // Set on the layer and on the panel, so that a fade of the layer reaches the pictures and
    // words two levels down.
    setCascadeOpacity(true);
    panel_ = Node::create();
    // With an empty size, the panel's corner and middle are the same point, so a child at {0, 0}
    // sits right at kPanelPlace.
    panel_->setContentSize({});
    panel_->setCascadeOpacity(true);
    addChild(panel_, fromScreen(kPanelPlace));

    Node* background =
        panel_->addChild(NineSlice::create("bg_thick.png", kPanelSize), Point{}, anchor::Center, kBackgroundZ);
    Ref<Sprite> glow = Sprite::create("bg_light.png");
    glow->setScale(kGlowScaleX, kGlowScaleY);
    panel_->addChild(glow, Point{}, kBackgroundZ);
    Ref<Sprite> rule = Sprite::create("bonus_users_line.png");
    rule->setScaleX(kRuleScaleX);
    panel_->addChild(rule, kRulePlace, kStripeZ);

    panel_->addChild(text(localized("2張手牌", Table::Bonus), kTitleSize, true, kNameBox, HAlign::Left),
                     Point{kNameX, kTitleY}, kTextZ);
    panel_->addChild(text(localized("BONUS賠率", Table::Bonus), kTitleSize, true, kOddsTitleBox, HAlign::Left),
                     Point{kOddsX, kTitleY}, kTextZ);
    buildRows();
    // A touch that begins off the panel closes it wherever it ends.
    takeTouches(*background, *panel_, kClosePlace, kTextZ, OutsideClose::WhenBegunOutside);
    return true;
}

void BonusRateLayer::buildRows() {
    for (const float y : kStripeYs)
        panel_->addChild(NineSlice::create("bonus_rate_table_shallow.png", kStripeSize), Point{0, y}, anchor::Center,
                         kStripeZ);
    for (const Row& row : kRows) {
        Ref<Label> name = text(localized(row.name, Table::Bonus), kRowSize, false, kNameBox, HAlign::Left);
        name->setOpacity(kRowOpacity);
        panel_->addChild(name, Point{kNameX, row.y}, kTextZ);
        Ref<Label> odds = text(row.odds, kRowSize, false, kOddsBox, HAlign::Center);
        odds->setOpacity(kRowOpacity);
        panel_->addChild(odds, Point{kOddsX, row.y}, kTextZ);
    }
}

}  // namespace morvo
