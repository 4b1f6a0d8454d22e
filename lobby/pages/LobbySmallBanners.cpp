/*
 * Rotates banner pictures held in memory through two sprite slots. A repeating timer polls until
 * the app is out of its pause, then the list is copied, the first banner is tried and, with two or
 * more, a second timer steps through them. Each step loads a texture, cross-fades it in and turns
 * the tap area on; a tap opens the link of the last banner that was shown.
 */
#include "lobby/pages/LobbySmallBanners.h"

#include "core/bridge/NativeInterface.h"
#include "core/data/DataModal.h"
#include "core/data/lobby/LobbyInfo.h"
#include "core/toolbox/MemoryImageFile.h"

namespace morvo {
namespace {

constexpr Opacity kPressedOpacity = 100;
constexpr std::string_view kRefreshTimer = "bannerRefresh";
constexpr std::string_view kChangeTimer = "bannerChange";

}  // namespace

bool LobbySmallBanners::init(Point at, int menuPriority) {
    at_ = at;
    setCascadeOpacity(true);
    Ref<Menu> menu = Menu::create(menuPriority);
    menu->setPosition({});
    // The normal face is fully transparent and the pressed one a dark veil; the menu's z of 1
    // keeps it over the pictures at 0.
    tapArea_ = MenuButton::create({.normal = ColorLayer::create(kBlack, 0, kBannerSize),
                                   .pressed = ColorLayer::create(kBlack, kPressedOpacity, kBannerSize)},
                                  [this] { tapBanner(); });
    tapArea_->setEnabled(false);
    menu->addChild(tapArea_, at);
    addChild(menu, Point{}, 1);
    return true;
}

void LobbySmallBanners::startRefresh() {
    schedule(kRefreshTimer, kRefreshSeconds, [this] { refresh(); });
    refresh();
}

void LobbySmallBanners::refresh() {
    // In the background the pictures cannot become textures; the next second tries again.
    if (director().isPaused()) return;
    // Polling ends once the list can be read; a change timer left from an earlier start goes too,
    // before the list it steps through is rebuilt.
    unschedule(kRefreshTimer);
    unschedule(kChangeTimer);
    banners_.clear();
    for (const Ref<LobbyBannerParam>& banner : GameGlobal::dataModal->lobbyInfo->getBannerArray()) {
        if (banner) banners_.push_back(banner);
    }
    changeBanner();
    if (banners_.size() >= 2) schedule(kChangeTimer, kChangeSeconds, [this] { changeBanner(); });
}

void LobbySmallBanners::changeBanner() {
    if (banners_.empty()) {
        tapArea_->setEnabled(false);
        return;
    }
    if (index_ >= banners_.size()) index_ = 0;
    const int index = index_;
    // A banner whose picture fails is passed over: index_ still moves on, shown_ keeps its last
    // banner and taps stay off until a picture succeeds.
    const bool shown = showPicture(*banners_[index_], index);
    tapArea_->setEnabled(shown);
    if (shown) shown_ = banners_[index_];
    ++index_;
    // The exchange runs only after a success, and it marks the first show even when no handler is
    // set.
    if (shown && !std::exchange(shownOnce_, true) && onFirstShow_) onFirstShow_();
}

bool LobbySmallBanners::showPicture(LobbyBannerParam& banner, int index) {
    const MemoryImageFile* image = banner.getImage();
    if (!image || image->getFileLength() == 0) return false;
    Ref<Texture> texture = textures().load(fmt::format("Banner_{:02}", index), image->getData());
    if (!texture) return false;
    // Both sides must be under the limit for a refusal: 200 by 5 pixels passes, 8 by 8 does not.
    if (texture->getPixelWidth() < kSmallestPixels && texture->getPixelHeight() < kSmallestPixels) return false;

    // The parity of the index picks the slot: index 3 goes into slot 1, whose older sprite is
    // removed, while slot 0 fades out.
    Ref<Sprite>& incoming = slots_[index % 2];
    Ref<Sprite>& outgoing = slots_[(index + 1) % 2];
    if (incoming) incoming->removeFromParent();
    incoming = Sprite::createFromTexture(texture);
    incoming->scaleToSize(kBannerSize);
    incoming->setOpacity(0);
    addChild(incoming, at_, 0);
    incoming->runAction(act::fadeIn(kFadeSeconds));
    if (outgoing) outgoing->runAction(act::fadeOut(kFadeSeconds));
    return true;
}

bool LobbySmallBanners::isTapEnabled() const {
    return tapArea_->isEnabled();
}

void LobbySmallBanners::tapBanner() {
    // The banner on screen, not the one at the index: a skipped picture would otherwise send the player elsewhere.
    if (!shown_ || shown_->link.empty()) return;
    NativeInterface::openWebBrowserWithURL(shown_->link);
    analytics::logEvent("lobbyad");
}

}  // namespace morvo
