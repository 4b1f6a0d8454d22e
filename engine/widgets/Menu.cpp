/*
 * Lets one finger press, slide over and release the items of a menu, and runs the handler of the
 * one it is released on. The menu finds the item under the finger with itemAt and marks it through
 * press, which keeps at most one item in pressed_; the end of the touch calls that item's
 * activate. Items turn being enabled or pressed into looks: a button shows one of its faces, and a
 * toggle passes the state on to the item it shows. tracking_ is set from an accepted touch until
 * its end, its cancelling or the menu's exit.
 */
#include "engine/widgets/Menu.h"

#include <ranges>

#include "engine/base/Log.h"

namespace engine {

MenuItem::MenuItem() {
    setAnchorPoint(anchor::Center);
    setCascadeOpacity(true);
    setCascadeColor(true);
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

void MenuItem::setPressed(bool pressed) {
    pressed_ = pressed;
}

void MenuItem::activate() {
    if (!enabled_) return;
    // The handler may remove the item, or replace its faces.
    const Ref<MenuItem> self = this;
    handler_(*this);
}

Ref<MenuButton> MenuButton::create(Faces faces, MenuHandler handler) {
    Ref<MenuButton> button = make<MenuButton>();
    button->setNormalFace(std::move(faces.normal));
    button->setPressedFace(std::move(faces.pressed));
    button->setDisabledFace(std::move(faces.disabled));
    button->setHandler(std::move(handler));
    return button;
}

void MenuButton::setNormalFace(Ref<Node> face) {
    // Read before the face is moved away below. A null face leaves the item at its former size.
    if (face) setContentSize(face->getContentSize());
    replace(&Faces::normal, std::move(face));
}

void MenuButton::setPressedFace(Ref<Node> face) {
    replace(&Faces::pressed, std::move(face));
}

void MenuButton::setDisabledFace(Ref<Node> face) {
    replace(&Faces::disabled, std::move(face));
}

// One routine for the three slots, told by a pointer to member which to fill. The old face leaves
// the item before the new one joins it, and showFace then decides anew which is visible, since
// filling or emptying a slot can change the fallback.
void MenuButton::replace(Ref<Node> Faces::*slot, Ref<Node> face) {
    Ref<Node>& current = faces_.*slot;
    // The same node again is left in place rather than taken out and added back.
    if (current == face) return;
    if (current) current->removeFromParent();
    current = std::move(face);
    if (current) {
        current->setAnchorPoint(anchor::BottomLeft);
        current->setPosition({0, 0});
        addChild(current);
    }
    showFace();
}

void MenuButton::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showFace();
}

void MenuButton::setPressed(bool pressed) {
    MenuItem::setPressed(pressed);
    showFace();
}

void MenuButton::showFace() {
    // The normal face stands in wherever a special one is missing. Being disabled outranks being
    // pressed: a disabled item under a finger shows its disabled face, or the normal one if it has
    // none.
    Node* shown = faces_.normal;
    if (!isEnabled() && faces_.disabled) shown = faces_.disabled;
    if (isEnabled() && isPressed() && faces_.pressed) shown = faces_.pressed;
    for (Node* face : {faces_.normal.get(), faces_.pressed.get(), faces_.disabled.get()}) {
        if (face) face->setVisible(face == shown);
    }
}

Ref<MenuToggle> MenuToggle::create(std::vector<Ref<MenuItem>> states, MenuHandler handler) {
    Ref<MenuToggle> toggle = make<MenuToggle>();
    // Nulls are dropped here because the other methods use the states without testing them. If
    // nothing remains, the selected index stays at -1.
    std::erase(states, nullptr);
    toggle->states_ = std::move(states);
    toggle->setHandler(std::move(handler));
    if (!toggle->states_.empty()) toggle->setSelectedIndex(0);
    return toggle;
}

void MenuToggle::setSelectedIndex(int index) {
    if (index < 0 || index >= getStateCount()) {
        logWarning("a toggle of {} states has no state {}", states_.size(), index);
        return;
    }
    // Null on the first call, when selected_ is still -1. The old state is unpressed before it
    // goes, so it does not come back looking pressed; states_ still holds it once it is no longer
    // a child.
    if (MenuItem* old = getState(selected_)) {
        old->setPressed(false);
        old->removeFromParent();
    }
    selected_ = index;
    MenuItem& shown = *states_[index];
    setContentSize(shown.getContentSize());
    addChild(states_[index], getContentSize().center());
    // The incoming state takes on the toggle's own condition, because setPressed reaches just the
    // state being shown.
    shown.setEnabled(isEnabled());
    shown.setPressed(isPressed());
}

MenuItem* MenuToggle::getState(int index) const {
    return index >= 0 && index < getStateCount() ? states_[index].get() : nullptr;
}

void MenuToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (const Ref<MenuItem>& state : states_) state->setEnabled(enabled);
}

