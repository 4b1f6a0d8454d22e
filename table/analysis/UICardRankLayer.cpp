/*
 * Builds nine rows of example cards, names and marker boxes once, then only changes their colours,
 * opacity and visibility. Three notifications drive the panel: one slides it in, one slides it out
 * and hides it, and one passes the own hand's category through resetRank() and setRank(), which
 * also works while the panel is hidden. A touch outside the open panel closes it as well.
 */
#include "table/analysis/UICardRankLayer.h"

#include <array>
#include <string_view>

#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"
#include "table/controls/ControlNotifications.h"
#include "table/seats/SeatNotifications.h"

namespace morvo {
namespace {

// The name is the key for localized(); each card code, suit digit then rank, is also the picture's
// name, as 2T gives 2T.png.
struct RankRow {
    std::string_view name;
    std::array<std::string_view, UICardRankLayer::kCardsPerRow> cards;
};

/// One example hand per category, one pair first.
constexpr std::array<RankRow, UICardRankLayer::kRows> kRanks{{
    {"一對", {"2T", "2J", "4Q", "1K", "3K"}},
    {"兩對", {"21", "3Q", "1Q", "3K", "1K"}},
    {"三條", {"21", "2J", "4K", "3K", "1K"}},
    {"順子", {"2T", "2J", "4Q", "1K", "21"}},
    {"同花", {"21", "23", "25", "27", "29"}},
    {"葫蘆", {"21", "31", "4Q", "3Q", "1Q"}},
    {"四條", {"21", "2K", "4K", "3K", "1K"}},
    {"同花順", {"21", "22", "23", "24", "25"}},
    {"同花大順", {"2T", "2J", "2Q", "2K", "21"}},
}};

constexpr Color kPanelColor{10, 10, 10};
/// Hidden beyond the left edge, for the slide's overshoot.
constexpr float kOvershoot = 30;
constexpr float kSlideSeconds = 0.2f;
constexpr Color kDimmedCard{150, 150, 150};
constexpr Color kGold{251, 226, 56};
constexpr Opacity kDimmedName = 180;
constexpr float kNameSize = 9;
constexpr float kCardScale = 0.45f;
constexpr float kRowHeight = 32;
constexpr float kFirstRow = 16;
constexpr float kFirstCard = 24;
constexpr float kCardStep = 18;
constexpr float kNameX = 127;
constexpr Size kBoxSize{97, 32.5f};
constexpr Point kBoxOffset{11.5f, -15.5f};
constexpr int kCardCapacity = kRanks.size() * UICardRankLayer::kCardsPerRow;

enum Z : int { BackgroundZ, LightZ, BoxZ, NameZ, CardZ };

// Row 0 is the lowest: with no extra screen height it stands at 16 and row 8 at 16 + 32 × 8 = 272.
float rowY(int row) {
    return kFirstRow + CodeUtility::nScreen_Bonus_Height / 2 + kRowHeight * static_cast<float>(row);
}

}  // namespace

float UICardRankLayer::panelWidth() {
    return 150 + CodeUtility::nScreen_Bonus_Width / 2;
}

bool UICardRankLayer::init() {
    const float width = panelWidth();
    const float height = visibleSize().height;
    // Starting 30 left of the layer, the dark ground still ends at panelWidth(): at a width of 150
    // it spans -30 to 150.
    background_ = ColorLayer::create(kPanelColor, kOpaque, {width + kOvershoot, height});
    addChild(background_, {-kOvershoot, 0}, BackgroundZ);
    Ref<Sprite> light = Sprite::create("bg_light.png");
    light->setScale(4, 8);
    addChild(light, {width / 2, height / 2}, LightZ);
    buildRows();
    setPosition({-width, 0});
    setVisible(false);
    enableTouches(kTouchPriority);
    observe(ShowCardRankLayer, [this] { notifyShowCardRankLayer(); });
    observe(CardRank, [this](Text* rank) { notifyCardRank(rank); });
    observe(CloseCardRankLayer, [this] { notifyCloseCardRankLayer(); });
    return true;
}

void UICardRankLayer::buildRows() {
    Ref<SpriteBatchNode> batch = SpriteBatchNode::create("game/cards.png");
    cardBatch_ = addChild(batch, CardZ);
    for (int row = 0; row < kRows; ++row) {
        const float y = rowY(row);
        // Cards are stored row by row, which getCard() counts on: row 3, card 2 is entry 3 × 5 + 2
        // = 17.
        for (int card = 0; card < kCardsPerRow; ++card) {
            Ref<Sprite> picture = Sprite::create(fmt::format("{}.png", kRanks[row].cards[card]));
            picture->setScale(kCardScale);
            batch->addChild(picture, {kFirstCard + kCardStep * static_cast<float>(card), y});
            cards_.push_back(picture);
        }
        Ref<Label> name = Label::create(localized(kRanks[row].name, Table::CardRanks), {.size = kNameSize});
        name->setOpacity(kDimmedName);
        // The panel widens by half the extra screen width; a quarter keeps the name at the same
        // distance from its middle.
        addChild(name, {kNameX + CodeUtility::nScreen_Bonus_Width / 4, y}, NameZ);
        names_.push_back(name);
        Ref<NineSlice> box = NineSlice::create("poker_box.png", kBoxSize);
        box->setVisible(false);
        addChild(box, kBoxOffset + Point{0, y}, anchor::BottomLeft, BoxZ);
        boxes_.push_back(box);
    }
    static_assert(kCardCapacity == kRows * kCardsPerRow);
}

void UICardRankLayer::notifyShowCardRankLayer() {
    if (isVisible()) return;
    setVisible(true);
    stopAllActions();
    runAction(act::easeBackOut(act::moveTo(kSlideSeconds, {0, 0})));
}

void UICardRankLayer::notifyCloseCardRankLayer() {
    stopAllActions();
    // Hiding must follow the slide, or the panel would vanish at once; notifyShowCardRankLayer()
    // also tests this visibility.
    runAction(act::sequence({act::easeBackIn(act::moveTo(kSlideSeconds, {-panelWidth(), 0})), act::hide()}));
}

void UICardRankLayer::notifyCardRank(const Text* rank) {
    // Clearing first leaves the rows dim for no text, 0 or text that is no number, which atoi
    // reads as 0.
    resetRank();
    if (!rank) return;
    const int value = std::atoi(rank->value.c_str());
    if (value > 0) setRank(value);
}

void UICardRankLayer::resetRank() {
    for (const Ref<Label>& name : names_) {
        name->setColor(kWhite);
        name->setOpacity(kDimmedName);
    }
    for (const Ref<NineSlice>& box : boxes_) box->setVisible(false);
    for (const Ref<Sprite>& card : cards_) card->setColor(kDimmedCard);
}

int UICardRankLayer::rankTrans(int rank) {
    return rank >= 1 && rank <= kRows ? rank - 1 : -1;
}

// Lights a row without dimming the one lit before, so resetRank() has to run first.
void UICardRankLayer::setRank(int rank) {
    const int row = rankTrans(rank);
    if (row < 0) return;
    names_[row]->setOpacity(kOpaque);
    names_[row]->setColor(kGold);
    boxes_[row]->setVisible(true);
    for (int card = 0; card < kCardsPerRow; ++card) getCard(row, card)->setColor(kWhite);
}

bool UICardRankLayer::onTouchBegan(const Touch& touch) {
    if (!isVisibleInTree()) return false;
    if (background_->containsWorldPoint(touch.location)) return true;
    // The touch is not claimed, so the tap that closes the panel can still reach what lies under
    // it.
    notifyCloseCardRankLayer();
    return false;
}

}  // namespace morvo
