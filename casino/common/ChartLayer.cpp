/*
 * Runs a chart's modal touch handling. takeTouches must come before the first touch, since it sets
 * the panel and menu that the handlers dereference. onTouchBegan then records whether the touch
 * began on the panel and whether the close menu took it, and the later phases act on those two
 * flags.
 */
#include "casino/common/ChartLayer.h"

#include "core/widgets/ModalDialog.h"

namespace morvo {

void ChartLayer::takeTouches(Node& panel, Node& parent, Point closeAt, int zOrder, OutsideClose outsideClose) {
    panel_ = &panel;
    outsideClose_ = outsideClose;
    // The chart hands the menu its touches itself.
    closeMenu_ = Menu::create(ModalDialog::kTouchPriority);
    closeMenu_->setTouchEnabled(false);
    closeMenu_->setContentSize({});
    closeMenu_->addChild(MenuButton::create({.normal = Sprite::create("btn_close_on.png"),
                                             .pressed = Sprite::create("btn_close_down.png")},
                                            [this] { closeDialog(); }),
                         closeAt, anchor::Center);
    parent.addChild(closeMenu_, Point{}, zOrder);
    enableTouches(ModalDialog::kTouchPriority, true);
}

void ChartLayer::closeDialog() {
    removeFromParent();
}

bool ChartLayer::onTouchBegan(const Touch& touch) {
    // A hidden ancestor makes the chart decline the touch, so a chart under a hidden node does not
    // swallow it.
    for (const Node* node = getParent(); node; node = node->getParent())
        if (!node->isVisible()) return false;
    inside_ = panel_->containsWorldPoint(touch.location);
    tracking_ = inside_ && closeMenu_->onTouchBegan(touch);
    return true;
}

void ChartLayer::onTouchMoved(const Touch& touch) {
    if (tracking_) closeMenu_->onTouchMoved(touch);
}

void ChartLayer::onTouchCancelled(const Touch& touch) {
    if (tracking_) closeMenu_->onTouchCancelled(touch);
    tracking_ = false;
}

void ChartLayer::onTouchEnded(const Touch& touch) {
    if (tracking_) {
        // Cleared first, because the menu's button may run closeDialog and detach this chart
        // during the call.
        tracking_ = false;
        closeMenu_->onTouchEnded(touch);
    } else if (!inside_ &&
               (outsideClose_ == OutsideClose::WhenBegunOutside || !panel_->containsWorldPoint(touch.location))) {
        // A touch that began on the panel never gets here, even if it ends outside.
        closeDialog();
    }
}

}  // namespace morvo
