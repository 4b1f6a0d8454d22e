/*
 * Draws a share of one picture, as a rectangle cut from it or as a fan of triangles, and offers
 * actions that run the share over time. The node keeps a percentage; draw turns it into a share
 * from 0 to 1 and gets the geometry from barArea or SectorOutline. The actions go through
 * setPercentage, so their values are clamped like a caller's.
 */
#include "engine/nodes/ProgressNode.h"

#include "engine/nodes/PictureFrame.h"

namespace engine {
namespace {

constexpr float kFullPercentage = 100;

/// A fan of triangles around the first point of a sector outline.
constexpr auto kFanIndices = [] {
    // The triangles run 0 1 2, then 0 2 3 and so on, so an outline with fewer points can use just
    // the front of the table.
    std::array<std::uint16_t, 3 * (SectorOutline::kMostPoints - 2)> indices{};
    for (std::uint16_t triangle = 0; triangle < SectorOutline::kMostPoints - 2; ++triangle) {
        const std::size_t first = std::size_t{3} * triangle;
        indices[first] = 0;
        indices[first + 1] = triangle + 1;
        indices[first + 2] = triangle + 2;
    }
    return indices;
}();

}  // namespace

ProgressNode::ProgressNode() {
    setAnchorPoint(anchor::Center);
}

Ref<ProgressNode> ProgressNode::create(std::string_view pictureName, Direction direction) {
    Ref<ProgressNode> progress = make<ProgressNode>();
    progress->name_ = pictureName;
    progress->direction_ = direction;
    progress->picture_ = findPicture(pictureName);
    // Without a picture the node is still returned, but gets no size here.
    if (progress->picture_) progress->setContentSize(progress->picture_->rect.size);
    return progress;
}

void ProgressNode::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, kFullPercentage);
}

void ProgressNode::draw(Renderer& renderer, const DrawState& state) {
    if (!picture_ || percentage_ <= 0) return;
    const Material material{picture_->texture.get(), kBlendNormal, getShaderProgram()};
    if (isRadial(direction_)) {
        drawSector(renderer, state, material);
    } else {
        drawBar(renderer, state, material);
    }
}

void ProgressNode::drawBar(Renderer& renderer, const DrawState& state, const Material& material) const {
    const Size size = getContentSize();
    // The bar is cut from the picture, not squeezed: area and source have the same size. At 25
    // percent from bottom to top, a node of 100 by 40 has an area 10 high with its top at 10, so
    // the source starts at row 30 of the picture.
    const Rect area = barArea(direction_, size, percentage_ / kFullPercentage);
    // The picture's rows count from its top.
    const Rect source{picture_->rect.origin + Point{area.left(), size.height - area.top()}, area.size};
    renderer.drawQuad(material, makeQuad(state, area, material.texture, source));
}

void ProgressNode::drawSector(Renderer& renderer, const DrawState& state, const Material& material) {
    const Size size = getContentSize();
    const SectorOutline outline(size, percentage_ / kFullPercentage, direction_ == Direction::Clockwise);
    const std::span<const Point> points = outline.points();
    // A triangle needs three points, and with fewer than two the unsigned points.size() - 2 below
    // would wrap.
    if (points.size() < 3) return;

    const Size textureSize = material.texture->getContentSize();
    const Rect& frame = picture_->rect;
    const VertexColor color = premultiply(state.color, state.opacity);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point point = points[i];
        // The texture's v falls as y grows, since picture rows count downwards.
        sectorVertices_[i] = {state.transform.apply(point), color, (frame.left() + point.x) / textureSize.width,
                              (frame.bottom() + size.height - point.y) / textureSize.height};
    }
    renderer.drawTriangles(material, std::span(sectorVertices_.data(), points.size()),
                           std::span(kFanIndices.data(), 3 * (points.size() - 2)));
}

namespace act {
namespace {

class ProgressChange : public Action {
public:
    ProgressChange(float seconds, std::optional<float> from, float to) : Action(seconds), start_(from), to_(to) {}

    void update(float progress) override {
        if (!node_) return;
        // The end value is set as given, so that float rounding cannot leave the percentage
        // slightly off it.
        node_->setPercentage(progress == 1 ? to_ : from_ + (to_ - from_) * progress);
    }

private:
    void onStart() override {
        node_ = dynamic_cast<ProgressNode*>(&target());
        // Read at the start and not when the action is made, so progressTo goes on from whatever
        // the percentage is by then.
        from_ = start_.value_or(node_ ? node_->getPercentage() : 0);
    }

    std::optional<float> start_;
    float from_ = 0;
    float to_;
    ProgressNode* node_ = nullptr;
};

}  // namespace

Ref<Action> progressTo(float seconds, float percentage) {
    return make<ProgressChange>(seconds, std::nullopt, percentage);
}

Ref<Action> progressFromTo(float seconds, float from, float to) {
    return make<ProgressChange>(seconds, from, to);
}

}  // namespace act
}  // namespace engine
