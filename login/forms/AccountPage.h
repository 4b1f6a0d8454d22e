#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "core/pagestack/LayerPushProtocol.h"

namespace morvo {

/// The frame that every account page stands in, on the login scene's stack or the lobby's: a pale gradient, the
/// title band along the top with its title, and a back button that pops the page. The page keeps the login scene's
/// pictures loaded for as long as it lives, so that it looks the same on either scene.
class AccountPage : public Layer, public LayerPushProtocol {
public:
    static constexpr float kBannerHeight = 30;

    /// Pops this page off the running scene's stack, animated.
    void popLayer();

    /// The running scene's page stack pops two pages at once: this one and the one below it.
    static void popTwoPages();

protected:
    /// `title` is a key of the register table.
    bool initFrame(std::string_view title);

    /// Below the banner: the area that a page's own content fills.
    static Size contentSize();

private:
    SpriteSheet sheet_;
};

/// A field's name in the register table's words: black, right-aligned in a box of 100 by 20 whose left edge stands at
/// the label's position.
Ref<Label> formFieldName(std::string_view key, float size);

/// A stretched face of the forms' pictures; pressed, it is tinted darker.
Ref<NineSlice> formFace(std::string_view frame, Size size, bool pressed = false);

/// Gives a send button its gold faces at that size and its white title, grey while pressed.
void dressSendButton(ControlButton& button, Size size);

/// The engine's native message box with one of the register table's texts, no title and the common "確認".
void showFormMessage(std::string_view registerKey);

/// The native message box with a text that is shown as it stands, such as the server's refusal.
void showPlainMessage(std::string_view text);

}  // namespace morvo
