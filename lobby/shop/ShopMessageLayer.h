#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace morvo {

/// A short notice in a framed box at the screen's centre that scales in, stays a while and scales out by itself: the
/// answer to a purchase, and the table's brief alerts. It neither dims the screen nor takes touches.
class ShopMessageLayer : public Creatable<ShopMessageLayer, Layer> {
public:
    /// Every toast carries it, so that a scene finds the one it shows.
    static constexpr int kTag = 9527;
    /// How long the scenes show the answer to a purchase.
    static constexpr float kPurchaseSeconds = 0.8f;
    /// Where the lobby and the bonus table put it.
    static constexpr int kZOrder = 1000;

    /// The toast stays `seconds` after it has scaled in.
    bool init(std::string_view text, float seconds);

    /// Closes at once, whatever it was doing.
    void forceCloseDialog();

    /// Replaces the toast that `parent` shows, if any, by a new one.
    static void showOn(Node& parent, std::string_view text, float seconds = kPurchaseSeconds, int z = kZOrder);

private:
    void closeDialog();

    SpriteSheet sheet_{"lobby/shop.plist"};
    Ref<Node> container_;
    bool closing_ = false;
};

}  // namespace morvo
