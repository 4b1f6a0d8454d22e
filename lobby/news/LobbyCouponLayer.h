#pragma once

#include <optional>

#include "lobby/news/PromotionDialog.h"

namespace morvo {

/// Which promotion the coupon dialog shows: the player's second or first top-up coupon, or the last day of the third
/// VIP rank.
enum class LobbyCouponType : int { SecondCoupon = 0, FirstCoupon = 1, LastVipDay = 2 };

/// A top-up coupon or the last day of a VIP rank; its picture opens the top-up page.
class LobbyCouponLayer : public Creatable<LobbyCouponLayer, PromotionDialog> {
public:
    static constexpr int kZOrder = 100;

    /// Fails for a kind that has no picture.
    bool init(LobbyCouponType type);

    void bannerClick() { pictureClick(); }

    LobbyCouponType getType() const { return type_; }

    /// The promotion for the profile's coupon (0 the first, 1 the second), or for a third VIP rank that has just
    /// ended; none otherwise.
    static std::optional<LobbyCouponType> typeForProfile(int coupon, bool vipJustEnded);

protected:
    void runAction() override;

private:
    LobbyCouponType type_ = LobbyCouponType::FirstCoupon;
};

}  // namespace morvo
