/*
 * Runs the open and close cycle of a picker and routes its touches. buildFrame comes first, then
 * the content, then finishFrame; after that show and closeDialog scale the container, with the
 * menu's enabled flag as the open state. The menu takes no touches of its own: the dialog offers
 * it each new one and, once it accepts, forwards the rest until the touch ends or is cancelled.
 */
#include "table/emotes/PickerDialog.h"

#include <utility>

#include "core/toolbox/Screen.h"
#include "table/controls/ControlNotifications.h"

namespace morvo {
namespace {

constexpr Size kPanel{365, 275};
constexpr float kGrowSeconds = 0.25f, kShrinkSeconds = 0.25f;

}  // namespace

void PickerDialog::buildFrame() {
    setCascadeOpacity(true);
    container_ = Node::create();
    container_->setCascadeOpacity(true);
    addChild(container_, kGrowPoint);
    panel_ = NineSlice::create("face_bg_1.png", kPanel);
    container_->addChild(panel_, screenCenter(), -1);
    menu_ = Menu::create(kTouchPriority);
    menu_->setTouchEnabled(false);
    container_->addChild(menu_, 1);
}

void PickerDialog::finishFrame(const Notification<>& closeOn) {
    // Content is laid out in screen coordinates, but the container sits at the grow point, so a
    // child at (35, 30) must move to (0, 0). A child added after this is not shifted.
    for (const Ref<Node>& child : container_->getChildren()) child->setPosition(child->getPosition() - kGrowPoint);
    setVisible(false);
    menu_->setEnabled(false);
    enableTouches(kTouchPriority, true);
    observe(closeOn, [this] { closeDialog(); });
}

bool PickerDialog::isOpen() const {
    return menu_->isEnabled();
}

void PickerDialog::show() {
    setVisible(true);
    menu_->setEnabled(true);
    container_->stopAllActions();
    container_->setScale(0);
    container_->runAction(act::easeBackOut(act::scaleTo(kGrowSeconds, 1)));
}

void PickerDialog::closeDialog() {
    // The flag is cleared before the shrinking starts, so a second close during it stops here and
    // posts nothing twice.
    if (!menu_->isEnabled()) return;
    menu_->setEnabled(false);
    container_->stopAllActions();
    stopAllActions();
    container_->runAction(act::easeBackIn(act::scaleTo(kShrinkSeconds, 0)));
    runAction(act::sequence({act::delay(kShrinkSeconds), act::hide(), act::call([this] { closeDone(); })}));
}

void PickerDialog::closeDone() {
    post(FaceCloseDone);
}

// Touches

bool PickerDialog::onTouchBegan(const Touch& touch) {
    if (!isVisibleInTree()) return false;
    if (trackingMenu_) return true;
    if (menu_->isEnabled() && menu_->onTouchBegan(touch)) {
        trackingMenu_ = true;
        return true;
    }
    // The panel's box is in the container's coordinates, hence the conversion. Claiming the touch
    // keeps a tap between buttons from closing the dialog.
    if (panel_->getBoundingBox().contains(container_->convertToNodeSpace(touch.location))) return true;
    closeDialog();
    return false;
}

void PickerDialog::onTouchMoved(const Touch& touch) {
    if (trackingMenu_) menu_->onTouchMoved(touch);
}

void PickerDialog::onTouchEnded(const Touch& touch) {
    if (!std::exchange(trackingMenu_, false)) return;
    menu_->onTouchEnded(touch);
}

void PickerDialog::onTouchCancelled(const Touch& touch) {
    if (!std::exchange(trackingMenu_, false)) return;
    menu_->onTouchCancelled(touch);
}

}  // namespace morvo
