/*
 * Shows the totals of both hands and the tags that tell how they ended. Everything is built once
 * in init, and the three notifications then only show, hide or rewrite it: BJScore brings a new
 * total, BJScoreLose marks the losing hand, and BJreduceScoreLabel turns the player's two totals
 * into one. The last works from playerTotal1_ and playerTotal2_, which showTotals stores while a
 * BJScore is handled.
 */
#include "casino/blackjack/BlackJackScoreLayer.h"

#include "casino/blackjack/BlackJackNotifications.h"
#include "core/toolbox/Screen.h"
#include "core/toolbox/text/StringTables.h"

namespace morvo {
namespace {

// From the centre of the visible area: each hand's plain box, and its wide box and tags below and left of it.
constexpr float kDealerY = 56.5f, kPlayerY = 1.5f;
constexpr float kBoxX = -128;
// The wide box and the tags, from the centre's x and the plain box's y.
constexpr Point kWideBox{-173, -13.5f};
constexpr Size kWideBoxSize{90, 26};
// The places keep everything centred on the plain box's x: -173 + 90 / 2 and -165.75 + 75.5 / 2
// both give -128. A new width needs a new x.
constexpr Point kBlackJackTag{-173, -38}, kShortTag{-165.75f, -38};
constexpr Size kBlackJackTagSize{90, 34}, kShortTagSize{75.5f, 34};
constexpr float kTagTextY = 17, kTagTextSize = 12, kNumberSize = 16;
constexpr Color kBlackJackInk{255, 220, 0}, kBustInk{255, 0, 0}, kLoseInk{0, 200, 255};
constexpr int kBoxZ = 0, kNumberZ = 1;
constexpr int kBust = 22, kBlackJack = 21;

// The tag comes back hidden and already placed, so buildHand adds it with a z alone.
Ref<NineSlice> tag(std::string_view frame, Size size, std::string_view key, Color ink, Point at) {
    Ref<NineSlice> tag = NineSlice::create(frame, size);
    tag->setCascadeOpacity(true);
    tag->addChild(Label::create(localized(key, Table::Blackjack),
                                {.size = kTagTextSize, .font = CodeUtility::getDefaultFontname(true), .color = ink}),
                  Point{size.width / 2, kTagTextY});
    tag->setAnchorPoint(anchor::BottomLeft);
    tag->setPosition(at);
    tag->setVisible(false);
    return tag;
}

}  // namespace

bool BlackJackScoreLayer::init() {
    setCascadeOpacity(true);
    // Both hands exist before the observers are set, because the handlers use their nodes without
    // checking them.
    dealer_ = buildHand(kDealerY);
    player_ = buildHand(kPlayerY);
    observe(BJScore, [this](BJScoreParam* score) { notifyBJPoint(score); });
    observe(BJScoreLose, [this](BJScoreParam* result) {
        if (result) notifyBJScoreLose(*result);
    });
    observe(BJreduceScoreLabel, [this] { notifyBJreduceScoreLabel(); });
    return true;
}

BlackJackScoreLayer::Hand BlackJackScoreLayer::buildHand(float y) {
    const Point row = screenCenter() + Point{0, y};
    const Point box = row + Point{kBoxX, 0};
    Hand hand;
    hand.box = addChild(Sprite::create("bj_bgScores.png"), box, kBoxZ);
    hand.wideBox = NineSlice::create("bj_bgScores.png", kWideBoxSize);
    addChild(hand.wideBox, row + kWideBox, anchor::BottomLeft, kBoxZ);
    hand.wideBox->setVisible(false);
    hand.blackJackTag =
        addChild(tag("bj_bgYellow.png", kBlackJackTagSize, "BLACKJACK", kBlackJackInk, row + kBlackJackTag), kBoxZ);
    hand.bustTag = addChild(tag("bj_bgRed.png", kShortTagSize, "爆牌", kBustInk, row + kShortTag), kBoxZ);
    hand.loseTag = addChild(tag("bj_bgBlue.png", kShortTagSize, "輸牌", kLoseInk, row + kShortTag), kBoxZ);
    // One label serves both boxes, since they share a centre.
    hand.number = addChild(Label::create("0", {.size = kNumberSize, .font = CodeUtility::getDefaultFontname(true)}),
                           box, kNumberZ);
    return hand;
}

// Replaces the whole look of the hand, so a null tag also hides a lost tag left from before.
void BlackJackScoreLayer::show(Hand& hand, bool wide, NineSlice* shownTag, const std::string& number) {
    hand.box->setVisible(!wide);
    hand.wideBox->setVisible(wide);
    for (NineSlice* each : {hand.blackJackTag.get(), hand.bustTag.get(), hand.loseTag.get()}) {
        each->setVisible(each == shownTag);
    }
    hand.number->setString(number);
}

void BlackJackScoreLayer::notifyBJPoint(const BJScoreParam* score) {
    // A null score is the reset: both hands go back to the plain box with 0 and no tag.
    if (!score) {
        show(dealer_, false, nullptr, "0");
        show(player_, false, nullptr, "0");
        return;
    }
    showTotals(score->isPlayer ? player_ : dealer_, *score, score->isPlayer);
}

void BlackJackScoreLayer::showTotals(Hand& hand, const BJScoreParam& score, bool isPlayer) {
    // Only point1 decides a bust; a second total above 21 does not.
    if (score.point1 >= kBust) {
        show(hand, false, hand.bustTag, fmt::format("{}", score.point1));
        return;
    }
    // Forgets an earlier second total. After 7 / 17, a ten makes a plain 17, and
    // notifyBJreduceScoreLabel then has nothing to reduce.
    if (isPlayer) playerTotal2_ = 0;
    // Index 1 is the second card, counting from 0. A 21 reached with a later card shows as an
    // ordinary total.
    if (score.cardIndex == 1 && (score.point1 == kBlackJack || score.point2 == kBlackJack)) {
        show(hand, false, hand.blackJackTag, fmt::format("{}", kBlackJack));
    } else if (score.point2 < 1) {
        show(hand, false, nullptr, fmt::format("{}", score.point1));
        if (isPlayer) playerTotal1_ = score.point1;
    } else {
        show(hand, true, nullptr, fmt::format("{} / {}", score.point1, score.point2));
        if (isPlayer) {
            playerTotal1_ = score.point1;
            playerTotal2_ = score.point2;
        }
    }
}

void BlackJackScoreLayer::notifyBJScoreLose(const BJScoreParam& result) {
    Hand& loser = result.isPlayer ? dealer_ : player_;
    // The bust and lost tags stand in the same place, so a bust hand keeps its tag and gets no
    // second one over it.
    if (!loser.bustTag->isVisible()) loser.loseTag->setVisible(true);
}

void BlackJackScoreLayer::notifyBJreduceScoreLabel() {
    // Both totals are above 0 only while two are remembered; 7 and 17 then become a single 17 in
    // the plain box.
    if (playerTotal1_ <= 0 || playerTotal2_ <= 0) return;
    show(player_, false, nullptr, fmt::format("{}", std::max(playerTotal1_, playerTotal2_)));
}

}  // namespace morvo
