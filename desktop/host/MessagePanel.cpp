/*
 * Builds and runs a modal panel out of solid sprites, labels and a menu. Both create overloads end
 * in init, which measures the texts, sizes the panel from them and then fills it in. The layer
 * receives the touches and passes them to its menu; a pressed button goes through press, which
 * closes the panel and then runs the action. standWithin may narrow the covered area afterwards,
 * since it needs the finished panel's size.
 */
#include "desktop/host/MessagePanel.h"

#include <algorithm>
#include <climits>

#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

using namespace engine;

namespace desktop::host {
namespace {

// Above everything that the game registers, so that the panel is asked first.
constexpr int kTouchPriority = INT_MIN;

constexpr Color kNavy{18, 30, 58};
constexpr Color kGold{233, 190, 94};
constexpr Color kDarkGold{176, 136, 56};
constexpr Color kWarmWhite{255, 246, 230};
constexpr Opacity kDimming = 150;

constexpr float kWidestPanel = 300;
constexpr float kPanelShare = 0.7f;
constexpr float kPadding = 14;
constexpr float kBorder = 2;
constexpr float kTitleSize = 15;
constexpr float kMessageSize = 12;
constexpr Size kButton{96, 28};
constexpr float kButtonGap = 6;
constexpr float kButtonInset = 4;
constexpr float kButtonTextSize = 13;
constexpr std::string_view kDefaultButton = "OK";

Ref<Sprite> solid(Color color, Size size, Opacity opacity = kOpaque) {
    Ref<Sprite> sprite = Sprite::createSolid(size);
    sprite->setColor(color);
    sprite->setOpacity(opacity);
    return sprite;
}

// The label is shrunk but not enlarged: at a width of 69 the room is 69 - 2 * 4 = 61, so a label
// 122 wide is scaled by 0.5, while one 50 wide keeps its size.
Ref<Node> buttonFace(Color color, std::string_view text, float width) {
    const Size size{width, kButton.height};
    Ref<Node> face = solid(color, size);
    Ref<Label> label = Label::create(text, {.size = kButtonTextSize, .font = kBoldFont, .color = kNavy});
    // A long word shrinks to fit its button.
    const float room = width - 2 * kButtonInset;
    if (label->getContentSize().width > room) label->setScale(room / label->getContentSize().width);
    face->addChild(label, size.center());
    return face;
}

}  // namespace

Ref<MessagePanel> MessagePanel::create(std::string_view message, std::string_view title, std::string_view button) {
    return create(message, title, {{std::string(button.empty() ? kDefaultButton : button), nullptr}});
}

Ref<MessagePanel> MessagePanel::create(std::string_view message, std::string_view title,
                                       std::vector<PanelButton> buttons) {
    Ref<MessagePanel> panel = make<MessagePanel>();
    return panel->init(message, title, std::move(buttons)) ? panel : nullptr;
}

bool MessagePanel::init(std::string_view message, std::string_view title, std::vector<PanelButton> buttons) {
    const Rect visible = director().getVisibleRect();
    setPosition(visible.origin);
    setContentSize(visible.size);
    enableTouches(kTouchPriority);
    dimmer_ = addChild(solid(kBlack, visible.size, kDimming), visible.size.center());

    if (buttons.empty()) buttons.push_back({std::string(kDefaultButton), nullptr});
    const float width = std::min(kWidestPanel, visible.size.width * kPanelShare);
    const std::vector<Ref<Label>> texts = makeTexts(message, title, width - 2 * kPadding);
    // The button row with its padding takes 28 + 28 = 56, and each text adds its height and one
    // more padding. A title 18 high and a message 30 high give 56 + 32 + 44 = 132; the message
    // then ends at 56, one padding above the buttons' top edge at 42.
    float height = kButton.height + 2 * kPadding;
    for (const Ref<Label>& text : texts) height += text->getContentSize().height + kPadding;
    const Size size{width, height};

    panel_ = Node::create();
    panel_->setContentSize(size);
    panel_->setAnchorPoint(anchor::Center);
    panel_->addChild(solid(kGold, size + Size{2 * kBorder, 2 * kBorder}), size.center());
    panel_->addChild(solid(kNavy, size), size.center());
    float top = size.height - kPadding;
    for (const Ref<Label>& text : texts) {
        panel_->addChild(text, {width / 2, top}, anchor::Top);
        top -= text->getContentSize().height + kPadding;
    }
    buildButtons(std::move(buttons), width);
    addChild(panel_, visible.size.center());
    return true;
}

/// The title and the message, each wrapped to the panel's inner width; either may be absent.
std::vector<Ref<Label>> MessagePanel::makeTexts(std::string_view message, std::string_view title, float width) {
    std::vector<Ref<Label>> texts;
    const Size box{width, 0};
    if (!title.empty())
        texts.push_back(Label::create(title, {.size = kTitleSize, .font = kBoldFont, .color = kGold, .box = box}));
    if (!message.empty())
        texts.push_back(Label::create(message, {.size = kMessageSize, .color = kWarmWhite, .box = box}));
    return texts;
}

/// The buttons share the bottom row, evenly spaced.
void MessagePanel::buildButtons(std::vector<PanelButton> buttons, float width) {
    menu_ = Menu::create(kTouchPriority);
    // The panel hands its touches to the menu, so that a newer panel over it also covers its buttons.
    menu_->setTouchEnabled(false);
    // Each button stands in the middle of an equal slice. Two in a width of 300 get a pitch of
    // 150, full faces of 96 and centres at 75 and 225; four get a pitch of 75, so their faces
    // narrow to 69 to keep the gap of 6. init never passes an empty list, which would divide by
    // zero here.
    const float pitch = width / static_cast<float>(buttons.size());
    const float face = std::min(kButton.width, pitch - kButtonGap);
    float x = pitch / 2;
    for (PanelButton& button : buttons) {
        Ref<MenuButton> item = MenuButton::create(
            {.normal = buttonFace(kGold, button.text, face), .pressed = buttonFace(kDarkGold, button.text, face)},
            [this, action = std::move(button.action)] { press(action); });
        menu_->addChild(item, Point{x, kPadding + kButton.height / 2});
        x += pitch;
    }
    panel_->addChild(menu_);
}

void MessagePanel::press(const std::function<void()>& action) {
    // The action may open the next panel, which must then stand over the place of this one.
    const std::function<void()> run = action;
    // Closing may free the panel along with the button that owns `action`, so from here on the
    // local copy alone is used.
    close();
    if (run) run();
}

void MessagePanel::close() {
    if (getParent()) removeFromParent();
}

void MessagePanel::standWithin(Rect area) {
    // A view too small for the panel, as a dialog's body may be, keeps the whole window, so that its buttons work.
    const Size panel = panel_->getContentSize() + Size{2 * kBorder, 2 * kBorder};
    if (area.size.width < panel.width || area.size.height < panel.height) return;
    // onTouchBegan tests the layer's own bounds, so moving and shrinking the layer is what lets
    // touches outside the area through.
    setPosition(director().getVisibleOrigin() + area.origin);
    setContentSize(area.size);
    if (dimmer_) dimmer_->removeFromParent();
    // Below the panel, which was added after the first one.
    dimmer_ = addChild(solid(kBlack, area.size, kDimming), area.size.center(), -1);
    panel_->setPosition(area.size.center());
}

// Later children are newer, so the search runs from the back; a panel set to stay is passed over,
// and an older one may close instead. It returns right after closing, because the removal changes
// the list being walked.
bool MessagePanel::closeNewest(Node& parent) {
    const std::vector<engine::Ref<engine::Node>>& children = parent.getChildren();
    for (std::size_t index = children.size(); index-- > 0;) {
        auto* panel = dynamic_cast<MessagePanel*>(children[index].get());
        if (panel && panel->closesOnBack_) {
            panel->close();
            return true;
        }
    }
    return false;
}

// A touch inside is claimed even when it hits no button, which keeps it from the game. forwarding_
// records whether the menu took it, so that the later calls reach the menu just for touches that
// it began with.
bool MessagePanel::onTouchBegan(const Touch& touch) {
    if (!containsWorldPoint(touch.location)) return false;
    forwarding_ = menu_->onTouchBegan(touch);
    return true;
}

void MessagePanel::onTouchMoved(const Touch& touch) {
    if (forwarding_) menu_->onTouchMoved(touch);
}

void MessagePanel::onTouchEnded(const Touch& touch) {
    // The flag is cleared before the call, since a button's action may remove this panel, and
    // nothing of it should be written afterwards.
    if (std::exchange(forwarding_, false)) menu_->onTouchEnded(touch);
}

void MessagePanel::onTouchCancelled(const Touch& touch) {
    if (std::exchange(forwarding_, false)) menu_->onTouchCancelled(touch);
}

}  // namespace desktop::host
