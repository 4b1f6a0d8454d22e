#include "desktop/script/ScreenQuery.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/nodes/NineSlice.h"
#include "engine/nodes/ProgressNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Menu.h"

using namespace engine;

namespace desktop::script {
namespace {

/// Below this the node is squashed flat in some direction and shows nothing.
constexpr float kFlatArea = 1e-6f;

bool isSeen(const Node& node) {
    if (!node.isVisibleInTree() || node.getDisplayedOpacity() == 0) return false;
    const Transform world = node.getWorldTransform();
    if (std::abs(world.a * world.d - world.b * world.c) < kFlatArea) return false;
    // A node that only touches the screen's edge, as the page beside a paged view's does, shows nothing of itself.
    const Rect box = node.getWorldBoundingBox();
    const Rect screen = director().getVisibleRect();
    return box.left() < screen.right() && screen.left() < box.right() && box.bottom() < screen.top() &&
           screen.bottom() < box.top();
}

/// What the node shows, when it is a label, a named picture or a gauge with some of its picture filled.
std::optional<ScreenItem> describe(const Node& node) {
    const Point center = node.convertToWorldSpace(node.getContentSize().center());
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        if (!label->getString().empty()) return ScreenItem{ScreenItem::Kind::Label, label->getString(), center};
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        if (!sprite->getName().empty()) return ScreenItem{ScreenItem::Kind::Sprite, sprite->getName(), center};
    } else if (const auto* slice = dynamic_cast<const NineSlice*>(&node)) {
        if (!slice->getName().empty()) return ScreenItem{ScreenItem::Kind::Sprite, slice->getName(), center};
    } else if (const auto* gauge = dynamic_cast<const ProgressNode*>(&node)) {
        if (gauge->getPercentage() > 0) return ScreenItem{ScreenItem::Kind::Sprite, gauge->getName(), center};
    }
    return std::nullopt;
}

/// Walks the branch as it is drawn: the children behind, the node, then the children in front.
void collect(const Node& node, std::vector<ScreenItem>& items) {
    if (!node.isVisible()) return;
    const auto& children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child) collect(**child, items);
    if (std::optional<ScreenItem> item = describe(node); item && isSeen(node)) items.push_back(std::move(*item));
    for (; child != children.end(); ++child) collect(**child, items);
}

/// Whether a finger on the node presses something: an enabled item of an enabled menu, or an enabled control.
bool isPressable(const Node& node) {
    if (const auto* item = dynamic_cast<const MenuItem*>(&node)) {
        const auto* menu = dynamic_cast<const Menu*>(item->getParent());
        return item->isEnabled() && menu && menu->isEnabled();
    }
    const auto* control = dynamic_cast<const Control*>(&node);
    return control && control->isEnabled() && control->isTouchEnabled();
}

void collectPressable(const Node& node, std::vector<Point>& centres) {
    if (!node.isVisible()) return;
    if (isPressable(node) && isSeen(node)) centres.push_back(node.convertToWorldSpace(node.getContentSize().center()));
    for (const auto& child : node.getChildren()) collectPressable(*child, centres);
}

}  // namespace

std::vector<Point> pressableCentres() {
    std::vector<Point> centres;
    if (const Scene* scene = director().getRunningScene()) collectPressable(*scene, centres);
    collectPressable(director().getOverlay(), centres);
    return centres;
}

std::vector<ScreenItem> visibleItems() {
    std::vector<ScreenItem> items;
    if (const Scene* scene = director().getRunningScene()) collect(*scene, items);
    collect(director().getOverlay(), items);
    return items;
}

const ScreenItem* findTopmost(const std::vector<ScreenItem>& items, std::string_view text) {
    const auto topmost =
        std::find_if(items.rbegin(), items.rend(), [text](const ScreenItem& item) { return item.text == text; });
    return topmost == items.rend() ? nullptr : &*topmost;
}

bool isShown(const std::vector<ScreenItem>& items, std::string_view text) {
    return std::ranges::any_of(items, [text](const ScreenItem& item) {
        return item.kind == ScreenItem::Kind::Label ? item.text.find(text) != std::string::npos : item.text == text;
    });
}

}  // namespace desktop::script
