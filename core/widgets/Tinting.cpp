/*
 * Passes a parent's colour or opacity to its direct children, skipping those for which
 * `carriesColor` finds neither a drawing type nor a cascade flag.
 */
#include "core/widgets/Tinting.h"

namespace morvo {

bool carriesColor(const Node& node) {
    return node.cascadesColor() || node.cascadesOpacity() || dynamic_cast<const Sprite*>(&node) ||
           dynamic_cast<const NineSlice*>(&node) || dynamic_cast<const Label*>(&node) ||
           dynamic_cast<const ColorLayer*>(&node) || dynamic_cast<const GradientLayer*>(&node) ||
           dynamic_cast<const ProgressNode*>(&node) || dynamic_cast<const AnimationPlayer*>(&node);
}

void tintChildren(const Node& parent, Color color) {
    // The loop runs over a copy of the list, so a child's setter may add or remove children
    // without upsetting it.
    for (const Ref<Node>& child : std::vector(parent.getChildren())) {
        if (carriesColor(*child)) child->setColor(color);
    }
}

void fadeChildren(const Node& parent, Opacity opacity) {
    for (const Ref<Node>& child : std::vector(parent.getChildren())) {
        if (carriesColor(*child)) child->setOpacity(opacity);
    }
}

}  // namespace morvo
