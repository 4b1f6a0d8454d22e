#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "core/data/SocketKey.h"

namespace morvo {

/// The emoticons that the server echoes to the bonus table, one at a time over each seat; a new one replaces the old.
/// Its children are the poker table's `EmoticonNode`s, tagged with their seat's index.
class BonusEmoticonAnimationLayer : public Creatable<BonusEmoticonAnimationLayer, Layer> {
public:
    bool init();
    ~BonusEmoticonAnimationLayer() override;

    /// Plays the emoticon `name` of kind `key` (basic 177, special 178, VIP 179, store 180) over the seat at that
    /// index; nothing over a seat that nobody holds.
    void playFace(std::string_view name, int seat, SocketKey key);
    /// Removes the emoticons of every seat.
    void notifyChangeRoom();
};

}  // namespace morvo
