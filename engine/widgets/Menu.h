#pragma once

#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class MenuItem;

/// A tap's handler; it may take the item that was tapped.
using MenuHandler = Callback<MenuItem&>;

/// Something in a menu that can be tapped; anchored at its centre, and cascading opacity and colour.
class MenuItem : public Node {
public:
    MenuItem();

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);

    /// Whether a finger is down on it.
    bool isPressed() const { return pressed_; }
    virtual void setPressed(bool pressed);

    void setHandler(MenuHandler handler) { handler_ = std::move(handler); }

    /// Runs the handler, if enabled.
    virtual void activate();

private:
    MenuHandler handler_;
    bool enabled_ = true;
    bool pressed_ = false;
};

/// An item with any node as each of its faces, as large as the normal one. A missing face is the normal one.
class MenuButton : public MenuItem {
public:
    struct Faces {
        Ref<Node> normal;
        Ref<Node> pressed;
        Ref<Node> disabled;
    };

    static Ref<MenuButton> create(Faces faces, MenuHandler handler = {});

    /// Faces may be replaced even inside the item's own handler. Each stands with its lower left on the item's.
    void setNormalFace(Ref<Node> face);
    void setPressedFace(Ref<Node> face);
    void setDisabledFace(Ref<Node> face);
    const Faces& getFaces() const { return faces_; }

    void setEnabled(bool enabled) override;
    void setPressed(bool pressed) override;

private:
    void replace(Ref<Node> Faces::*slot, Ref<Node> face);
    void showFace();

    Faces faces_;
};

/// Shows one of several items, and steps to the next before its handler runs.
class MenuToggle : public MenuItem {
public:
    static Ref<MenuToggle> create(std::vector<Ref<MenuItem>> states, MenuHandler handler = {});

    int getSelectedIndex() const { return selected_; }

    /// Runs no handler. An index out of range is refused.
    void setSelectedIndex(int index);
    MenuItem* getState(int index) const;
    int getStateCount() const { return static_cast<int>(states_.size()); }

    void setEnabled(bool enabled) override;
    void setPressed(bool pressed) override;
    void activate() override;

private:
    std::vector<Ref<MenuItem>> states_;
    int selected_ = -1;
};

/// Follows one finger over the items among its children. It stands at the origin, and cascades opacity and colour.
class Menu : public Layer {
public:
    static constexpr int kDefaultPriority = -128;

    static Ref<Menu> create(int touchPriority = kDefaultPriority);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Centres the items on the menu's origin, side by side or one under another.
    void alignItemsHorizontally(float padding);
    void alignItemsVertically(float padding);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

private:
    MenuItem* itemAt(Point world) const;
    void press(MenuItem* item);
    std::vector<MenuItem*> items() const;

    Ref<MenuItem> pressed_;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace engine
