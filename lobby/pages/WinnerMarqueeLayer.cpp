/*
 * Scrolls winner messages through a clipped strip, one after another. Arriving messages join a
 * normal or a priority queue, and showNext starts one if nothing is showing. The action at the end
 * of a scroll removes the label, lowers the showing flag and calls showAfterEnd, which starts the
 * next message. That end call keeps the queues moving while messages wait.
 */
#include "lobby/pages/WinnerMarqueeLayer.h"

#include "core/data/lobby/LobbyInfo.h"
#include "core/data/table/GameDataNotifications.h"

namespace morvo {

Ref<WinnerMarqueeLayer> WinnerMarqueeLayer::createWithRect(float x, float y, float width, float height,
                                                           bool lobbyMode) {
    Ref<WinnerMarqueeLayer> layer = make<WinnerMarqueeLayer>();
    return layer->init({{x, y}, {width, height}}, lobbyMode) ? layer : nullptr;
}

bool WinnerMarqueeLayer::init(Rect strip, bool lobbyMode) {
    strip_ = strip;
    lobbyMode_ = lobbyMode;
    setCascadeOpacity(true);
    clip_ = ClippingNode::create(strip.size);
    addChild(clip_, Point{strip.origin.x, strip.origin.y - kClipDrop});
    // In lobby mode the layer observes one notification, which feeds the normal queue; otherwise
    // it observes the normal and priority ones separately.
    if (lobbyMode) {
        observe(LobbyPattiCast, [this](WinnerMarqueeParam* message) { notifyShowWinner(message); });
    } else {
        observe(ShowWinner, [this](WinnerMarqueeParam* message) { notifyShowWinner(message); });
        observe(ShowPriorityWinner, [this](WinnerMarqueeParam* message) { notifyShowPriorityWinner(message); });
    }
    return true;
}

void WinnerMarqueeLayer::notifyShowWinner(WinnerMarqueeParam* message) {
    if (!message) return;
    normal_.emplace_back(message);
    showWinner();
}

void WinnerMarqueeLayer::notifyShowPriorityWinner(WinnerMarqueeParam* message) {
    if (!message) return;
    priority_.emplace_back(message);
    showPriorityWinner();
}

void WinnerMarqueeLayer::showWinner() {
    showNext(Queue::Normal);
}

void WinnerMarqueeLayer::showPriorityWinner() {
    showNext(Queue::Priority);
}

bool WinnerMarqueeLayer::showNext(Queue queue) {
    if (isShowing()) return false;
    std::deque<Ref<WinnerMarqueeParam>>& waiting = queue == Queue::Normal ? normal_ : priority_;
    // A message without text would never end, so it would hold up everything behind it: it goes at once.
    while (!waiting.empty() && waiting.front()->text.empty()) waiting.pop_front();
    if (waiting.empty()) return false;

    // This reference keeps the message alive after pop_front has dropped it from the queue.
    const Ref<WinnerMarqueeParam> message = waiting.front();
    // The slot ticker keeps its newest winner, so that the strip never falls silent.
    const bool keepsLast = queue == Queue::Normal && !lobbyMode_;
    // With only A waiting, A stays queued and repeats. Once B has joined, A is shown one more time
    // and removed, and then B repeats.
    if (!keepsLast || waiting.size() > 1) waiting.pop_front();
    if (queue == Queue::Normal && lobbyMode_) post(LobbyMarqueeAniStart);
    scroll(*message, queue);
    return true;
}

void WinnerMarqueeLayer::scroll(const WinnerMarqueeParam& message, Queue queue) {
    (queue == Queue::Normal ? normalShowing_ : priorityShowing_) = true;
    Ref<Label> label = Label::create(message.text, {.size = kFontSize, .font = kBoldFont, .color = message.color});
    label->setAnchorPoint(anchor::Left);
    // The clip node sits kClipDrop lower than the strip, so the same amount is added back here.
    const float textY = kTextRise + kClipDrop;
    clip_->addChild(label, Point{strip_.size.width, textY});
    Node* shown = label.get();
    auto done = queue == Queue::Normal ? act::call([this, shown] { setAniDone(shown); })
                                       : act::call([this, shown] { setPriorityAniDone(shown); });
    // In a strip 300 wide, a text of 120 moves from 300 to -120, fully out of sight. The time is
    // fixed, so longer texts run faster.
    label->runAction(act::sequence(
        {act::moveTo(kScrollSeconds, {-label->getContentSize().width, textY}), act::delay(kPauseSeconds), done}));
}

void WinnerMarqueeLayer::setAniDone(Node* label) {
    label->removeFromParent();
    if (lobbyMode_) post(LobbyMarqueeAniDone);
    // The flag is lowered before showAfterEnd, so that the next message can start.
    normalShowing_ = false;
    showAfterEnd();
}

void WinnerMarqueeLayer::setPriorityAniDone(Node* label) {
    label->removeFromParent();
    priorityShowing_ = false;
    showAfterEnd();
}

void WinnerMarqueeLayer::showAfterEnd() {
    // Priority messages go first. If those waiting all had empty texts, showNext drops them and
    // returns false, and the normal queue gets its turn.
    if (!priority_.empty() && showNext(Queue::Priority)) return;
    showWinner();
}

}  // namespace morvo
