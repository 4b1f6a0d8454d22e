#pragma once

#include "engine/graphics/CommandList.h"

namespace engine {

/// Records what the running scene and the overlay draw, in world points; `drawFrame` then sends it to the device.
void recordFrame(CommandList& list);

}  // namespace engine
