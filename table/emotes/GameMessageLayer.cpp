#include "table/emotes/GameMessageLayer.h"

#include <array>

#include "table/seats/PlayersLayer.h"

namespace morvo {
namespace {

constexpr float kTextSize = 14;
/// The plate is this much larger than its text.
constexpr Size kPlatePadding{18, 10};

constexpr float kGrowSeconds = 0.3f, kStaySeconds = 4, kShrinkSeconds = 0.3f;

/// Where a bubble stands from its seat's centre, by shape: centred when its text fits the seat's plate, otherwise
/// held at one edge so that it grows away from the table's rim.
struct BubblePlace {
    Point narrow;
    Point wide;
    Point wideAnchor;
    /// The tail hangs under the bubble, or sits on top of it.
    bool tailBelow;
    bool tailMirrored;
    float tailTurn;
};

constexpr std::array<BubblePlace, 5> kPlaces{{
    {{0, 16.9f}, {38.6f, 16.9f}, {1, 0.5f}, true, false, -90},
    {{0, -33.7f}, {38.6f, -33.7f}, {1, 0.5f}, false, true, -90},
    {{0, 16.9f}, {-33.8f, 16.9f}, {0, 0.5f}, true, true, 90},
    {{0, -33.7f}, {-33.8f, -33.7f}, {0, 0.5f}, false, false, 90},
    {{0, 48.2f}, {14.9f, 48.2f}, anchor::Center, true, true, 90},
}};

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

bool GameMessageNode::init(std::string_view text, GameMessageType type, float plateWidth) {
    setCascadeOpacity(true);
    const float oneLine = Label::create(text, {.size = kTextSize})->getContentSize().width;
    label_ = phraseLabel(text);
    const Size labelSize = label_->getContentSize();
    bubble_ = NineSlice::create("face_bg_conversation_01.png", labelSize + kPlatePadding);
    bubble_->setCascadeOpacity(true);
    bubble_->addChild(label_, Point{bubble_->getContentSize().width, bubble_->getContentSize().height} / 2);
    tail_ = Sprite::create("face_bg_conversation_02.png");

    const BubblePlace& place = kPlaces[static_cast<std::size_t>(type)];
    const bool narrow = oneLine <= plateWidth;
    bubble_->setAnchorPoint(narrow ? anchor::Center : place.wideAnchor);
    bubble_->setPosition(narrow ? place.narrow : place.wide);
    const float bubbleY = bubble_->getPosition().y;
    const float bubbleHigh = bubble_->getContentSize().height;
    float tailY = place.tailBelow ? bubbleY - bubbleHigh / 2 + 1 : bubbleY + bubbleHigh / 2;
    if (type == GameMessageType::OverOwnSeat) tailY = bubbleY - tail_->getContentSize().height + 1;
    tail_->setPosition({0, tailY});
    tail_->setFlipX(place.tailMirrored);
    tail_->setRotation(place.tailTurn);
    addChild(tail_);
    addChild(bubble_);
    setVisible(false);
    return true;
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
    case 7: return GameMessageType::RightAbove;
    case 1:
    case 5:
    case 6: return GameMessageType::RightBelow;
    case 2: return GameMessageType::LeftAbove;
    case 0: return GameMessageType::OverOwnSeat;
    default: return GameMessageType::LeftBelow;
    }
}

bool GameMessageLayer::init() {
    setCascadeOpacity(true);
    return true;
}

void GameMessageLayer::showMessage(std::string_view text, int display) {
    const float plateWidth = Sprite::create("users_bg.png")->getContentSize().width;
    if (auto* previous = getChildByTag<GameMessageNode>(display)) {
        previous->setTag(kClosingTag);
        previous->close();
    }
    Ref<GameMessageNode> bubble = GameMessageNode::create(text, typeFor(display), plateWidth);
    bubble->setTag(display);
    addChild(bubble, PlayersLayer::getPlayerPosByNum(display));
    bubble->show();
}

}  // namespace morvo
