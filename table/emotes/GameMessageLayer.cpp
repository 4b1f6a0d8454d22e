#include "table/emotes/GameMessageLayer.h"

#include <array>

#include "table/seats/PlayersLayer.h"

namespace morvo {
namespace {

constexpr float kTextSize = 14;
/// The plate is this much larger than its text.
constexpr Size kPlatePadding{18, 10};

constexpr float kGrowSeconds = 0.3f, kStaySeconds = 4, kShrinkSeconds = 0.3f;
/// A bubble that rises over another keeps this far above it.
constexpr float kStackGap = 2;

/// The side of the seat's plate that a bubble stands on.
enum class Side { Left, Right, Below, Above };

/// Where a bubble stands: beside its seat towards the table's middle, or over or under it where the seats above and
/// below leave no room. `anchor` is the bubble's point that is held: a bubble beside a seat rises from the seat's
/// middle (anchor y 0) or hangs from it (1), so that it passes between the seats above and below; a bubble over or
/// under a seat is centred on it while its text fits the plate, and otherwise grows from one edge of the plate (anchor
/// x 0 grows right, 1 left).
struct BubblePlace {
    Side side = Side::Left;
    Point anchor;
};

constexpr std::array<BubblePlace, 9> kPlaces{{
    {Side::Left, {1, 0}},
    {Side::Left, {1, 1}},
    {Side::Right, {0, 0}},
    {Side::Right, {0, 1}},
    {Side::Below, {1, 1}},
    {Side::Below, {0, 1}},
    {Side::Above, {1, 0}},
    {Side::Above, {0, 0}},
    {Side::Above, {0.5f, 0}},
}};

/// The tail bridges the room between the plate and the bubble, its end tucked under the bubble.
constexpr float kTailGap = 1;
constexpr float kTailTucked = 1;
constexpr float kTailTurn = 90;
/// Beside a seat, the tail stays this far inside the bubble's near corner.
constexpr float kTailInset = 2;

/// Puts the bubble on its side of the plate and the tail between them. The tail's picture points left, so its length
/// is its width.
void placeBubble(Node& bubble, Sprite& tail, const BubblePlace& place, bool narrow, Size plate) {
    const Size tailSize = tail.getContentSize();
    const float tailFromPlate = kTailGap + tailSize.width / 2;
    const float bubbleFromPlate = kTailGap + tailSize.width - kTailTucked;
    const Point half{plate.width / 2, plate.height / 2};
    if (place.side == Side::Left || place.side == Side::Right) {
        const float side = place.side == Side::Left ? -1.0f : 1.0f;
        const float corner = tailSize.height / 2 + kTailInset;
        bubble.setAnchorPoint(place.anchor);
        bubble.setPosition({side * (half.x + bubbleFromPlate), (place.anchor.y - 0.5f) * 2 * corner});
        tail.setPosition({side * (half.x + tailFromPlate), 0});
        tail.setFlipX(place.side == Side::Left);
        return;
    }
    const float side = place.side == Side::Below ? -1.0f : 1.0f;
    const Point anchor{narrow ? 0.5f : place.anchor.x, place.anchor.y};
    bubble.setAnchorPoint(anchor);
    bubble.setPosition({(anchor.x - 0.5f) * 2 * half.x, side * (half.y + bubbleFromPlate)});
    tail.setPosition({0, side * (half.y + tailFromPlate)});
    // Turned a quarter towards the plate: down from a bubble over it, up from one under it.
    tail.setRotation(side * -kTailTurn);
}

/// The phrase, wrapped into a narrow box when it is too long for one line.
Ref<Label> phraseLabel(std::string_view text) {
    const TextStyle style{.size = kTextSize, .color = kBlack};
    Ref<Label> label = Label::create(text, style);
    const Size line = label->getContentSize();
    if (line.width <= GameMessageNode::kWrapWidth) return label;
    const int lines = static_cast<int>((line.width + GameMessageNode::kBoxWidth - 1) / GameMessageNode::kBoxWidth);
    TextStyle wrapped = style;
    wrapped.box = {GameMessageNode::kBoxWidth, line.height * (static_cast<float>(lines) + 0.05f)};
    wrapped.align = HAlign::Left;
    return Label::create(text, wrapped);
}

}  // namespace

// One bubble

bool GameMessageNode::init(std::string_view text, GameMessageType type, Size plate) {
    setCascadeOpacity(true);
    const float oneLine = Label::create(text, {.size = kTextSize})->getContentSize().width;
    label_ = phraseLabel(text);
    const Size labelSize = label_->getContentSize();
    bubble_ = NineSlice::create("face_bg_conversation_01.png", labelSize + kPlatePadding);
    bubble_->setCascadeOpacity(true);
    bubble_->addChild(label_, Point{bubble_->getContentSize().width, bubble_->getContentSize().height} / 2);
    tail_ = Sprite::create("face_bg_conversation_02.png");

    const BubblePlace& place = kPlaces[static_cast<std::size_t>(type)];
    above_ = place.side == Side::Above;
    placeBubble(*bubble_, *tail_, place, oneLine <= plate.width, plate);
    addChild(tail_);
    addChild(bubble_);
    setVisible(false);
    return true;
}

Rect GameMessageNode::bubbleBox() const {
    const Size size = bubble_->getContentSize();
    const Point corner = getPosition() + bubble_->getPosition() -
                         Point{bubble_->getAnchorPoint().x * size.width, bubble_->getAnchorPoint().y * size.height};
    return {corner, size};
}

void GameMessageNode::rise(float lift) {
    if (!above_ || lift <= 0) return;
    bubble_->setPosition(bubble_->getPosition() + Point{0, lift});
    // The tail is turned a quarter: its picture's width runs upwards from the plate.
    const float length = tail_->getContentSize().width;
    if (length <= 0) return;
    tail_->setScaleX(tail_->getScaleX() + lift / length);
    tail_->setPosition(tail_->getPosition() + Point{0, lift / 2});
}

void GameMessageNode::show() {
    setVisible(true);
    setScale(0);
    runAction(act::sequence({act::easeBackOut(act::scaleTo(kGrowSeconds, 1)), act::delay(kStaySeconds),
                             act::easeBackIn(act::scaleTo(kShrinkSeconds, 0)), act::removeSelf()}));
}

void GameMessageNode::close() {
    stopAllActions();
    runAction(act::sequence({act::easeBackIn(act::scaleTo(kShrinkSeconds, 0)), act::removeSelf()}));
}

// The table's bubbles

GameMessageType GameMessageLayer::typeFor(int display) {
    switch (display) {
    case 0: return GameMessageType::OverOwnSeat;
    case 1: return GameMessageType::AboveGrowingRight;
    case 2: return GameMessageType::RightOfLowerSeat;
    case 3: return GameMessageType::RightOfUpperSeat;
    case 4: return GameMessageType::BelowGrowingRight;
    case 5: return GameMessageType::BelowGrowingLeft;
    case 6: return GameMessageType::LeftOfUpperSeat;
    case 7: return GameMessageType::LeftOfLowerSeat;
    default: return GameMessageType::AboveGrowingLeft;
    }
}

bool GameMessageLayer::init() {
    setCascadeOpacity(true);
    return true;
}

void GameMessageLayer::showMessage(std::string_view text, int display) {
    const Size plate = Sprite::create("users_bg.png")->getContentSize();
    if (auto* previous = getChildByTag<GameMessageNode>(display)) {
        previous->setTag(kClosingTag);
        previous->close();
    }
    Ref<GameMessageNode> bubble = GameMessageNode::create(text, typeFor(display), plate);
    bubble->setTag(display);
    bubble->setPosition(PlayersLayer::getPlayerPosByNum(display));
    riseAboveOthers(*bubble);
    addChild(bubble);
    bubble->show();
    // A bubble beside a seat cannot move; the bubbles over seats that it would cover make room instead.
    if (bubble->isOver()) return;
    for (const Ref<Node>& child : getChildren()) {
        auto* other = dynamic_cast<GameMessageNode*>(child.get());
        if (other && other != bubble.get() && other->getTag() != kClosingTag &&
            other->bubbleBox().intersects(bubble->bubbleBox()))
            riseAboveOthers(*other);
    }
}

void GameMessageLayer::riseAboveOthers(GameMessageNode& bubble) const {
    if (!bubble.isOver()) return;
    // Each pass clears one bubble in the way; rising can only meet bubbles higher up, so it ends.
    for (bool moved = true; moved;) {
        moved = false;
        const Rect box = bubble.bubbleBox();
        for (const Ref<Node>& child : getChildren()) {
            const auto* other = dynamic_cast<const GameMessageNode*>(child.get());
            if (!other || other == &bubble || other->getTag() == kClosingTag) continue;
            const Rect taken = other->bubbleBox();
            if (!box.intersects(taken)) continue;
            bubble.rise(taken.top() + kStackGap - box.bottom());
            moved = true;
            break;
        }
    }
}

}  // namespace morvo
