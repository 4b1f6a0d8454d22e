#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace support {

namespace detail {
inline void collectShownTexts(const engine::Node& node, std::vector<std::string>& texts) {
    if (!node.isVisible()) return;
    if (const auto* label = dynamic_cast<const engine::Label*>(&node); label && !label->getString().empty()) {
        texts.push_back(label->getString());
    }
    for (const engine::Ref<engine::Node>& child : node.getChildren()) collectShownTexts(*child, texts);
}
}  // namespace detail

/// The texts of the labels under the node that are shown, in drawing order.
inline std::vector<std::string> shownTexts(const engine::Node& node) {
    std::vector<std::string> texts;
    detail::collectShownTexts(node, texts);
    return texts;
}

/// The shown label under the node that reads the text; null when there is none.
inline const engine::Label* shownLabel(const engine::Node& node, std::string_view text) {
    if (!node.isVisible()) return nullptr;
    if (const auto* label = dynamic_cast<const engine::Label*>(&node); label && label->getString() == text)
        return label;
    for (const engine::Ref<engine::Node>& child : node.getChildren())
        if (const engine::Label* found = shownLabel(*child, text)) return found;
    return nullptr;
}

}  // namespace support
