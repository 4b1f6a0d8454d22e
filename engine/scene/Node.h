#pragma once

#include <climits>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Notification.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Renderer;
class ShaderProgram;

/// Where and how a node appears: its own settings combined with those that its ancestors hand down.
struct DrawState {
    Transform transform;
    Color color;
    Opacity opacity = kOpaque;
};

inline constexpr int kNoTag = -1;

/// An element of the scene graph. It owns its children, actions, timers and observers, and its actions and timers run
/// while it is on stage. A node that is removed lives until the running frame or input event is over.
class Node : public Object, public Timers, public Observer {
public:
    Node() : Timers(true) {}
    ~Node() override;
    static Ref<Node> create() { return make<Node>(); }

    // Place and shape

    Point getPosition() const { return position_; }
    virtual void setPosition(Point position);
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }

    /// The point of the content, in fractions of its size, that sits at the position; lower left unless a class says
    /// otherwise. The children's origin is always the content's lower left.
    Point getAnchorPoint() const { return anchor_; }
    virtual void setAnchorPoint(Point anchor);

    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);

    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scaleY_); }
    void setScaleY(float y) { setScale(scaleX_, y); }

    /// Stretches the content, each axis by itself, to cover `size`.
    void scaleToSize(Size size);

    /// Clockwise, in degrees.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees);

    /// The content's upright rectangle in the parent's coordinates.
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;
    const Transform& getTransform() const;
    Transform getWorldTransform() const;
    Point convertToWorldSpace(Point local) const { return getWorldTransform().apply(local); }
    Point convertToNodeSpace(Point world) const { return getWorldTransform().inverse().apply(world); }
    bool containsWorldPoint(Point world) const { return Rect({}, contentSize_).contains(convertToNodeSpace(world)); }

    // Look

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }

    /// Whether this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    Opacity getOpacity() const { return opacity_; }
    virtual void setOpacity(Opacity opacity) { opacity_ = opacity; }
    Color getColor() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }

    /// A cascading node multiplies its displayed value into its children's. Both are off unless a class says otherwise.
    void setCascadeOpacity(bool cascades) { cascadesOpacity_ = cascades; }
    void setCascadeColor(bool cascades) { cascadesColor_ = cascades; }
    bool cascadesOpacity() const { return cascadesOpacity_; }
    bool cascadesColor() const { return cascadesColor_; }
    Opacity getDisplayedOpacity() const;
    Color getDisplayedColor() const;

    /// The program that this node's own content is drawn with; null is the standard one.
    ShaderProgram* getShaderProgram() const { return shader_; }
    void setShaderProgram(ShaderProgram* program) { shader_ = program; }

    // The tree

    /// Adds a child and returns it as a plain pointer, good for as long as it stays in the tree. A null child is
    /// skipped; one that has a parent leaves it first.
    template <std::derived_from<Node> T>
    T* addChild(const Ref<T>& child) {
        if (child) attach(child);
        return child;
    }

    template <std::derived_from<Node> T>
    T* addChild(const Ref<T>& child, int zOrder) {
        if (child) child->setZOrder(zOrder);
        return addChild(child);
    }

    template <std::derived_from<Node> T>
    T* addChild(const Ref<T>& child, Point position, int zOrder = 0) {
        if (child) child->setPosition(position);
        return addChild(child, zOrder);
    }

    template <std::derived_from<Node> T>
    T* addChild(const Ref<T>& child, Point position, Point anchor, int zOrder = 0) {
        if (child) child->setAnchorPoint(anchor);
        return addChild(child, position, zOrder);
    }

    /// Leaves the parent, and stops the actions and timers of the whole branch.
    void removeFromParent();

    /// Leaves the parent, keeping actions and timers for when it is on stage again.
    void detachFromParent();

    void removeChildByTag(int tag);
    void removeAllChildren();

    Node* getParent() const { return parent_; }

    /// In drawing order. Walk a copy when the walk may add, remove or reorder children.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }

    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// Children draw from low to high, the later added over the earlier; below zero is behind the parent.
    int getZOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    // On stage

    /// An override calls its base, which passes the event on to the children.
    virtual void onEnter();
    virtual void onExit();
    bool hasEntered() const { return entered_; }

    /// Lets actions and timers run, or holds them. Entering and leaving the stage call it.
    void setActive(bool active) { timersPaused_ = !active; }

    // Actions

    /// Starts an action; it first moves in the next frame.
    void runAction(Ref<Action> action, int tag = kNoTag);
    void stopActionByTag(int tag);
    void stopAllActions();
    bool isRunningAction(int tag) const;
    bool hasActions() const { return !actions_.isEmpty(); }

    // Drawing

    /// Draws the branch, if it is visible, inside a parent that hands down `inherited`.
    void visit(Renderer& renderer, const DrawState& inherited);

protected:
    /// Draws the children behind, the node itself, then the children in front.
    virtual void drawBranch(Renderer& renderer, const DrawState& state);

    /// Draws the node's own content.
    virtual void draw(Renderer&, const DrawState&) {}

private:
    friend class Scheduler;

    void attach(const Ref<Node>& child);
    void insertByZOrder(Ref<Node> child);
    void stopBranch();
    Node* findChild(int tag) const;
    void stepActions(float seconds, std::uint64_t tick);
    bool retireIfIdle();

    Point position_;
    Point anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    mutable Transform transform_;
    mutable bool transformStale_ = false;

    bool visible_ = true;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    Opacity opacity_ = kOpaque;
    Color color_;
    ShaderProgram* shader_ = nullptr;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    int tag_ = kNoTag;
    int zOrder_ = 0;
    bool entered_ = false;

    bool isActor_ = false;
    Roster<Ref<Action>> actions_;
};

}  // namespace engine
