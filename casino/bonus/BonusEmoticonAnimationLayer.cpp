#include "casino/bonus/BonusEmoticonAnimationLayer.h"

#include <optional>

#include "casino/bonus/BonusLayer.h"
#include "casino/bonus/BonusPlayer.h"
#include "lobby/LobbyDialogLayer.h"
#include "table/emotes/EmoticonAnimationPlayer.h"
#include "table/emotes/EmoticonManage.h"

namespace morvo {
namespace {

/// The tags that a room change clears: every seat a table may have.
constexpr int kTaggedSeats = 9;

std::optional<Point> emoticonPlace(int seat) {
    const BonusLayer* table = BonusLayer::bonusLayer();
    const BonusPlayer* player = table ? table->getPlayerAtIndex(seat) : nullptr;
    if (!player) return std::nullopt;
    return player->getPlayerEmoPosition();
}

}  // namespace

bool BonusEmoticonAnimationLayer::init() {
    setCascadeOpacity(true);
    EmoticonManage::shared();
    observe(GameChangeRoom, [this] { notifyChangeRoom(); });
    return true;
}

BonusEmoticonAnimationLayer::~BonusEmoticonAnimationLayer() {
    if (EmoticonManage::sSharedObj) EmoticonManage::sSharedObj->removeAll();
}

void BonusEmoticonAnimationLayer::playFace(std::string_view name, int seat, SocketKey key) {
    // The seat comes from the wire: a number that names no seat must not reach the layer's other tags.
    if (seat < 0 || seat >= kTaggedSeats) return;
    EmoticonAnimationPlayer::playOver(*this, seat, emoticonPlace(seat), name, key);
}

void BonusEmoticonAnimationLayer::notifyChangeRoom() {
    for (int seat = 0; seat < kTaggedSeats; ++seat) removeChildByTag(seat);
}

}  // namespace morvo
