/*
 * Fetches one picture through the host, announces a success and then leaves the shared list.
 */
#include "core/data/shop/ShopPicDownloadParam.h"

#include "core/bridge/NativeInterface.h"
#include "core/data/shop/ShopPicDownloadManage.h"
#include "core/data/shop/ShopPictureRecord.h"

namespace morvo {

void ShopPicDownloadParam::goGetShopPic() {
    NativeInterface::writeFileFromHttpURL(shopPictureAddress(picName_), shopPicturePath(picName_), this, this);
}

void ShopPicDownloadParam::notifyFileWriteDone(bool succeeded) {
    // The downloader lets go of the record below.
    const Ref<ShopPicDownloadParam> keep = this;
    if (succeeded) post(ShopPicDownloadDone, picName_);
    // Done after a failure too: a record left in the list would make `goGetShopPic` treat the name
    // as pending and ignore later requests.
    if (ShopPicDownloadManage* manager = ShopPicDownloadManage::getInstance()) manager->removeParam(this);
}

}  // namespace morvo
