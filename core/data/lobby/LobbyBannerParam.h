#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/data/TargetNotifier.h"
#include "core/data/lobby/BannerMode.h"
#include "core/toolbox/MemoryImageFile.h"

namespace morvo {

/// A lobby banner's picture has arrived in memory.
inline constexpr Notification<> BannerImageDone{"BannerImageDone"};
/// A big banner's picture has arrived in memory; the lobby data fetches big banners into files, so it never comes.
inline constexpr Notification<> BigBannerImageDone{"BigBannerImageDone"};
/// A big banner's download into its file has ended, well or not.
inline constexpr Notification<> BigBannerDone{"NotifyBigBannerDone"};

/// Whether the big loading overlay shows its own advert because no downloaded one is there.
inline const Setting<bool> IsShowDefaultLodingAD{"IsShowDefaultLodingAD", true};

/// One banner: a lobby banner (kept in memory), a big pop-up banner, a logout advert or the loading-screen advert
/// (each of the last three kept in a file of the writable folder, named by its serial).
class LobbyBannerParam : public Object, public TargetNotifier {
public:
    static Ref<LobbyBannerParam> create() { return make<LobbyBannerParam>(); }

    std::string pictureUrl;
    /// The address that a lobby banner opens, or the argument of a big banner's or a logout advert's action.
    std::string link;

    const std::string& getSerialString() const { return serialString_; }
    void setSerialString(std::string_view serial) { serialString_ = serial; }
    bool getIsBigBanner() const { return isBigBanner_; }
    void setIsBigBanner(bool big) { isBigBanner_ = big; }
    bool getIsLoadingBigBanner() const { return isLoadingBigBanner_; }
    void setIsLoadingBigBanner(bool loading) { isLoadingBigBanner_ = loading; }
    bool getIsBackAdBanner() const { return isBackAdBanner_; }
    void setIsBackAdBanner(bool backAd) { isBackAdBanner_ = backAd; }
    BannerMode getBannerClickType() const { return bannerClickType_; }
    void setBannerClickType(BannerMode mode) { bannerClickType_ = mode; }

    /// A lobby banner's picture once it has arrived; null before, and for the other kinds.
    MemoryImageFile* getImage() const { return image_; }

    /// Where the picture of this kind of banner is kept, or empty for a lobby banner and for a serial that is not a
    /// safe file name.
    std::string getPicturePath() const;

    /// Starts the picture's download: into memory for a lobby banner, into its file for the other kinds. Nothing
    /// without an address, nor for a file banner whose serial cannot name a file.
    void goGetImage();

    void notifyFileReadDone(std::span<const std::uint8_t> bytes) override;
    void notifyFileWriteDone(bool succeeded) override;

private:
    std::string serialString_;
    bool isBigBanner_ = false;
    bool isLoadingBigBanner_ = false;
    bool isBackAdBanner_ = false;
    BannerMode bannerClickType_ = BannerMode::None;
    Ref<MemoryImageFile> image_;
};

}  // namespace morvo
