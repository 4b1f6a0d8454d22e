#include "table/sitting/BuyInLayer.h"

namespace morvo {

bool BuyInLayer::init() {
    if (!initDialog(CloseOn::TapOutside)) return false;
    setTag(kTag);
    return true;
}

void BuyInLayer::menuItemGoBuyIn() {
    // Nothing goes out once the dialog closes, nor before it knows its seat.
    if (isClosing() || sitPos_ < 0) return;
    Ref<BuyInParam> choice = BuyInParam::create();
    choice->amount = getAmount();
    choice->autoBuyIn = getAutoBringIn();
    choice->sitPos = sitPos_;
    post(BuyInDone, choice);
    close();
}

void BuyInLayer::closeDialog() {
    if (isClosing()) return;
    post(BuyInDone);
    close();
}

}  // namespace morvo
