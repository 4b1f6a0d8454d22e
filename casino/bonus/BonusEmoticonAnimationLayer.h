#pragma once

#include <optional>

#include "core/Prelude.h"
#include "table/emotes/EmoticonAnimationPlayer.h"

namespace morvo {

/// The emoticons that the server echoes to the bonus table (basic 177, special 178, VIP 179, store 180), played as at
/// the poker table but tagged with the seat's index and placed where its `BonusPlayer` shows faces; nothing plays
/// over a seat that nobody holds.
class BonusEmoticonAnimationLayer : public Creatable<BonusEmoticonAnimationLayer, EmoticonAnimationPlayer> {
protected:
    std::optional<Point> emoticonPlace(int seat) const override;
};

}  // namespace morvo
