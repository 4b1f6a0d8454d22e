#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

// The device side of drawing. Nothing else needs a graphics context, so a game can run without ever being drawn.

namespace engine {

/// Draws the running scene and the overlay into the current surface.
void drawFrame();

/// Forgets every texture, buffer and program of a lost context; each is built again when it is next needed.
void forgetGraphicsContext();

/// The longest side of a texture, in pixels; 2048 while no context is current.
int maxTextureSize();

/// What the last `drawFrame` sent to the device, render targets that it brought up to date included.
struct FrameStatistics {
    int drawCalls = 0;
    int quads = 0;
};

FrameStatistics lastFrameStatistics();

/// Four bytes a pixel (red, green, blue, alpha), top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// What the last `drawFrame` put on the surface.
Bitmap readFrame();

}  // namespace engine
