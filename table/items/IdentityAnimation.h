#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace morvo {

/// The decoration of an avatar by its player's identity: a red or black card frame whose wings open and close, or a
/// birthday frame with coloured balls floating down.
class IdentityAnimation : public Creatable<IdentityAnimation, Sprite> {
public:
    static constexpr std::string_view kRedCard = "10002";
    static constexpr std::string_view kBlackCard = "10003";
    static constexpr std::string_view kBirthday = "10005";
    static constexpr int kBalls = 8;

    bool init();

    const std::string& getIdentityStr() const { return identity_; }
    void setIdentityStr(std::string_view code) { identity_ = code; }

    /// Shows the decoration of an identity code; any unknown code hides it.
    void setIdentity(std::string_view code);
    void wingsAni(bool running);
    void birthBallAni(bool running);

    Sprite* getFrame() const { return frame_; }
    Sprite* getLeftWing() const { return leftWing_; }
    Sprite* getRightWing() const { return rightWing_; }
    SpriteBatchNode* getBalls() const { return balls_; }

private:
    void buildWings();
    void addBall();
    Point starPosition() const;

    std::string identity_;
    Ref<Sprite> frame_;
    Ref<ClippingNode> leftBox_;
    Ref<ClippingNode> rightBox_;
    Ref<Sprite> leftWing_;
    Ref<Sprite> rightWing_;
    Ref<SpriteBatchNode> balls_;
};

}  // namespace morvo
