/*
 * Runs a modal dialog from its opening animation to its removal. init builds the dimmer, the panel
 * and the menu, then claims touches and the back key and starts the opening. Touches are offered
 * to the registered controls in order, and the one that accepts gets the rest of that touch. Both
 * ways of closing pass through startClosing, which lets only the first through.
 */
#include "core/widgets/ModalDialog.h"

#include "core/toolbox/Screen.h"

namespace morvo {
namespace {

constexpr int kDimmerZ = INT_MIN;

}  // namespace

bool ModalDialog::init(Size panel, CloseOn closeOn, int priority, Opacity dim) {
    closeOn_ = closeOn;
    dim_ = dim;
    setCascadeOpacity(true);
    // Like a page, the dialog stands at the visible origin; its dim layer covers the whole design size.
    setPosition(visibleOrigin());
    dimmer_ = ColorLayer::create(kBlack, 0, winSize());
    // The dialog itself stands at the visible origin, so the dimmer is moved back by as much to
    // start at the corner of the design area.
    addChild(dimmer_, Point{} - visibleOrigin(), kDimmerZ);

    panel_ = Node::create();
    panel_->setContentSize(panel);
    panel_->setAnchorPoint(anchor::Center);
    panel_->setCascadeOpacity(true);
    panel_->setCascadeColor(true);
    addChild(panel_, screenCenter());

    menu_ = Menu::create();
    // With the menu at the panel's origin, the points given to addButton are points of the panel.
    menu_->setPosition({});
    panel_->addChild(menu_);
    // Registered before any other control, so the menu is offered each touch first.
    forwardTouchesTo(*menu_);

    enableTouches(priority, true);
    backKey_.claim();
    open();
    return true;
}

MenuItem* ModalDialog::addButton(const Ref<MenuItem>& button, Point at) {
    return menu_->addChild(button, at);
}

void ModalDialog::forwardTouchesTo(Layer& control) {
    controls_.emplace_back(&control);
}

void ModalDialog::open() {
    panel_->setScale(0);
    panel_->runAction(act::easeBackOut(act::scaleTo(kOpenSeconds, 1)));
    dimmer_->runAction(act::fadeTo(kOpenSeconds, dim_));
}

void ModalDialog::showAtOnce() {
    // The opening actions must stop first, or they would go on changing the scale and the opacity
    // set below.
    panel_->stopAllActions();
    dimmer_->stopAllActions();
    panel_->setScale(1);
    dimmer_->setOpacity(dim_);
}

void ModalDialog::close() {
    if (!startClosing()) return;
    panel_->stopAllActions();
    dimmer_->stopAllActions();
    panel_->runAction(act::easeBackIn(act::scaleTo(kCloseSeconds, 0)));
    dimmer_->runAction(act::fadeTo(kCloseSeconds, 0));
    // The delay is as long as the two animations, so the dialog is removed only when they have
    // run.
    runAction(act::sequence({act::delay(kCloseSeconds), act::removeSelf()}));
}

void ModalDialog::removeAtOnce() {
    if (!startClosing()) return;
    removeFromParent();
}

// closing_ is never reset, so a dialog that has begun to close cannot be reopened.
bool ModalDialog::startClosing() {
    if (closing_) return false;
    closing_ = true;
    menu_->setEnabled(false);
    backKey_.giveUp();
    return true;
}

bool ModalDialog::onTouchBegan(const Touch& touch) {
    if (!isVisibleInTree()) return false;
    // Every touch is claimed, so nothing under the dialog hears it; one at a time goes on to a control.
    if (trackedTouch_) return true;
    trackedTouch_ = touch.id;
    tracker_ = nullptr;
    startedOutside_ = !panel_->containsWorldPoint(touch.location);
    // Walks a copy, because a control's handler may register another control and so reallocate the
    // list. Controls that no longer exist are skipped.
    for (const Weak<Layer>& control : std::vector(controls_)) {
        if (control && control->onTouchBegan(touch)) {
            tracker_ = control.get();
            break;
        }
    }
    return true;
}

void ModalDialog::onTouchMoved(const Touch& touch) {
    if (trackedTouch_ != touch.id) return;
    if (Layer* control = tracker_) control->onTouchMoved(touch);
}

void ModalDialog::onTouchEnded(const Touch& touch) {
    // Other fingers were claimed too but are ignored here; an empty trackedTouch_ equals no id.
    if (trackedTouch_ != touch.id) return;
    trackedTouch_.reset();
    if (Layer* control = tracker_.get()) {
        // Cleared before the call, and no member is used after it, since the control's handler may
        // close and remove the dialog.
        tracker_ = nullptr;
        return control->onTouchEnded(touch);
    }
    // The touch must both start and end outside the panel: 10 points of travel still count as a
    // tap, 11 do not.
    const bool tappedOutside =
        startedOutside_ && !panel_->containsWorldPoint(touch.location) && touch.distanceFromStart() <= kTapTravel;
    if (closeOn_ == CloseOn::TapOutside && tappedOutside && !closing_) closeDialog();
}

void ModalDialog::onTouchCancelled(const Touch& touch) {
    if (trackedTouch_ != touch.id) return;
    trackedTouch_.reset();
    if (Layer* control = tracker_.get()) {
        tracker_ = nullptr;
        control->onTouchCancelled(touch);
    }
}

}  // namespace morvo
