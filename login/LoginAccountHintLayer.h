#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"
#include "core/pagestack/LayerPushScene.h"

namespace morvo {

/// Asks, on the first run, whether to sign in with the account that the game's web utility says this device used
/// before. Confirming hands the account to the login panels.
class LoginAccountHintLayer : public Creatable<LoginAccountHintLayer, Layer> {
public:
    static constexpr float kFadeSeconds = 0.2f;

    /// `detail` is shown in brackets after the account.
    bool init(std::string_view account, std::string_view detail);

    void close();
    void keyBackClicked() override { close(); }
    void menuConfirmClick();
    void menuCancelClick();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void buildQuestion(std::string_view detail);
    void buildButtons();
    void endTouch();

    Menu* touchedMenu_ = nullptr;
    std::optional<int> trackedTouch_;
    Ref<Menu> menu_;
    std::string account_;
    bool closing_ = false;
    BackKeyClaim backKey_{*this};
};

}  // namespace morvo
