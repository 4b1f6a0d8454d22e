#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/pagestack/PushLayer.h"

namespace morvo {

/// A scene that lends the back key to its newest dialog, and that may stack pages.
class LayerPushScene : public Scene {
public:
    LayerPushScene() { setBackKeyEnabled(true); }

    /// The running scene, if it is one of these.
    static LayerPushScene* running();

    /// Only the newest listed layer hears the back key; while none is listed, the scene does.
    /// Layers call it through a `BackKeyClaim`.
    void addBackKeyEnableLayer(Layer& layer, bool add);

    /// While held, a new touch reaches no layer of the scene, and nobody hears the back key.
    bool isInputHeld() const { return inputHeld_; }

    /// The scene takes touches only to hold them.
    bool onTouchBegan(const Touch&) final { return inputHeld_; }

    /// While a slide runs, both are refused unless forced.
    virtual void pushToLayerByFlag(PushLayer, bool /*force*/, bool /*animate*/) {}
    /// The scene keeps the page, so it takes its own reference.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void pushToLayerByLayer(Ref<Layer> /*page*/, bool /*force*/, bool /*animate*/) {}

protected:
    /// Holding also cancels the touches under way, so that nothing they pressed goes off once the hold begins.
    void holdInput(bool held);

private:
    void passBackKey();

    std::vector<Layer*> backKeyLayers_;
    bool inputHeld_ = false;
};

/// The usual requests to the running scene: animated and not forced.
void pushPage(PushLayer code);
void pushPage(Ref<Layer> page);
void popPage();

/// A layer's place in the running scene's back-key list, given up at the latest when the layer dies.
/// The layer keeps it as a member: `BackKeyClaim backKey_{*this};`
class BackKeyClaim {
public:
    explicit BackKeyClaim(Layer& layer) : layer_(layer) {}
    BackKeyClaim(const BackKeyClaim&) = delete;
    BackKeyClaim& operator=(const BackKeyClaim&) = delete;
    ~BackKeyClaim() { giveUp(); }

    /// Makes the layer the newest in the list.
    void claim();
    void giveUp();

private:
    Layer& layer_;
    Weak<LayerPushScene> scene_;
};

}  // namespace morvo
