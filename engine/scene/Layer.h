#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that can take touches and the back key while it is on stage. It starts as large as the design size, with its
/// origin at its position; give it an anchor point to scale or turn it about another place.
class Layer : public Node {
public:
    Layer();
    ~Layer() override;
    static Ref<Layer> create() { return make<Layer>(); }

    /// Lower priorities are asked first; among equals, the layer that registered last.
    void enableTouches(int priority, bool swallows = true);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    int getTouchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority);

    /// A touch that a swallowing layer takes is offered to nobody else.
    bool swallowsTouches() const { return swallowsTouches_; }
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }

    /// True takes the touch, whose moves and end then follow. Public, so that a dialog can forward to its controls.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    /// Every layer that has the back key switched on hears it.
    bool isBackKeyEnabled() const { return backKeyEnabled_; }
    void setBackKeyEnabled(bool enabled);
    virtual void keyBackClicked() {}

    void onEnter() override;
    void onExit() override;

private:
    void registerTouches(bool wanted);
    void registerBackKey(bool wanted);

    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
    bool touchEnabled_ = false;
    bool touchRegistered_ = false;
    bool backKeyEnabled_ = false;
    bool backKeyRegistered_ = false;
};

/// The root of a screen; the director runs one at a time.
class Scene : public Layer {
public:
    static Ref<Scene> create() { return make<Scene>(); }
};

}  // namespace engine
