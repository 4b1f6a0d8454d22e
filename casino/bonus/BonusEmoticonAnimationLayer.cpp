/*
 * Finds where a seat's emoticon plays by asking the live table for that seat's player; without a
 * table or a player there is no place.
 */
#include "casino/bonus/BonusEmoticonAnimationLayer.h"

#include "casino/bonus/BonusLayer.h"
#include "casino/bonus/BonusPlayer.h"

namespace morvo {

std::optional<Point> BonusEmoticonAnimationLayer::emoticonPlace(int seat) const {
    const BonusLayer* table = BonusLayer::bonusLayer();
    const BonusPlayer* player = table ? table->getPlayerAtIndex(seat) : nullptr;
    if (!player) return std::nullopt;
    return player->getPlayerEmoPosition();
}

}  // namespace morvo
