#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace desktop::script {

/// A label or a picture that can be seen.
struct ScreenItem {
    enum class Kind { Label, Sprite };

    Kind kind;
    /// The label's text, or the frame or file that the sprite shows.
    std::string text;
    /// The centre, in world points.
    engine::Point center;
};

/// The visible labels and sprites of the running scene and of the host's overlay, in drawing order, so that the last
/// is the topmost. Visible means that it and all its ancestors are shown, its displayed opacity and scale are not 0,
/// and it lies on the screen.
std::vector<ScreenItem> visibleItems();

/// The centres, in world points, of the enabled buttons and controls that can be seen and pressed, in drawing order.
std::vector<engine::Point> pressableCentres();

/// The topmost visible label that reads `text` or sprite of that name; null when there is none.
const ScreenItem* findTopmost(const std::vector<ScreenItem>& items, std::string_view text);

/// Whether a visible label contains `text` or a visible sprite has that name.
bool isShown(const std::vector<ScreenItem>& items, std::string_view text);

}  // namespace desktop::script
