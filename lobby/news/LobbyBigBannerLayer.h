#pragma once

#include "core/data/lobby/LobbyBannerParam.h"
#include "lobby/news/PromotionDialog.h"

namespace morvo {

/// The first big banner of the lobby data, over the home page: its tap runs the banner's action and tells the server.
class LobbyBigBannerLayer : public Creatable<LobbyBigBannerLayer, PromotionDialog> {
public:
    /// Below the announcement and the notices.
    static constexpr int kZOrder = 100;

    /// Fails without a big banner, and when its picture is not on disk or does not decode.
    bool init();

    void bannerClick() { pictureClick(); }

protected:
    void runAction() override;

private:
    Ref<LobbyBannerParam> banner_;
};

}  // namespace morvo
