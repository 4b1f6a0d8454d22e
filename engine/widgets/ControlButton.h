#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/text/Label.h"
#include "engine/widgets/Control.h"

namespace engine {

enum class ControlState { Normal, Highlighted, Disabled };

class ControlButton;

/// Runs when a touch that began on the button ends on it.
using ButtonHandler = Callback<ControlButton&>;

/// A title over a background, each of which may differ by state: `ControlButton::create(NineSlice::create("btn.png"),
/// "OK", {.size = 13})`. A state without a background, title or colour of its own uses the normal one.
class ControlButton : public Control {
public:
    /// An empty title leaves the button without a label.
    static Ref<ControlButton> create(Ref<Node> background, std::string_view title = {}, const TextStyle& style = {});

    /// With a label of the caller's making as its title.
    static Ref<ControlButton> create(Ref<Node> background, Ref<Label> title);

    void setHandler(ButtonHandler handler) { handler_ = std::move(handler); }

    ControlState getState() const;

    Node* getBackground(ControlState state) const;
    void setBackground(ControlState state, Ref<Node> background);

    const std::string& getTitle(ControlState state) const;
    void setTitle(ControlState state, std::string_view title);
    Color getTitleColor(ControlState state) const;
    void setTitleColor(ControlState state, Color color);

    /// Null for a button without a title.
    Label* getTitleLabel() const { return label_; }

    /// The size of the button; a side of 0 follows the title. Without one the button is as large as its title and a
    /// margin, or, with no title, as its normal background was when it was given.
    Size getPreferredSize() const { return preferredSize_; }
    void setPreferredSize(Size size);

    /// Whether the button swells a little while a finger is on it; on by default.
    bool zoomsOnTouchDown() const { return zoomOnTouchDown_; }
    void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

protected:
    /// What `create` does, for a class of buttons of its own.
    void setUp(Ref<Node> background, Ref<Label> title);

    /// What a tap does: by default, run the handler.
    virtual void activate();

    void onStateChanged() override;

    /// Places the title and sizes the backgrounds; the state's look has changed.
    void layout();

private:
    struct Look {
        Ref<Node> background;
        Size backgroundSize;
        std::optional<std::string> title;
        std::optional<Color> titleColor;
    };

    Look& look(ControlState state) { return looks_[static_cast<std::size_t>(state)]; }
    const Look& look(ControlState state) const { return looks_[static_cast<std::size_t>(state)]; }
    Size fittedSize() const;
    void zoom(bool in);

    std::array<Look, 3> looks_;
    Ref<Label> label_;
    ButtonHandler handler_;
    Size preferredSize_;
    bool zoomOnTouchDown_ = true;
    bool zoomed_ = false;
    bool tracking_ = false;
    Point restingScale_{1, 1};
};

}  // namespace engine
