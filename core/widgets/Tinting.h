#pragma once

#include "core/Prelude.h"

namespace morvo {

/// Whether a node shows a colour of its own (a picture, a text, a fill) or hands one down to what it holds, as
/// opposed to a plain node that only groups others.
bool carriesColor(const Node& node);

/// Gives each child that carries a colour the colour, or the opacity, in child order.
void tintChildren(const Node& parent, Color color);
void fadeChildren(const Node& parent, Opacity opacity);

}  // namespace morvo
