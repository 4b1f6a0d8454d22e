#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/pagestack/LayerPushScene.h"

namespace morvo {

/// Whether a tap outside the panel, that moved little, closes the dialog.
enum class CloseOn { Buttons, TapOutside };

/// The base of every modal dialog: the screen dims, the panel scales in, every touch is swallowed and forwarded to
/// the dialog's own controls, the back key closes it, and it closes once.
///
/// A subclass, `class GiftDialog : public Creatable<GiftDialog, ModalDialog>`, builds its content in `getPanel()`,
/// whose origin is the panel's lower left, and calls `close()` or `closeDialog()`; it overrides `closeDialog` when the
/// back key and the close button do more than close. The running scene adds it, usually at z 100.
class ModalDialog : public Layer {
public:
    /// Asked before every page, menu and control, so nothing under the dialog hears a touch.
    static constexpr int kTouchPriority = INT_MIN + 2;
    static constexpr float kOpenSeconds = 0.25f;
    static constexpr float kCloseSeconds = 0.25f;
    static constexpr Opacity kDimOpacity = 180;
    /// A tap outside the panel that moved further is a drag, which closes nothing.
    static constexpr float kTapTravel = 10;

    bool init(Size panel, CloseOn closeOn = CloseOn::Buttons, int priority = kTouchPriority, Opacity dim = kDimOpacity);

    /// The node that holds the content, as large as the panel and scaled about the screen's centre.
    Node* getPanel() const { return panel_; }

    /// The menu of the dialog's buttons, on the panel; disabled from the moment the dialog closes.
    Menu* getMenu() const { return menu_; }

    /// Adds a button to the menu, at a point of the panel.
    MenuItem* addButton(const Ref<MenuItem>& button, Point at);

    /// Forwards touches to a control on the panel too (a slider, an edit box, a scroll view); the menu comes first.
    void forwardTouchesTo(Layer& control);

    /// Shows the dialog whole at once, for one that opens without its animation.
    void showAtOnce();

    /// Scales out and removes the dialog; a second call, or one during the closing, does nothing.
    void close();

    /// Removes the dialog at once, without the closing animation; nothing during a closing.
    void removeAtOnce();
    bool isClosing() const { return closing_; }

    /// What the back key and a tap outside do: by default, close.
    virtual void closeDialog() { close(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void keyBackClicked() override { closeDialog(); }

private:
    void open();
    /// Disables the menu and gives up the back key; false when the dialog closes already.
    bool startClosing();

    Ref<ColorLayer> dimmer_;
    Ref<Node> panel_;
    Ref<Menu> menu_;
    std::vector<Weak<Layer>> controls_;
    CloseOn closeOn_ = CloseOn::Buttons;
    Opacity dim_ = kDimOpacity;
    bool closing_ = false;

    /// The touch that the dialog follows, and the control that took it, if any.
    std::optional<int> trackedTouch_;
    Weak<Layer> tracker_;
    bool startedOutside_ = false;

    BackKeyClaim backKey_{*this};
};

}  // namespace morvo
