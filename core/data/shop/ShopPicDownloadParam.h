#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/data/TargetNotifier.h"

namespace morvo {

/// Posted with the picture's name once an item picture has been written into the shop's picture folder.
inline constexpr Notification<Text> ShopPicDownloadDone{"NotifyShopPicDownloadDone"};

/// One pending download of an item picture, kept by the shared downloader until the host answers.
class ShopPicDownloadParam : public Object, public TargetNotifier {
public:
    static Ref<ShopPicDownloadParam> create(std::string_view picName) { return make<ShopPicDownloadParam>(picName); }

    explicit ShopPicDownloadParam(std::string_view picName) : picName_(picName) {}

    const std::string& getPicName() const { return picName_; }

    /// Asks the host to fetch the picture of the chosen picture set into the shop's folder.
    void goGetShopPic();

    /// A failed download is dropped without a word: the picture stays missing until a page asks again.
    void notifyFileWriteDone(bool succeeded) override;

private:
    std::string picName_;
};

}  // namespace morvo
