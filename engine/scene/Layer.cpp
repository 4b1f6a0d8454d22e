/*
 * Brings a layer's entries with the touch dispatcher and the keyboard in line with two things:
 * what is switched on, and whether the layer is on stage. The enabled flags hold the wish and
 * survive leaving the stage, while the registered flags tell what is in force.
 */
#include "engine/scene/Layer.h"

#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(director().getWinSize());
}

Layer::~Layer() {
    registerTouches(false);
    registerBackKey(false);
}

void Layer::enableTouches(int priority, bool swallows) {
    setSwallowsTouches(swallows);
    setTouchPriority(priority);
    setTouchEnabled(true);
}

void Layer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    registerTouches(enabled && hasEntered());
}

void Layer::setTouchPriority(int priority) {
    if (std::exchange(touchPriority_, priority) != priority && touchRegistered_) touchDispatcher().reorder(*this);
}

void Layer::setBackKeyEnabled(bool enabled) {
    backKeyEnabled_ = enabled;
    registerBackKey(enabled && hasEntered());
}

void Layer::onEnter() {
    // Registering before the children enter means that a child layer of equal priority registers
    // later and so is asked first.
    registerTouches(touchEnabled_);
    registerBackKey(backKeyEnabled_);
    Node::onEnter();
}

void Layer::onExit() {
    registerTouches(false);
    registerBackKey(false);
    Node::onExit();
}

void Layer::registerTouches(bool wanted) {
    // Asking again for the present state does nothing, so the destructor can follow `onExit`
    // without removing twice.
    if (std::exchange(touchRegistered_, wanted) == wanted) return;
    wanted ? touchDispatcher().add(*this) : touchDispatcher().remove(*this);
}

void Layer::registerBackKey(bool wanted) {
    if (std::exchange(backKeyRegistered_, wanted) == wanted) return;
    wanted ? keyboard().addBackKeyLayer(*this) : keyboard().removeBackKeyLayer(*this);
}

}  // namespace engine
