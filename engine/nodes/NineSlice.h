#pragma once

#include <string>

#include "engine/graphics/SpriteSheet.h"
#include "engine/nodes/NineSliceLayout.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that takes any content size by stretching its middle and keeping its corners; anchored at its centre.
class NineSlice : public Node {
public:
    NineSlice();

    /// The name is looked up as by `Sprite::create`. An empty size is the picture's own. `center` is the part that
    /// stretches, in points from the picture's upper left corner; without one, the middle third.
    static Ref<NineSlice> create(std::string_view name, Size size = {}, Rect center = {});

    /// Keeps the content size, unless there is none yet.
    void setPicture(std::string_view name, Rect center = {});

    const std::string& getName() const { return name_; }

    void setContentSize(Size size) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    const NineSliceLayout& layout() const;

    std::string name_;
    /// Null when the package lacks the picture; then nothing is drawn.
    Ref<SpriteFrame> picture_;
    Rect center_;
    mutable NineSliceLayout layout_;
    mutable bool layoutStale_ = true;
};

}  // namespace engine
