#pragma once

#include "core/Prelude.h"
#include "core/pagestack/LayerPushProtocol.h"

namespace morvo {

/// The lobby's home page, the first page of its stack, which is never popped. The scene adds the message box and the
/// result dialogs to it, so they stand over the home page and slide away with it.
class LobbyLayer : public Creatable<LobbyLayer, Layer>, public LayerPushProtocol {
public:
    /// The scene finds the home page among a container's children by it.
    static constexpr int kTag = 8898;

    bool init();
};

}  // namespace morvo
