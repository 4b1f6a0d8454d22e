/*
 * Keeps one pending record for each picture name: `goGetShopPic` adds a record and starts it, and
 * `removeParam` takes it out again once its download has ended. The constructor and destructor
 * maintain the shared pointer through which a record finds its way back here.
 */
#include "core/data/shop/ShopPicDownloadManage.h"

#include <algorithm>

#include "core/toolbox/text/SafeName.h"

namespace morvo {

ShopPicDownloadManage::ShopPicDownloadManage() {
    sSharedObj = this;
}

ShopPicDownloadManage::~ShopPicDownloadManage() {
    // An instance that is no longer the registered one leaves the pointer alone, so a newer one
    // stays reachable.
    if (sSharedObj == this) sSharedObj = nullptr;
}

void ShopPicDownloadManage::goGetShopPic(std::string_view picName) {
    if (!isSafePathName(picName)) {
        logWarning("An item picture named \"{}\" is not downloaded", picName);
        return;
    }
    const bool pending = std::ranges::any_of(
        params_, [picName](const Ref<ShopPicDownloadParam>& param) { return param->getPicName() == picName; });
    if (pending) return;
    // The list keeps the record alive until the host answers.
    const Ref<ShopPicDownloadParam> param = ShopPicDownloadParam::create(picName);
    params_.push_back(param);
    // Started after the push, so that a record answered at once is already in the list for
    // `removeParam` to find.
    param->goGetShopPic();
}

void ShopPicDownloadManage::removeParam(ShopPicDownloadParam* param) {
    if (!param) return;
    std::erase_if(params_, [param](const Ref<ShopPicDownloadParam>& pending) { return pending == param; });
}

}  // namespace morvo
