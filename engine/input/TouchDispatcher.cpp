/*
 * Keeps the layers sorted by touch priority, and for each finger a record of the layers that took
 * its touch. A new touch walks the sorted layers until a taker swallows it, and later phases go to
 * that finger's takers alone. Handlers may change either list during a walk, so both walks run
 * over a copy and look in the live list before they hand a layer the touch.
 */
#include "engine/input/TouchDispatcher.h"

#include "engine/base/Service.h"

namespace engine {
namespace {

// The references keep a layer that a handler lets go alive until the walk is over.
std::vector<Ref<Layer>> keepAlive(const std::vector<Layer*>& layers) {
    return {layers.begin(), layers.end()};
}

}  // namespace

void TouchDispatcher::add(Layer& layer) {
    // Lower numbers come first, and a new layer goes ahead of its equals: B at 0 added to A at -1
    // and C at 0 gives A, B, C.
    layers_.insert(std::ranges::lower_bound(layers_, layer.getTouchPriority(), {}, &Layer::getTouchPriority), &layer);
}

void TouchDispatcher::remove(Layer& layer) {
    std::erase(layers_, &layer);
    for (auto& [id, finger] : fingers_) std::erase(finger->takers, &layer);
}

void TouchDispatcher::reorder(Layer& layer) {
    // The layer comes out first, since the search in `add` needs the rest in order.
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
    // Copied first, because `follow` erases from the map that this loop walks.
    std::vector<Touch> touches;
    for (const auto& [id, finger] : fingers_) {
        if (!finger->over) touches.push_back(finger->touch);
    }
    for (const Touch& touch : touches) follow(TouchPhase::Cancelled, touch.id, touch.location);
}

void TouchDispatcher::begin(int id, Point location) {
    const Touch touch{id, location, location, location};
    const auto finger = std::make_shared<Finger>(Finger{touch, {}});
    fingers_[id] = finger;
    for (const Ref<Layer>& layer : keepAlive(layers_)) {
        if (!isRegistered(layer) || !layer->onTouchBegan(touch)) continue;
        // It took a touch that it has cancelled meanwhile; like every taker it hears the end.
        if (finger->over) return layer->onTouchCancelled(touch);
        // One that removed itself in its handler must not be listed, as `remove` has already been
        // through the takers.
        if (isRegistered(layer)) finger->takers.push_back(layer);
        if (layer->swallowsTouches()) break;
    }
}

void TouchDispatcher::follow(TouchPhase phase, int id, Point location) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end() || found->second->over) return;
    // Held here, since a handler may end the touch and so take it out of the list.
    const std::shared_ptr<Finger> finger = found->second;
    finger->touch.previousLocation = std::exchange(finger->touch.location, location);
    // Set before any handler runs, so that a nested call for this finger returns at once and no
    // taker hears the end twice.
    finger->over = phase != TouchPhase::Moved;

    for (const Ref<Layer>& layer : keepAlive(finger->takers)) {
        // A handler ended the touch during this move, and a move must not follow the end.
        if (phase == TouchPhase::Moved && finger->over) return;
        if (std::ranges::count(finger->takers, layer.get()) == 0) continue;
        if (phase == TouchPhase::Moved) layer->onTouchMoved(finger->touch);
        if (phase == TouchPhase::Ended) layer->onTouchEnded(finger->touch);
        if (phase == TouchPhase::Cancelled) layer->onTouchCancelled(finger->touch);
    }
    // The same id may be down again as a new finger, whose entry must stay.
    if (const auto still = fingers_.find(id); finger->over && still != fingers_.end() && still->second == finger) {
        fingers_.erase(still);
    }
}

bool TouchDispatcher::isRegistered(const Layer* layer) const {
    return std::ranges::find(layers_, layer) != layers_.end();
}

TouchDispatcher& touchDispatcher() {
    return service<TouchDispatcher>();
}

}  // namespace engine
