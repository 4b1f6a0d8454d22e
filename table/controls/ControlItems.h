#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/Prelude.h"

// The buttons of the control bar, its raise panel and its option menu.

namespace morvo {

/// The height of the bar's buttons.
inline constexpr float kBarButtonHeight = 28;

/// The width of the bar's buttons, which share the screen's extra width.
float barButtonWidth();

/// A bar button: the square face, up and pressed, with a picture left of its label.
Ref<MenuButton> createUIItemSprite(std::string_view picture, std::string_view text, MenuHandler handler);

/// Whether a toggle is one of the pre-action check boxes, or an icon button with a greyed third state.
enum class ToggleForm { CheckBox, Icon };

/// A bar toggle whose selected index is its state: 0 up and 1 down, and for icons 2 greyed. The engine steps to the
/// next state before the handler runs. An empty text centres the picture; the check box draws its own box.
Ref<MenuToggle> createUIItemToggle(Size size, std::string_view picture, std::string_view text, MenuHandler handler,
                                   ToggleForm form);

/// A button that is only its label, dimmed while pressed and greyed while disabled.
Ref<MenuButton> createMainItemSprite(Size size, std::string_view text, float fontSize, MenuHandler handler);

/// The same, keeping the labels of its three faces so that its text can change.
struct RelabelledItem {
    Ref<MenuButton> button;
    std::array<Ref<Label>, 3> labels;

    void setString(std::string_view text) const;
};

/// A panel of the raise choosers: the thick frame with the light over it, the light stretched by the two factors.
Ref<NineSlice> createLitPanel(Size size, float lightWide, float lightHigh);

/// A line across a lit panel, that far above its middle and stretched by the factor.
void addPanelSeparator(Node& panel, float y, float length);

RelabelledItem createPnItemSprite(Size size, std::string_view text, float fontSize, MenuHandler handler);

/// The two panels that the raise choosers of both tables show, laid out alike: the step panel, with one button over
/// three step buttons, left of and partly under the slider panel, with the amount over a vertical slider.
struct RaisePanels {
    Ref<Node> stepPanel;
    Ref<Node> sliderPanel;
    /// Holds the step panel's buttons; a chooser may add its own.
    Ref<Menu> menu;
    std::array<RelabelledItem, 3> stepButtons;
    Ref<Slider> slider;
    Ref<Label> amount;
};

struct RaisePanelHandlers {
    /// The label of the button over the steps.
    std::string topText;
    MenuHandler top;
    std::array<MenuHandler, 3> steps;
    Callback<Slider&> sliderMoved;
};

/// Adds both panels to the layer, at places that follow the screen's extra width.
RaisePanels addRaisePanels(Node& layer, RaisePanelHandlers handlers);

}  // namespace morvo
