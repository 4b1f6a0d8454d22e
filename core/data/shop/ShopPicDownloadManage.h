#pragma once

#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/data/shop/ShopPicDownloadParam.h"

namespace morvo {

/// The one downloader of item pictures for the shop, the profile cards and the tables: at most one download runs
/// for each picture name. Whoever asks has looked for the file first and listens for `ShopPicDownloadDone`.
class ShopPicDownloadManage {
public:
    /// The one that the shop data made; null while there is none.
    static ShopPicDownloadManage* getInstance() { return sSharedObj; }

    ShopPicDownloadManage();
    ShopPicDownloadManage(const ShopPicDownloadManage&) = delete;
    ShopPicDownloadManage& operator=(const ShopPicDownloadManage&) = delete;
    ~ShopPicDownloadManage();

    /// Starts the download unless one of that name is pending. A name that could leave the picture folder downloads
    /// nothing.
    void goGetShopPic(std::string_view picName);

    /// The download has ended; a later request for the name downloads again.
    void removeParam(ShopPicDownloadParam* param);

    const std::vector<Ref<ShopPicDownloadParam>>& getParams() const { return params_; }

private:
    static inline ShopPicDownloadManage* sSharedObj = nullptr;

    std::vector<Ref<ShopPicDownloadParam>> params_;
};

}  // namespace morvo
