/*
 * Draws a countdown in three boxes and refreshes it once a second by a repeating action on the
 * node. The time left is worked out afresh on each tick from the profile's coupon figures and the
 * wall clock, so late ticks cause no drift. When it has run out, the node updates the profile and
 * shrinks away. The bubble starts at scale 0 and becomes visible through show().
 */
#include "lobby/pages/MessageCouponNode.h"

#include "core/data/DataAccess.h"
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/widgets/AutoSizeLabel.h"
#include "lobby/pages/MessageNode.h"

namespace morvo {
namespace {

// Separate tags let show and close replace the pop animation without stopping the countdown.
constexpr int kTickAction = 1;
constexpr int kPopAction = 2;
constexpr float kTickSeconds = 1;
constexpr float kPopSeconds = 0.3f;
constexpr float kTimeFontSize = 15;
constexpr float kColonFontSize = 12;
constexpr float kTimeY = 28;
constexpr float kBoxStep = 36;

}  // namespace

bool MessageCouponNode::init() {
    setCascadeOpacity(true);
    Ref<SpriteBatchNode> batch = SpriteBatchNode::create("lobby/lobby.png");
    batch->addChild(Sprite::create("msg_getchips.png"), Point{0, 31});
    const ProfileParam& profile = ownProfile();
    // The custom text needs both its flag and some content; otherwise the stock word picture is
    // used.
    if (profile.getShowCoustomMSG() && !profile.getCustomCouponMSG().empty()) {
        constexpr Size kMessageBox{100, 30};
        constexpr float kMessageFontSize = 15;
        addChild(AutoSizeLabel::create(profile.getCustomCouponMSG(), kBoldFont, kMessageFontSize, kMessageBox,
                                       HAlign::Center, VAlign::Center),
                 Point{0, 47}, 1);
    } else {
        batch->addChild(Sprite::create("msg_getchips_word.png"), Point{0, 46});
    }
    for (std::size_t box = 0; box < timeLabels_.size(); ++box) {
        // Boxes 0, 1 and 2 stand at x -36, 0 and 36, and the colons halfway between them at -18
        // and 18.
        const Point at{(static_cast<float>(box) - 1) * kBoxStep, kTimeY};
        batch->addChild(Sprite::create("msg_getchips_time.png"), at);
        timeLabels_[box] = Label::create("", {.size = kTimeFontSize, .font = kBoldFont});
        addChild(timeLabels_[box], at, 1);
    }
    addChild(batch, Point{}, 0);
    for (float x : {-kBoxStep / 2, kBoxStep / 2}) {
        addChild(Label::create(":", {.size = kColonFontSize, .font = kBoldFont}), Point{x, kTimeY}, 1);
    }
    // Fills the labels at once, as the repeating action waits a second before its first call.
    scheduleUpdateTimeLabel();
    runAction(act::forever(act::sequence({act::delay(kTickSeconds), act::call([this] { scheduleUpdateTimeLabel(); })})),
              kTickAction);
    setScale(0);
    return true;
}

void MessageCouponNode::scheduleUpdateTimeLabel() {
    // Expiry can already happen in the call from init, before the repeating action starts; later
    // ticks must end here, or close would restart on each of them.
    if (expired_) return;
    ProfileParam& profile = ownProfile();
    // With 4000 seconds granted and 100 gone since the stamp, 3900 remain: 01, 05 and 00. Zero is
    // still shown; expiry needs a whole second below it.
    const double left = profile.getCouponSurplus() - (wallClock() - profile.getCouponSystemTime());
    const std::int64_t remaining = MessageNode::wholeSeconds(left);
    if (remaining < 0) {
        expired_ = true;
        stopActionByTag(kTickAction);
        profile.setCoupon(-1);
        close();
        return;
    }
    constexpr std::int64_t kMinute = 60;
    constexpr std::int64_t kHour = 3600;
    timeLabels_[0]->setString(fmt::format("{:02}", remaining / kHour));
    timeLabels_[1]->setString(fmt::format("{:02}", remaining % kHour / kMinute));
    timeLabels_[2]->setString(fmt::format("{:02}", remaining % kMinute));
}

void MessageCouponNode::show() {
    setVisible(true);
    setScale(0);
    stopActionByTag(kPopAction);
    runAction(act::easeBackOut(act::scaleTo(kPopSeconds, 1)), kPopAction);
}

void MessageCouponNode::close() {
    stopActionByTag(kPopAction);
    runAction(act::sequence({act::easeBackIn(act::scaleTo(kPopSeconds, 0)), act::removeSelf()}), kPopAction);
}

}  // namespace morvo
