#include "core/pagestack/PageStackScene.h"

#include "core/pagestack/LayerPushProtocol.h"

namespace morvo {
namespace {

constexpr float kSlideEaseRate = 2;
constexpr int kSlideTag = 0x9a6e;

/// Tells the protocol pages among a container's children.
template <class Call>
void tellPages(const Node& holder, Call call) {
    for (const Ref<Node>& child : std::vector(holder.getChildren())) {
        if (auto* page = dynamic_cast<LayerPushProtocol*>(child.get())) call(*page);
    }
}

Point restingPlace() {
    return visibleOrigin();
}

Point rightOfScreen() {
    return visibleOrigin() + Point{visibleSize().width, 0};
}

Point leftOfScreen() {
    return visibleOrigin() - Point{visibleSize().width, 0};
}

}  // namespace

Layer* PageStackScene::getTopPage() const {
    return containers_.empty() ? nullptr : containers_.back().page.get();
}

PageStackScene::Container PageStackScene::wrap(Ref<Layer> page, Point at) {
    const Ref<ClippingNode> holder = ClippingNode::create(visibleSize());
    holder->setAnchorPoint(anchor::BottomLeft);
    holder->setPosition(at);
    holder->addChild(page);
    addChild(holder);
    containers_.push_back({holder, std::move(page)});
    return containers_.back();
}

void PageStackScene::setFirstPage(Ref<Layer> page) {
    if (!page || !containers_.empty()) return;
    wrap(std::move(page), restingPlace());
}

void PageStackScene::pushToLayerByLayer(Ref<Layer> page, bool force, bool animate) {
    // Nothing to show changes nothing, not even a slide that a forced call would otherwise cut short.
    if ((!slideIdle_ && !force) || !page) return;
    if (containers_.empty()) {
        setSlideIdle(true);
        wrap(std::move(page), restingPlace());
        return;
    }
    setSlideIdle(false);
    const Container covered = containers_.back();
    const Container added = wrap(std::move(page), rightOfScreen());
    if (covered.holder->isVisible()) tellPages(*covered.holder, [](LayerPushProtocol& p) { p.viewWillDisappear(); });
    tellPages(*added.holder, [](LayerPushProtocol& p) { p.viewWillAppear(); });

    const float seconds = animate ? kSlideSeconds : 0;
    slide(covered, leftOfScreen(), seconds, act::call([this] { endPush(); }));
    slide(added, restingPlace(), seconds);
}

void PageStackScene::endPush() {
    setSlideIdle(true);
    if (containers_.size() < 2) return;
    const Container& covered = containers_[containers_.size() - 2];
    tellPages(*covered.holder, [](LayerPushProtocol& p) { p.viewDidDisappear(); });
    tellPages(*containers_.back().holder, [](LayerPushProtocol& p) { p.viewDidAppear(); });
    // Also a page whose own slide a forced push cut short: only the top page is drawn at rest.
    for (const Container& below : containers_) below.holder->setVisible(&below == &containers_.back());
}

void PageStackScene::pushToLayerByFlag(PushLayer code, bool force, bool animate) {
    if (!slideIdle_ && !force) return;
    if (code == PushLayer::Pop || code == PushLayer::PopTwo) {
        const int count = code == PushLayer::PopTwo ? 2 : 1;
        // The first page stays: a pop needs a page above it, a double pop two.
        if (std::cmp_greater(containers_.size(), count)) return pop(count, animate);
        setSlideIdle(true);
        return;
    }
    setSlideIdle(false);
    if (Ref<Layer> page = buildPage(code)) return pushToLayerByLayer(std::move(page), true, animate);
    setSlideIdle(true);
}

void PageStackScene::pop(int count, bool animate) {
    setSlideIdle(false);
    const Container top = containers_.back();
    const Container revealed = containers_[containers_.size() - 1 - count];
    // The page that comes back hears of it only once it is back, in `endPop`.
    tellPages(*top.holder, [](LayerPushProtocol& p) { p.viewWillDisappear(); });
    revealed.holder->setVisible(true);

    const float seconds = animate ? kSlideSeconds : 0;
    slide(revealed, restingPlace(), seconds);
    slide(top, rightOfScreen(), seconds, act::call([this, count] { endPop(count); }));
}

void PageStackScene::endPop(int count) {
    setSlideIdle(true);
    tellPages(*containers_.back().holder, [](LayerPushProtocol& p) { p.viewDidDisappear(); });
    for (int removed = 0; removed < count && containers_.size() > 1; ++removed) {
        containers_.back().holder->removeFromParent();
        containers_.pop_back();
    }
    // The page that comes back is told last, once the others have gone.
    LayerPushProtocol* shown = nullptr;
    tellPages(*containers_.back().holder, [&shown](LayerPushProtocol& p) { shown = &p; });
    if (shown) shown->viewDidAppear();
}

void PageStackScene::setSlideIdle(bool idle) {
    slideIdle_ = idle;
    // A page that is being covered must start nothing, and the one coming in takes touches once it has arrived.
    holdInput(!idle);
}

void PageStackScene::slide(const Container& container, Point to, float seconds, const Ref<Action>& then) {
    container.holder->stopAllActions();
    Ref<Action> move = act::easeInOut(act::moveTo(seconds, to), kSlideEaseRate);
    container.holder->runAction(then ? act::sequence({move, then}) : move, kSlideTag);
}

}  // namespace morvo
