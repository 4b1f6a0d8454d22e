/*
 * Builds the scene tree and carries stage events, transforms, look and drawing through it. Setters
 * only mark the transform stale, and `getTransform` rebuilds it on demand. Entering, leaving and
 * stepping can run game code that changes the tree, so those walks use copies or re-check each
 * child, and hold references where a node might otherwise die. Nodes with actions join the
 * scheduler's list of actors and leave it once idle.
 */
#include "engine/scene/Node.h"

#include <numbers>

namespace engine {

Node::~Node() {
    if (isActor_) scheduler().actors_.remove(this);
    // A child may outlive this node through another reference, so its plain pointer to the parent
    // has to be cleared.
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

void Node::setPosition(Point position) {
    position_ = position;
    transformStale_ = true;
}

void Node::setAnchorPoint(Point anchor) {
    anchor_ = anchor;
    transformStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformStale_ = true;
}

void Node::setScale(float x, float y) {
    scaleX_ = x;
    scaleY_ = y;
    transformStale_ = true;
}

void Node::scaleToSize(Size size) {
    if (!contentSize_.isEmpty()) setScale(size.width / contentSize_.width, size.height / contentSize_.height);
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformStale_ = true;
}

Rect Node::getBoundingBox() const {
    return getTransform().apply(Rect({}, contentSize_));
}

Rect Node::getWorldBoundingBox() const {
    return getWorldTransform().apply(Rect({}, contentSize_));
}

const Transform& Node::getTransform() const {
    if (!std::exchange(transformStale_, false)) return transform_;

    // Rotation is clockwise in the interface but counterclockwise in the matrix, hence the minus
    // sign.
    const float radians = -rotation_ * std::numbers::pi_v<float> / 180;
    const float cosine = rotation_ == 0 ? 1 : std::cos(radians);
    const float sine = rotation_ == 0 ? 0 : std::sin(radians);
    transform_ = {cosine * scaleX_, sine * scaleX_, -sine * scaleY_, cosine * scaleY_, position_.x, position_.y};
    // Moves the origin so that the anchor lands on the position. With size 100 x 40, anchor (0.5,
    // 0.5), scale 2, no rotation and position (300, 200), the point (-50, -20) maps to (200, 160),
    // the lower left corner.
    const Point origin = transform_.apply(Point{-anchor_.x * contentSize_.width, -anchor_.y * contentSize_.height});
    transform_.tx = origin.x;
    transform_.ty = origin.y;
    return transform_;
}

Transform Node::getWorldTransform() const {
    return parent_ ? parent_->getWorldTransform() * getTransform() : getTransform();
}

bool Node::isVisibleInTree() const {
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

Opacity Node::getDisplayedOpacity() const {
    return parent_ && parent_->cascadesOpacity_ ? modulate(opacity_, parent_->getDisplayedOpacity()) : opacity_;
}

Color Node::getDisplayedColor() const {
    return parent_ && parent_->cascadesColor_ ? color_ * parent_->getDisplayedColor() : color_;
}

void Node::attach(const Ref<Node>& child) {
    child->detachFromParent();
    child->parent_ = this;
    insertByZOrder(child);
    if (entered_) child->onEnter();
}

// Keeps `children_` sorted, which `drawBranch` relies on. The upper bound places a newcomer after
// its equals: a child of order 0 joining 0, 0, 5 becomes the third.
void Node::insertByZOrder(Ref<Node> child) {
    const auto place = std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder_);
    children_.insert(place, std::move(child));
}

void Node::removeFromParent() {
    if (!parent_) return;
    detachFromParent();
    stopBranch();
}

void Node::detachFromParent() {
    if (!parent_) return;
    // The parent's list may hold the last reference, and the lines below still use this node.
    releaseLater(this);
    if (entered_) onExit();
    // Leaving the stage may already have removed it.
    if (Node* parent = std::exchange(parent_, nullptr)) std::erase(parent->children_, this);
}

void Node::stopBranch() {
    stopAllActions();
    unscheduleAll();
    for (const Ref<Node>& child : children_) child->stopBranch();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = findChild(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
    for (const Ref<Node>& child : std::vector(children_)) {
        // Removing one child may have made its exit handler remove or move another one in the
        // copy.
        if (child->parent_ == this) child->removeFromParent();
    }
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found != children_.end() ? found->get() : nullptr;
}

void Node::setZOrder(int zOrder) {
    zOrder_ = zOrder;
    if (!parent_) return;
    // Holds the node while it is out of the list. Setting the order that it already has still
    // moves it over its equals.
    Ref<Node> self = this;
    std::erase(parent_->children_, this);
    parent_->insertByZOrder(std::move(self));
}

void Node::onEnter() {
    // Set before the walk, so that a child added by a handler enters through `attach`; the check
    // below then skips it. The walk also stops entering children if a handler takes this node off
    // the stage.
    entered_ = true;
    setActive(true);
    for (const Ref<Node>& child : std::vector(children_)) {
        if (entered_ && child->parent_ == this && !child->entered_) child->onEnter();
    }
}

void Node::onExit() {
    entered_ = false;
    setActive(false);
    for (const Ref<Node>& child : std::vector(children_)) {
        if (child->parent_ == this && child->entered_) child->onExit();
    }
}

void Node::runAction(Ref<Action> action, int tag) {
    action->tag_ = tag;
    // `stepActions` skips an action until the tick passes this stamp: one stamped 7 rests during
    // tick 7 and first moves in tick 8.
    action->startTick_ = scheduler().tick_;
    action->start(*this);
    // An action that already runs here starts again, as a pulse does that replays itself from its last step.
    if (!actions_.find([&](const Action* running) { return running == action.get(); })) actions_.add(std::move(action));
    // `isActor_` mirrors membership in the scheduler's list, so the node is added once however
    // many actions it runs.
    if (!std::exchange(isActor_, true)) scheduler().actors_.add(this);
}

void Node::stopActionByTag(int tag) {
    // Stops the first match only; the reference keeps the action alive until it is out of the
    // list.
    if (const Ref<Action> action = actions_.find([tag](const Action* other) { return other->tag_ == tag; })) {
        action->stop();
        actions_.remove(action.get());
    }
}

void Node::stopAllActions() {
    actions_.removeIf([](Action* action) {
        action->stop();
        return true;
    });
}

bool Node::isRunningAction(int tag) const {
    return static_cast<bool>(actions_.find([tag](const Action* action) { return action->tag_ == tag; }));
}

void Node::stepActions(float seconds, std::uint64_t tick) {
    // A step may drop the last outside reference to this node.
    const Ref<Node> self = this;
    actions_.forEach([&](Action* action) {
        if (timersPaused_ || action->startTick_ >= tick) return;
        // Comparing the count before and after the step shows whether a finished action was
        // started anew. If it now targets another node, it still leaves this list.
        const std::uint64_t starts = action->getStarts();
        if (!action->step(seconds)) return;
        // One that its own last step started again here plays once more.
        if (action->getStarts() == starts || action->target_ != this) actions_.remove(action);
    });
}

// True means that no action is left. Clearing the flag lets a later `runAction` add the node
// again.
bool Node::retireIfIdle() {
    isActor_ = hasActions();
    return !isActor_;
}

void Node::visit(Renderer& renderer, const DrawState& inherited) {
    if (!visible_) return;
    drawBranch(renderer,
               {inherited.transform * getTransform(), color_ * inherited.color, modulate(opacity_, inherited.opacity)});
}

void Node::drawBranch(Renderer& renderer, const DrawState& state) {
    if (children_.empty()) return draw(renderer, state);

    // Without cascading, children receive white and full opacity, so their own values show
    // unchanged.
    const DrawState handedDown{state.transform, cascadesColor_ ? state.color : kWhite,
                               cascadesOpacity_ ? state.opacity : kOpaque};
    auto child = children_.begin();
    // Since the children are sorted, those below zero come first: orders -1, 0, 3 draw as -1, the
    // node itself, 0, 3.
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->visit(renderer, handedDown);
    draw(renderer, state);
    for (; child != children_.end(); ++child) (*child)->visit(renderer, handedDown);
}

}  // namespace engine
