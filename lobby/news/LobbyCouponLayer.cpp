/*
 * Picks a promotion from the profile, shows its picture and pushes the top-up page on a tap.
 */
#include "lobby/news/LobbyCouponLayer.h"

#include "core/pagestack/LayerPushScene.h"

namespace morvo {
namespace {

std::string_view pictureOf(LobbyCouponType type) {
    switch (type) {
    case LobbyCouponType::SecondCoupon: return "lobby/lobby_coupon_02.png";
    case LobbyCouponType::FirstCoupon: return "lobby/lobby_coupon_01.png";
    case LobbyCouponType::LastVipDay: return "lobby/lobby_last_vip.png";
    }
    // Only a value outside the enum gets here; the empty view makes init fail.
    return {};
}

}  // namespace

std::optional<LobbyCouponType> LobbyCouponLayer::typeForProfile(int coupon, bool vipJustEnded) {
    // The coupon is tested before the VIP flag: coupon 1 with vipJustEnded true gives
    // SecondCoupon, and coupon 2 gives LastVipDay.
    if (coupon == 0) return LobbyCouponType::FirstCoupon;
    if (coupon == 1) return LobbyCouponType::SecondCoupon;
    if (vipJustEnded) return LobbyCouponType::LastVipDay;
    return std::nullopt;
}

bool LobbyCouponLayer::init(LobbyCouponType type) {
    type_ = type;
    const std::string_view picture = pictureOf(type);
    if (picture.empty()) return false;
    return initWithPicture(Sprite::create(picture), Sprite::create(picture));
}

void LobbyCouponLayer::runAction() {
    if (LayerPushScene::running()) pushPage(PushLayer::Purchase);
}

}  // namespace morvo
