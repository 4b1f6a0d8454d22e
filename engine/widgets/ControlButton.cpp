/*
 * Draws a title over a background chosen by state and turns a touch into a tap. The setters for
 * titles, colours, backgrounds and size store a value and call layout, which reads the current
 * state and brings the label, the button's size and the backgrounds into line with it. A press
 * runs from onTouchBegan to onTouchEnded, with tracking_ set in between; each change of highlight
 * comes back through onStateChanged to layout and the zoom. A touch that ends inside an enabled
 * button goes on to activate.
 */
#include "engine/widgets/ControlButton.h"

#include "engine/actions/Actions.h"

namespace engine {
namespace {

/// Room around the title inside a background that follows it.
constexpr Size kTitleMargin{16, 4};
constexpr float kZoomScale = 1.1f;
constexpr float kZoomSeconds = 0.05f;
constexpr int kZoomTag = 0x200a;

// getTitle returns a reference, so the answer for a button with no title needs a string that
// outlives the call.
const std::string kNoTitle;

}  // namespace

Ref<ControlButton> ControlButton::create(Ref<Node> background, std::string_view title, const TextStyle& style) {
    return create(std::move(background), title.empty() ? nullptr : Label::create(title, style));
}

Ref<ControlButton> ControlButton::create(Ref<Node> background, Ref<Label> title) {
    Ref<ControlButton> button = make<ControlButton>();
    button->setUp(std::move(background), std::move(title));
    return button;
}

void ControlButton::setUp(Ref<Node> background, Ref<Label> title) {
    if (title) {
        label_ = std::move(title);
        // The label's text and colour become the normal look, because layout writes both afresh
        // from the looks; without this the first layout would blank the caller's label.
        look(ControlState::Normal).title = label_->getString();
        look(ControlState::Normal).titleColor = label_->getColor();
        addChild(label_, 1);
    }
    setBackground(ControlState::Normal, std::move(background));
}

ControlState ControlButton::getState() const {
    if (!isEnabled()) return ControlState::Disabled;
    return isHighlighted() ? ControlState::Highlighted : ControlState::Normal;
}

Node* ControlButton::getBackground(ControlState state) const {
    const Look& own = look(state);
    return own.background ? own.background : look(ControlState::Normal).background;
}

void ControlButton::setBackground(ControlState state, Ref<Node> background) {
    Look& own = look(state);
    if (own.background) own.background->removeFromParent();
    own.background = std::move(background);
    if (own.background) {
        // Taken before layout stretches the background to the button. fittedSize reads this stored
        // size, so a later layout does not measure the result of an earlier one.
        own.backgroundSize = own.background->getContentSize();
        own.background->setAnchorPoint(anchor::Center);
        addChild(own.background, -1);
    }
    layout();
}

const std::string& ControlButton::getTitle(ControlState state) const {
    // An empty title still counts as the state's own and shows nothing; only a title that was
    // never set falls back to the normal one.
    if (const auto& own = look(state).title) return *own;
    const auto& normal = look(ControlState::Normal).title;
    return normal ? *normal : kNoTitle;
}

void ControlButton::setTitle(ControlState state, std::string_view title) {
    look(state).title = std::string(title);
    // The first title makes the label, whichever state it is for. Its text and colour are then
    // settled by layout, which may show another state's title.
    if (!label_) {
        label_ = Label::create(title, {});
        addChild(label_, 1);
    }
    layout();
}

Color ControlButton::getTitleColor(ControlState state) const {
    return look(state).titleColor.value_or(look(ControlState::Normal).titleColor.value_or(kWhite));
}

void ControlButton::setTitleColor(ControlState state, Color color) {
    look(state).titleColor = color;
    layout();
}

void ControlButton::setPreferredSize(Size size) {
    preferredSize_ = size;
    layout();
}

// Each side is settled by itself. With a title of 40 by 13 and the margin of 16 by 4, no
// preference gives 56 by 17, and a preferred size of 100 by 0 gives 100 by 17.
Size ControlButton::fittedSize() const {
    const Size title = label_ ? label_->getContentSize() + kTitleMargin : Size{};
    if (preferredSize_.width > 0 || preferredSize_.height > 0) {
        return {preferredSize_.width > 0 ? preferredSize_.width : title.width,
                preferredSize_.height > 0 ? preferredSize_.height : title.height};
    }
    return label_ ? title : look(ControlState::Normal).backgroundSize;
}

void ControlButton::layout() {
    const ControlState state = getState();
    if (label_) {
        label_->setString(getTitle(state));
        label_->setColor(getTitleColor(state));
    }
    // This has to follow setString, since the fitted size is read from the label as it now stands.
    setContentSize(fittedSize());
    const Point center = getContentSize().center();
    if (label_) label_->setPosition(center);

    Node* shown = getBackground(state);
    for (const Look& each : looks_) {
        if (!each.background) continue;
        each.background->setVisible(each.background == shown);
        each.background->setContentSize(getContentSize());
        each.background->setPosition(center);
    }
}

void ControlButton::onStateChanged() {
    layout();
    // The test of zoomed_ lets a swollen button shrink again even if the zoom was switched off
    // during the press.
    if (zoomOnTouchDown_ || zoomed_) zoom(isHighlighted() && zoomOnTouchDown_);
}

void ControlButton::zoom(bool in) {
    if (in == zoomed_) return;
    // The zoom is relative, so that a button the game has scaled keeps its scale.
    if (in) restingScale_ = {getScaleX(), getScaleY()};
    zoomed_ = in;
    // A button resting at a scale of 2 is sent to 2.2 when pressed, and to the stored 2 when let
    // go.
    const float factor = in ? kZoomScale : 1;
    stopActionByTag(kZoomTag);
    runAction(act::scaleTo(kZoomSeconds, restingScale_.x * factor, restingScale_.y * factor), kZoomTag);
}

bool ControlButton::onTouchBegan(const Touch& touch) {
    // One finger at a time: a second one would end the first one's press.
    if (tracking_ || !mayTakeTouch(touch)) return false;
    tracking_ = true;
    setHighlighted(true);
    return true;
}

void ControlButton::onTouchMoved(const Touch& touch) {
    if (tracking_ && isEnabled()) setHighlighted(isTouchInside(touch));
}

void ControlButton::onTouchEnded(const Touch& touch) {
    // Reads the flag and clears it in one step, so an end that follows a cancel or onExit does
    // nothing.
    if (!std::exchange(tracking_, false)) return;
    setHighlighted(false);
    if (isEnabled() && isTouchInside(touch)) activate();
}

void ControlButton::onTouchCancelled(const Touch&) {
    tracking_ = false;
    setHighlighted(false);
}

void ControlButton::onExit() {
    // A flag left set here would make onTouchBegan refuse the next touch once the button is back
    // on the stage.
    tracking_ = false;
    Control::onExit();
}

void ControlButton::activate() {
    // The handler may remove the button.
    const Ref<ControlButton> self = this;
    handler_(*this);
}

}  // namespace engine
