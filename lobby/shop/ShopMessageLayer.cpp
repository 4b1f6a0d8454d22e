/*
 * Builds a toast that runs its whole life by actions: showOn retires the toast that the parent
 * has, then adds a new one, whose init queues scaling in, waiting and closeDialog. The container
 * carries the scaling, while the layer itself carries the timed removal.
 */
#include "lobby/shop/ShopMessageLayer.h"

#include "core/toolbox/Screen.h"

namespace morvo {
namespace {

constexpr Size kFrame{220, 80};
constexpr Opacity kFrameOpacity = 200;
constexpr float kTextSize = 16;
/// A long notice wraps inside the frame.
constexpr float kTextWidth = 200;
constexpr float kOpenSeconds = 0.25f, kCloseSeconds = 0.25f;

}  // namespace

bool ShopMessageLayer::init(std::string_view text, float seconds) {
    setCascadeOpacity(true);
    setTag(kTag);
    setPosition(visibleOrigin());
    container_ = Node::create();
    container_->setCascadeOpacity(true);
    container_->setContentSize(kFrame);
    container_->setAnchorPoint(anchor::Center);
    addChild(container_, screenCenter());

    const Point middle{kFrame.width / 2, kFrame.height / 2};
    Ref<NineSlice> frame = NineSlice::create("bg_slim.png", kFrame);
    frame->setOpacity(kFrameOpacity);
    container_->addChild(frame, middle);
    container_->addChild(
        Label::create(text, {.size = kTextSize, .font = CodeUtility::getDefaultFontname(true), .box = {kTextWidth, 0}}),
        middle);

    // With the default 0.8 seconds the sequence takes 0.25 + 0.8 s up to closeDialog and 0.25 s
    // after it, 1.3 s in all.
    container_->setScale(0);
    container_->runAction(act::sequence(
        {act::easeBackOut(act::scaleTo(kOpenSeconds, 1)), act::delay(seconds), act::call([this] { closeDialog(); })}));
    return true;
}

void ShopMessageLayer::forceCloseDialog() {
    // Drops the opening scale and the pending closeDialog call; a removal already queued runs on
    // the layer, not on the container, and goes on.
    container_->stopAllActions();
    closeDialog();
}

void ShopMessageLayer::closeDialog() {
    // Keeps a second removal from being queued.
    if (closing_) return;
    closing_ = true;
    container_->runAction(act::easeBackIn(act::scaleTo(kCloseSeconds, 0)));
    runAction(act::sequence({act::delay(kCloseSeconds), act::removeSelf()}));
}

void ShopMessageLayer::showOn(Node& parent, std::string_view text, float seconds, int z) {
    if (auto* shown = parent.getChildByTag<ShopMessageLayer>(kTag)) {
        // The old toast goes on closing, but is no longer the one that the scene shows.
        shown->setTag(kNoTag);
        shown->forceCloseDialog();
    }
    addAtVisibleOrigin(parent, create(text, seconds), z);
}

}  // namespace morvo
