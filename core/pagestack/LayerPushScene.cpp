#include "core/pagestack/LayerPushScene.h"

namespace morvo {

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
        layer.setBackKeyEnabled(false);
    }
    for (Layer* listed : backKeyLayers_) listed->setBackKeyEnabled(listed == backKeyLayers_.back());
    setBackKeyEnabled(backKeyLayers_.empty());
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
    giveUp();
    scene_ = LayerPushScene::running();
    if (scene_) scene_->addBackKeyEnableLayer(layer_, true);
}

void BackKeyClaim::giveUp() {
    if (LayerPushScene* scene = std::exchange(scene_, nullptr)) scene->addBackKeyEnableLayer(layer_, false);
}

}  // namespace morvo
