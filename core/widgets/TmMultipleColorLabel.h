#pragma once

#include <initializer_list>
#include <vector>

#include "core/Prelude.h"

namespace morvo {

/// A row of labels, each with its own colour, font or size, laid edge to edge from left to right and placed as one
/// label by its anchor point. The node's own content size stays zero; the row is `getWidth` by `getHeight`.
class TmMultipleColorLabel : public Node {
public:
    TmMultipleColorLabel();
    static Ref<TmMultipleColorLabel> create(std::initializer_list<Ref<Label>> labels = {});
    static Ref<TmMultipleColorLabel> createWithLabelArray(const std::vector<Ref<Label>>& labels);
    bool initWithArray(const std::vector<Ref<Label>>& labels);

    void addLabel(Ref<Label> label, Color color);
    void addLabel(Ref<Label> label);

    /// Puts a label in the place of the one at `index`; nothing for an index past the end.
    void modifyLabel(Ref<Label> label, std::size_t index);

    /// The row's own anchor, which also lays the row out again.
    void setAnchorPoint(Point anchor) override;

    void updateMultipleColorLabel();

    const std::vector<Ref<Label>>& getLabels() const { return labels_; }
    float getWidth() const { return width_; }
    void setWidth(float width) { width_ = width; }
    float getHeight() const { return height_; }
    void setHeight(float height) { height_ = height; }

private:
    std::vector<Ref<Label>> labels_;
    float width_ = 0;
    float height_ = 0;
};

}  // namespace morvo
