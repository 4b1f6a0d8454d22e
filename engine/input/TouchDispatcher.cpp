#include "engine/input/TouchDispatcher.h"

#include "engine/base/Service.h"

namespace engine {
namespace {

std::vector<Ref<Layer>> keepAlive(const std::vector<Layer*>& layers) {
    return {layers.begin(), layers.end()};
}

}  // namespace

void TouchDispatcher::add(Layer& layer) {
    layers_.insert(std::ranges::lower_bound(layers_, layer.getTouchPriority(), {}, &Layer::getTouchPriority), &layer);
}

void TouchDispatcher::remove(Layer& layer) {
    std::erase(layers_, &layer);
    for (auto& [id, finger] : fingers_) std::erase(finger.takers, &layer);
}

void TouchDispatcher::reorder(Layer& layer) {
    std::erase(layers_, &layer);
    add(layer);
}

void TouchDispatcher::dispatch(TouchPhase phase, int id, Point location) {
    if (phase != TouchPhase::Began) return follow(phase, id, location);

    // A host that lost the end of a touch must not leave its takers waiting.
    follow(TouchPhase::Cancelled, id, location);
    begin(id, location);
}

void TouchDispatcher::cancelAll() {
    while (!fingers_.empty()) {
        const Touch touch = fingers_.begin()->second.touch;
        follow(TouchPhase::Cancelled, touch.id, touch.location);
    }
}

void TouchDispatcher::begin(int id, Point location) {
    const Touch touch{id, location, location, location};
    fingers_[id] = {touch, {}};
    for (const Ref<Layer>& layer : keepAlive(layers_)) {
        if (!isRegistered(layer) || !layer->onTouchBegan(touch)) continue;
        if (isRegistered(layer)) fingers_[id].takers.push_back(layer);
        if (layer->swallowsTouches()) break;
    }
}

void TouchDispatcher::follow(TouchPhase phase, int id, Point location) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;
    Finger& finger = found->second;
    finger.touch.previousLocation = std::exchange(finger.touch.location, location);

    for (const Ref<Layer>& layer : keepAlive(finger.takers)) {
        if (std::ranges::count(finger.takers, layer.get()) == 0) continue;
        if (phase == TouchPhase::Moved) layer->onTouchMoved(finger.touch);
        if (phase == TouchPhase::Ended) layer->onTouchEnded(finger.touch);
        if (phase == TouchPhase::Cancelled) layer->onTouchCancelled(finger.touch);
    }
    if (phase != TouchPhase::Moved) fingers_.erase(id);
}

bool TouchDispatcher::isRegistered(const Layer* layer) const {
    return std::ranges::find(layers_, layer) != layers_.end();
}

TouchDispatcher& touchDispatcher() {
    return service<TouchDispatcher>();
}

}  // namespace engine
