/*
 * Fills the shared picker frame: the single, disabled tab and the bonus-table pager go in after
 * `buildFrame` and before `finishFrame`, which takes the notification for closing the picker.
 */
#include "casino/bonus/BonusEmoticonsLayer.h"

#include "core/toolbox/Screen.h"
#include "table/emotes/EmoticonsScrollLayer.h"
#include "table/emotes/PickerParts.h"

namespace morvo {
namespace {

constexpr Size kTab{65, 24};

}  // namespace

bool BonusEmoticonsLayer::init() {
    buildFrame();
    // The one tab shows as the chosen one.
    Ref<MenuButton> tab = picker::tabButton("表情", kTab, {});
    tab->setEnabled(false);
    getMenu().addChild(tab, centered(picker::kFirstTabAt), anchor::BottomLeft);
    pager_ = EmoticonsScrollLayer::create(EmoticonsScrollLayer::Venue::BonusTable);
    getContainer().addChild(pager_);
    finishFrame(CloseBonusEmoticonsLayer);
    return true;
}

}  // namespace morvo
