/*
 * Lets the player pick whom an item is thrown at. `OpenAimLayer` stores the item's serial and
 * shows a marker over each occupied chair other than chair 0, next to the one at the top centre. A
 * tapped marker does not send anything itself: it posts `SendMotion` with its target, and the
 * layer joins that with the stored serial into one command and closes. The markers are built once
 * in `init`, so a poker table must exist by then, and later they are only shown or hidden.
 */
#include "table/items/AimLayer.h"

#include "core/app/Seams.h"
#include "core/bridge/DataProcess.h"
#include "core/data/DataModal.h"
#include "core/data/table/GameData.h"
#include "core/data/table/PlayerData.h"
#include "core/toolbox/LiveInstance.h"
#include "core/toolbox/text/MoneyText.h"
#include "table/decor/TableLinks.h"
#include "table/seats/PlayersLayer.h"

namespace morvo {
namespace {

constexpr int kSeats = 9;
constexpr Color kMarkerTint{255, 48, 48};
constexpr Color kPressedTint{205, 38, 38};
constexpr float kPulseSeconds = 0.5f;
constexpr Point kFingerNudge{-2.5f, 2.5f};
constexpr Opacity kDimmed = 128;
constexpr int kMarkerZ = 1;
constexpr int kFingerZ = 2;
/// The top centre's ring frames the dealer's head and shoulders, which stand above the tip button.
constexpr Size kDealerRing{50, 40};
constexpr Point kDealerRingRise{0, 6};

Ref<Sprite> tintedMarker(Color tint) {
    Ref<Sprite> ring = Sprite::create("users_bg_red.png");
    ring->setColor(tint);
    return ring;
}

}  // namespace

// The marker

Ref<AimNode> AimNode::createWithPosition(int position) {
    // Without a table the layer's `init` skips this marker, and `markerAt` later gives null for
    // it, which the callers here check.
    if (!seams::PokerTable::current()) return nullptr;
    return create(position);
}

bool AimNode::init(int position) {
    setCascadeOpacity(true);
    setContentSize({});
    position_ = position;
    point_ = PlayersLayer::getPlayerPosByNum(position);
    marker_ = MenuButton::create({.normal = tintedMarker(kMarkerTint), .pressed = tintedMarker(kPressedTint)},
                                 [this] { aimMenuClick(); });
    if (position == kTableTop) {
        point_ = point_ + kDealerRingRise;
        const Size ring = marker_->getContentSize();
        // Scales the two axes separately to reach 50 by 40: a picture of 100 by 100 gets 0.5 and
        // 0.4. An empty picture is left unscaled, since its size is the divisor.
        if (!ring.isEmpty()) marker_->setScale(kDealerRing.width / ring.width, kDealerRing.height / ring.height);
    }
    // The menu's priority of -132 comes before the layer's -131, so a ring is offered the touch
    // before the layer closes the chooser.
    Ref<Menu> menu = Menu::create(kMenuPriority);
    menu->addChild(marker_, point_);
    addChild(menu, Point{}, kMarkerZ);
    finger_ = Sprite::create("pic_finger.png");
    // Anchored at its top left corner, the finger lies below and to the right of the target and
    // nudges up and left towards it.
    finger_->setAnchorPoint({0, 1});
    addChild(finger_, point_, kFingerZ);
    return true;
}

void AimNode::enableNodeAnimation(bool enabled) {
    // Goes back to the resting state before anything else. A second call would otherwise stack
    // another pair of endless actions, and since the nudge is a relative move, a finger stopped
    // halfway would keep its offset.
    finger_->stopAllActions();
    marker_->stopAllActions();
    finger_->setPosition(point_);
    marker_->setOpacity(kOpaque);
    setVisible(enabled);
    if (!enabled) return;
    finger_->runAction(act::forever(
        act::sequence({act::moveBy(kPulseSeconds, kFingerNudge), act::moveBy(kPulseSeconds, Point{} - kFingerNudge)})));
    marker_->runAction(
        act::forever(act::sequence({act::fadeTo(kPulseSeconds, kDimmed), act::fadeTo(kPulseSeconds, kOpaque)})));
}

std::string AimNode::targetText() const {
    if (position_ == kTableTop) return "-1";
    const seams::PokerTable* table = seams::PokerTable::current();
    const TableLinks* links = TableLinks::current();
    const int ownSeat = table ? table->getMyPos() : 0;
    // Counts on from the player's own seat and wraps round: own seat 7 and position 4 give 20 % 9
    // = 2. Without `TableLinks` that number is sent as it is.
    const int seat = (ownSeat + position_ + kSeats) % kSeats;
    return CodeUtility::getCurrencyString(links ? links->sngTransformBack(seat) : seat);
}

void AimNode::aimMenuClick() const {
    post(SendMotion, Text::create(targetText()));
}

// The chooser

AimLayer* AimLayer::aimLayer() {
    return liveInstance<AimLayer>();
}

bool AimLayer::init() {
    setCascadeOpacity(true);
    liveInstance<AimLayer>() = this;
    for (int position = AimNode::kTableTop; position < kSeats; ++position) {
        Ref<AimNode> marker = AimNode::createWithPosition(position);
        if (!marker) continue;
        // Only the top centre starts out shown; the seats wait for `showAimLayer`.
        marker->enableNodeAnimation(position == AimNode::kTableTop);
        marker->setTag(position + kMarkerTag);
        addChild(marker);
    }
    observe(OpenAimLayer, [this](Text* serial) {
        if (serial) notifyOpenAimLayer(serial->value);
    });
    observe(SendMotion, [this](Text* target) {
        if (target) notifySendMotion(target->value);
    });
    enableTouches(kTouchPriority, false);
    return true;
}

AimLayer::~AimLayer() {
    // Cleared only if it still points here, so that an old layer destroyed late does not wipe out
    // its successor's entry.
    if (liveInstance<AimLayer>() == this) liveInstance<AimLayer>() = nullptr;
}

AimNode* AimLayer::markerAt(int position) const {
    // The top centre, position -1, has tag 56677, and chair 8 has 56686.
    return getChildByTag<AimNode>(position + kMarkerTag);
}

void AimLayer::notifyOpenAimLayer(std::string_view serial) {
    serial_ = serial;
    showAimLayer(true);
}

void AimLayer::notifySendMotion(std::string_view target) {
    // With no serial chosen nothing is sent, but the chooser still closes. Serial 12 at the top
    // centre gives `act_moods 12 -1`.
    if (!serial_.empty()) DataProcess::sendString(fmt::format("act_moods {} {}", serial_, target));
    showAimLayer(false);
}

void AimLayer::showAimLayer(bool shown) {
    const seams::PokerTable* table = seams::PokerTable::current();
    if (!table) return;
    if (!shown) {
        // Starts at 0, so the top centre's marker keeps running and is hidden only along with the
        // layer. That way it is ready at the next opening.
        for (int position = 0; position < kSeats; ++position) {
            if (AimNode* marker = markerAt(position)) marker->enableNodeAnimation(false);
        }
        setVisible(false);
        return;
    }
    const int ownSeat = table->getMyPos();
    for (int seat = 0; seat < kSeats; ++seat) {
        const PlayerData* record = GameGlobal::dataModal->gameData->getPlayerDataByPos(seat);
        if (!record || record->getAccount().empty()) continue;
        // Adding `kSeats` keeps the remainder from going negative: own seat 7 and seat 2 give -5 +
        // 9 = 4. The player's own seat gives 0 before the transform.
        const int chair = table->sngTransform((seat - ownSeat + kSeats) % kSeats);
        if (chair == 0) continue;
        if (AimNode* marker = markerAt(chair)) marker->enableNodeAnimation(true);
    }
    setVisible(true);
}

bool AimLayer::onTouchBegan(const Touch&) {
    // A node's own flag says nothing about its ancestors, so the walk goes up to the root. A
    // chooser hidden with one of its parents must not react.
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    showAimLayer(false);
    // The touch is not claimed, even when it has just closed the chooser.
    return false;
}

}  // namespace morvo
