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
    bool isEnabled() const;
    virtual void setEnabled(bool enabled);

    /// Whether a finger is down on it.
    bool isPressed() const;
    virtual void setPressed(bool pressed);

    void setHandler(MenuHandler handler);

    /// Runs the handler, if enabled.
    virtual void activate();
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
    const Faces& getFaces() const;
};

/// Shows one of several items, and steps to the next before its handler runs.
class MenuToggle : public MenuItem {
public:
    static Ref<MenuToggle> create(std::vector<Ref<MenuItem>> states, MenuHandler handler = {});

    int getSelectedIndex() const;

    /// Runs no handler.
    void setSelectedIndex(int index);
    MenuItem* getState(int index) const;
};

/// Follows one finger over the items among its children. It stands at the origin, and cascades opacity and colour.
class Menu : public Layer {
public:
    static constexpr int kDefaultPriority = -128;

    static Ref<Menu> create(int touchPriority = kDefaultPriority);

    bool isEnabled() const;
    void setEnabled(bool enabled);

    /// Centres the items on the menu's origin, side by side or one under another.
    void alignItemsHorizontally(float padding);
    void alignItemsVertically(float padding);
};

}  // namespace engine
