#include "lobby/pages/BadgeNode.h"

#include "core/toolbox/Screen.h"

namespace morvo {
namespace {

/// The part of the round picture that stretches: a thin column down the middle.
constexpr Rect kStretch{9.6f, 0.2f, 0.8f, 19.6f};
constexpr float kTextSize = 10;
/// A text narrower than this fits the round badge.
constexpr float kRoundTextWidth = 6;
/// The digits sit a little above the middle, where they look centred on the round face.
constexpr float kTextLift = 1.2f;
constexpr float kOverhang = 2;
constexpr float kJumpHeight = 5;
constexpr float kJumpSeconds = 0.5f;
constexpr float kJumpRestSeconds = 1;

}  // namespace

Ref<BadgeNode> BadgeNode::create() {
    Ref<BadgeNode> badge = make<BadgeNode>();
    return badge->init() ? badge : nullptr;
}

bool BadgeNode::init() {
    setPicture("badge.png", kStretch);
    setCascadeOpacity(true);
    setCascadeColor(true);
    label_ = Label::create({}, {.size = kTextSize, .font = CodeUtility::getDefaultFontname(true)});
    addChild(label_);
    setString({});
    return true;
}

void BadgeNode::setString(std::string_view text) {
    label_->setString(text);
    if (text.empty()) {
        setVisible(false);
        return;
    }
    const float textWidth = label_->getContentSize().width;
    setContentSize({textWidth < kRoundTextWidth ? kSide : textWidth - kRoundTextWidth + kSide, kSide});
    label_->setPosition({getContentSize().width / 2, kSide / 2 + kTextLift});
    setVisible(true);
}

void BadgeNode::setNumber(int number) {
    setString(std::to_string(number));
    setVisible(number > 0);
}

void ButtonBadges::attach(MenuButton& button, bool bouncing) {
    const MenuButton::Faces& faces = button.getFaces();
    const std::array<Node*, 2> onto{faces.normal.get(), faces.pressed.get()};
    for (std::size_t face = 0; face < badges_.size(); ++face) {
        Ref<BadgeNode> badge = BadgeNode::create();
        if (bouncing) {
            badge->runAction(act::forever(
                act::sequence({act::jumpBy(kJumpSeconds, {}, kJumpHeight, 1), act::delay(kJumpRestSeconds)})));
        }
        // Over the face's upper right, reaching a little past its edge: clear of a neighbour a few points away, and
        // low enough that a jump stays on a button at the screen's top.
        if (Node* holder = onto[face]) {
            const Size size = holder->getContentSize();
            holder->addChild(badge, Point{size.width - BadgeNode::kSide / 2 + kOverhang,
                                          size.height - BadgeNode::kSide / 2 - kOverhang});
        }
        badges_[face] = std::move(badge);
    }
}

void ButtonBadges::setString(std::string_view text) {
    for (const Ref<BadgeNode>& badge : badges_) {
        if (badge) badge->setString(text);
    }
}

void ButtonBadges::setNumber(int number) {
    for (const Ref<BadgeNode>& badge : badges_) {
        if (badge) badge->setNumber(number);
    }
}

}  // namespace morvo
