#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/Prelude.h"
#include "core/data/lobby/LobbyBannerParam.h"

namespace morvo {

/// The small banners in the lobby's top-right corner: they cross-fade every few seconds, and a tap opens the link of
/// the banner on screen in the phone's browser.
class LobbySmallBanners : public Creatable<LobbySmallBanners, Node> {
public:
    /// Banners stand centred at `at`, in the coordinates of the page the node is added to at its origin.
    bool init(Point at, int menuPriority);

    /// A banner picture has arrived: try every second, while the app is in the background too, until the list is read.
    void startRefresh();

    /// Called once, when the first banner appears.
    void setOnFirstShow(std::function<void()> handler) { onFirstShow_ = std::move(handler); }

    /// The banner on screen, or null.
    LobbyBannerParam* getShownBanner() const { return shown_; }
    bool isTapEnabled() const;
    void tapBanner();

    static constexpr Size kBannerSize{102, 46};
    static constexpr float kChangeSeconds = 6;

private:
    void refresh();
    void changeBanner();
    bool showPicture(LobbyBannerParam& banner, int index);

    static constexpr float kRefreshSeconds = 1;
    static constexpr float kFadeSeconds = 0.5f;
    /// A picture smaller than this both ways is taken for a broken one.
    static constexpr int kSmallestPixels = 10;

    Point at_;
    std::vector<Ref<LobbyBannerParam>> banners_;
    std::uint8_t index_ = 0;
    std::array<Ref<Sprite>, 2> slots_;
    Ref<MenuButton> tapArea_;
    Ref<LobbyBannerParam> shown_;
    std::function<void()> onFirstShow_;
    bool shownOnce_ = false;
};

}  // namespace morvo
