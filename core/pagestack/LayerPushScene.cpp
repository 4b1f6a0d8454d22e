/*
 * Decides who hears the back key and lets a scene hold its whole input. Dialogs enter and leave a
 * list through their claim, a hold flips one flag, and both paths end in `passBackKey`, which
 * works out the listeners afresh. The free functions do nothing when the running scene is of
 * another kind.
 */
#include "core/pagestack/LayerPushScene.h"

#include <climits>

#include "engine/input/TouchDispatcher.h"

namespace morvo {
namespace {

/// While the input is held the scene is asked before every layer of the game (only the host's own alerts come first).
constexpr int kHoldingPriority = INT_MIN + 1;

}  // namespace

LayerPushScene* LayerPushScene::running() {
    return dynamic_cast<LayerPushScene*>(director().getRunningScene());
}

void LayerPushScene::addBackKeyEnableLayer(Layer& layer, bool add) {
    if (add) {
        backKeyLayers_.push_back(&layer);
    } else {
        const auto listed = std::ranges::find(backKeyLayers_, &layer);
        if (listed == backKeyLayers_.end()) return;
        backKeyLayers_.erase(listed);
        // Now off the list, the layer is out of `passBackKey`'s reach and must be switched off
        // here.
        layer.setBackKeyEnabled(false);
    }
    passBackKey();
}

void LayerPushScene::holdInput(bool held) {
    if (std::exchange(inputHeld_, held) == held) return;
    if (held) touchDispatcher().cancelAll();
    held ? enableTouches(kHoldingPriority) : setTouchEnabled(false);
    passBackKey();
}

void LayerPushScene::passBackKey() {
    // With A and B listed in that order only B is enabled, and A again once B leaves.
    for (Layer* listed : backKeyLayers_) listed->setBackKeyEnabled(!inputHeld_ && listed == backKeyLayers_.back());
    setBackKeyEnabled(!inputHeld_ && backKeyLayers_.empty());
}

void pushPage(PushLayer code) {
    if (LayerPushScene* scene = LayerPushScene::running()) scene->pushToLayerByFlag(code, false, true);
}

void pushPage(Ref<Layer> page) {
    if (LayerPushScene* scene = LayerPushScene::running()) scene->pushToLayerByLayer(std::move(page), false, true);
}

void popPage() {
    pushPage(PushLayer::Pop);
}

void BackKeyClaim::claim() {
    // Leaving first keeps the layer from being listed twice.
    giveUp();
    scene_ = LayerPushScene::running();
    if (scene_) scene_->addBackKeyEnableLayer(layer_, true);
}

void BackKeyClaim::giveUp() {
    if (LayerPushScene* scene = std::exchange(scene_, nullptr)) scene->addBackKeyEnableLayer(layer_, false);
}

}  // namespace morvo