void MenuToggle::setPressed(bool pressed) {
    MenuItem::setPressed(pressed);
    if (MenuItem* shown = getState(selected_)) shown->setPressed(pressed);
}

void MenuToggle::activate() {
    // Tested before the step, so a disabled toggle does not move on. The test for no states also
    // keeps the remainder below from dividing by zero.
    if (!isEnabled() || states_.empty()) return;
    // Handlers read the state that the tap has led to.
    setSelectedIndex((selected_ + 1) % getStateCount());
    MenuItem::activate();
}

Ref<Menu> Menu::create(int touchPriority) {
    Ref<Menu> menu = make<Menu>();
    menu->setCascadeOpacity(true);
    menu->setCascadeColor(true);
    menu->enableTouches(touchPriority);
    return menu;
}

std::vector<MenuItem*> Menu::items() const {
    std::vector<MenuItem*> found;
    for (const Ref<Node>& child : getChildren()) {
        // Children that are not items are passed over, and so are the states inside a toggle,
        // which are the toggle's children and not the menu's.
        if (auto* item = dynamic_cast<MenuItem*>(child.get())) found.push_back(item);
    }
    return found;
}

void Menu::alignItemsHorizontally(float padding) {
    const std::vector<MenuItem*> row = items();
    // Starts one padding short, because the loop adds one for each item and there is one gap fewer
    // than items. Widths of 40 and 60 with a padding of 10 make 110, so the row runs from -55 to
    // 55 and the centres lie at -35 and 25.
    float width = -padding;
    for (const MenuItem* item : row) width += item->getBoundingBox().size.width + padding;
    float left = -width / 2;
    for (MenuItem* item : row) {
        const float itemWidth = item->getBoundingBox().size.width;
        item->setPosition({left + itemWidth / 2, 0});
        left += itemWidth + padding;
    }
}

void Menu::alignItemsVertically(float padding) {
    const std::vector<MenuItem*> column = items();
    float height = -padding;
    for (const MenuItem* item : column) height += item->getBoundingBox().size.height + padding;
    // The first item goes to the top and y falls from there. Heights of 20 and 30 with a padding
    // of 10 make 60, which puts the centres at 20 and -15.
    float top = height / 2;
    for (MenuItem* item : column) {
        const float itemHeight = item->getBoundingBox().size.height;
        item->setPosition({0, top - itemHeight / 2});
        top -= itemHeight + padding;
    }
}

MenuItem* Menu::itemAt(Point world) const {
    // The topmost item, the one drawn last, wins.
    const std::vector<Ref<Node>>& children = getChildren();
    for (std::size_t index = children.size(); index-- > 0;) {
        auto* item = dynamic_cast<MenuItem*>(children[index].get());
        // Hidden and disabled items are passed over, so an enabled item lying under one of them
        // can still be hit.
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item) {
    // Moving within one item changes nothing, so its setPressed is not called again for each move.
    if (item == pressed_) return;
    if (pressed_) pressed_->setPressed(false);
    pressed_ = item;
    if (pressed_) pressed_->setPressed(true);
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (tracking_ || !enabled_ || !isVisibleInTree()) return false;
    MenuItem* item = itemAt(touch.location);
    // A touch that hits no item is not taken, even though the menu is enabled.
    if (!item) return false;
    tracking_ = true;
    press(item);
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    // The press follows the finger from item to item. Off them all it becomes null, and coming
    // back presses again under the same touch.
    if (tracking_) press(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    if (!tracking_) return;
    tracking_ = false;
    // Held here because the next line empties pressed_. Clearing the press first also means that
    // the handler finds its item no longer pressed.
    const Ref<MenuItem> item = pressed_;
    press(nullptr);
    // An item that left the menu during the touch, or a menu switched off meanwhile, fires nothing.
    if (item && item == itemAt(touch.location) && enabled_) item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    tracking_ = false;
    press(nullptr);
}

void Menu::onExit() {
    tracking_ = false;
    // Unpresses the item now, so that it does not look pressed when the menu is next on the stage.
    press(nullptr);
    Layer::onExit();
}

}  // namespace engine
