#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "table/chips/GameTipsParam.h"

namespace morvo {

class MessageNode;

/// The tip button of ring tables: it tips the dealer, or shares a win. A tip from any player flies a chip from that
/// player's seat to the button, shows the amount and a thank-you bubble.
class GameTipsLayer : public Creatable<GameTipsLayer, Layer> {
public:
    static constexpr int kTouchPriority = -129;
    /// The button is off for this long after a tap.
    static constexpr float kButtonPauseSeconds = 2.4f;

    /// Null while none exists.
    static GameTipsLayer* gameTipsLayer();

    /// The chip picture for an amount.
    static std::string_view chipFrameFor(Money amount);

    bool init();
    ~GameTipsLayer() override;

    void notifyUpdateGameTips(const GameTipsParam& tips);
    void refreshButton();
    void sendTipsButtonClick();
    void enableButton();
    /// A tip was given: the tipper's seat, the amount and an optional message, separated by blanks.
    void notifySendTips(std::string_view text);
    /// `message` is shown as it stands; empty gives the dealer's thanks.
    void sendTips(int display, Money amount, std::string_view message);
    void showMoneyString(std::string_view text);
    void showMessageString(std::string_view text);
    /// The message of the tip that flies now.
    const std::string& getMessageString() const { return message_; }

    GameTipsType getStatus() const { return status_; }
    ControlButton* getButton() const { return button_; }
    MessageNode* getBubble() const { return bubble_; }

private:
    void buildButton();

    GameTipsType status_ = GameTipsType::TipDealer;
    std::string message_;
    Ref<ControlButton> button_;
    Weak<MessageNode> bubble_;
};

}  // namespace morvo
