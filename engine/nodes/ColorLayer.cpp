/*
 * Draws a layer as a single quad, either in the layer's one colour or with a colour worked out for
 * each corner.
 */
#include "engine/nodes/ColorLayer.h"

#include <cmath>

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

std::uint8_t mixChannel(std::uint8_t from, std::uint8_t to, float share) {
    // The difference is taken as an int, so a falling channel goes negative rather than wrapping:
    // 200 to 100 at 0.25 gives 175.
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * share));
}

}  // namespace

Ref<ColorLayer> ColorLayer::create(Color color, Opacity opacity, Size size) {
    Ref<ColorLayer> layer = make<ColorLayer>();
    layer->setColor(color);
    layer->setOpacity(opacity);
    if (!size.isEmpty()) layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.drawQuad({nullptr, blend_}, makeQuad(state, Rect({}, getContentSize()), nullptr));
}

Ref<GradientLayer> GradientLayer::create(Stop from, Stop to, Size size, Point direction) {
    Ref<GradientLayer> layer = make<GradientLayer>();
    layer->setStops(from, to);
    layer->setDirection(direction);
    if (!size.isEmpty()) layer->setContentSize(size);
    return layer;
}

void GradientLayer::setStops(Stop from, Stop to) {
    from_ = from;
    to_ = to;
}

void GradientLayer::setDirection(Point direction) {
    if (direction.length() > 0) direction_ = direction / direction.length();
}

// The corner that lies furthest against the direction shows `from`, the one furthest along it `to`, and the colour runs
// evenly in between, so that a slanted direction crosses the whole layer too.
void GradientLayer::draw(Renderer& renderer, const DrawState& state) {
    const Size size = getContentSize();
    // The furthest that a corner lies from the centre, measured along the direction: 25 for a
    // layer of 100 x 50 with the direction (0, -1).
    const float reach = (std::abs(direction_.x * size.width) + std::abs(direction_.y * size.height)) / 2;
    Quad quad = makeQuad(state, Rect({}, size), nullptr);
    // In the order of the quad's vertices, since the loop pairs the two by index.
    const Point corners[] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Point fromCentre = corners[i] - size.center();
        const float along = fromCentre.x * direction_.x + fromCentre.y * direction_.y;
        // Maps -reach to 0 and reach to 1. In that 100 x 50 layer the corner (0, 0) has `along` 25
        // and so share 1, and the corner (0, 50) has -25 and share 0. A layer with no extent along
        // the direction would divide by zero, and takes `from` throughout.
        const float share = reach > 0 ? 0.5f + along / (2 * reach) : 0;
        const Color color{mixChannel(from_.color.r, to_.color.r, share), mixChannel(from_.color.g, to_.color.g, share),
                          mixChannel(from_.color.b, to_.color.b, share)};
        const Opacity opacity = mixChannel(from_.opacity, to_.opacity, share);
        // The node's own colour and opacity tint the stops, and the multiplying by alpha comes
        // last because it needs the final opacity.
        quad[i].color = premultiply(color * state.color, modulate(opacity, state.opacity));
    }
    renderer.drawQuad({}, quad);
}

}  // namespace engine
