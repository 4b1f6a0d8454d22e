#pragma once

#include <vector>

#include "core/pagestack/LayerPushScene.h"

namespace morvo {

/// A scene whose full-screen pages stack up: a new page slides in from the right while the one below slides out to
/// the left, and a pop slides them back. Each page lives in a clipping container as large as the visible area, so a
/// sliding page never draws beyond the screen; covered pages stay in memory but are hidden.
///
/// The lobby and the login scene derive from it; `buildPage` opens their pages by code.
class PageStackScene : public LayerPushScene {
public:
    static constexpr float kSlideSeconds = 0.3f;

    void pushToLayerByFlag(PushLayer code, bool force, bool animate) override;
    void pushToLayerByLayer(Ref<Layer> page, bool force, bool animate) override;

    /// From an accepted push or pop until its slide ends. Meanwhile the scene holds its input: no page, the sliding
    /// ones included, takes a touch or the back key.
    bool isSlideIdle() const { return slideIdle_; }
    std::size_t getPageCount() const { return containers_.size(); }

    /// The page on top, or null before the first.
    Layer* getTopPage() const;

protected:
    /// The page that a code opens, or null for a code that opens none (it may post instead).
    virtual Ref<Layer> buildPage(PushLayer /*code*/) { return nullptr; }

    /// Puts the first page at rest at the origin, without callbacks; it is never popped.
    void setFirstPage(Ref<Layer> page);

private:
    struct Container {
        Ref<Node> holder;
        Ref<Layer> page;
    };

    Container wrap(Ref<Layer> page, Point at);
    void pop(int count, bool animate);
    void slide(const Container& container, Point to, float seconds, const Ref<Action>& then = nullptr);
    void setSlideIdle(bool idle);
    void endPush();
    void endPop(int count);

    std::vector<Container> containers_;
    bool slideIdle_ = true;
};

}  // namespace morvo
