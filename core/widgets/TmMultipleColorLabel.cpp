/*
 * Lays several labels out in one row that acts as a single text. Every change to the pieces or the
 * anchor ends in `updateMultipleColorLabel`, which measures the row again and places all pieces.
 * `labels_` keeps them in reading order, alongside the child list.
 */
#include "core/widgets/TmMultipleColorLabel.h"

#include <cmath>

namespace morvo {

TmMultipleColorLabel::TmMultipleColorLabel() {
    // Named with its class because a virtual call in a constructor does not reach a derived class.
    // The row is still empty, so the layout places nothing.
    TmMultipleColorLabel::setAnchorPoint(anchor::Center);
}

Ref<TmMultipleColorLabel> TmMultipleColorLabel::create(std::initializer_list<Ref<Label>> labels) {
    return createWithLabelArray(std::vector<Ref<Label>>(labels));
}

Ref<TmMultipleColorLabel> TmMultipleColorLabel::createWithLabelArray(const std::vector<Ref<Label>>& labels) {
    Ref<TmMultipleColorLabel> row = make<TmMultipleColorLabel>();
    return row->initWithArray(labels) ? row : nullptr;
}

bool TmMultipleColorLabel::initWithArray(const std::vector<Ref<Label>>& labels) {
    for (const Ref<Label>& label : labels) {
        // Null labels are skipped, so the index for `modifyLabel` counts only the labels that were
        // kept.
        if (!label) continue;
        addChild(label);
        labels_.push_back(label);
    }
    updateMultipleColorLabel();
    return true;
}

void TmMultipleColorLabel::addLabel(Ref<Label> label, Color color) {
    if (!label) return;
    label->setColor(color);
    addLabel(std::move(label));
}

void TmMultipleColorLabel::addLabel(Ref<Label> label) {
    if (!label) return;
    addChild(label);
    labels_.push_back(std::move(label));
    updateMultipleColorLabel();
}

void TmMultipleColorLabel::modifyLabel(Ref<Label> label, std::size_t index) {
    if (!label || index >= labels_.size()) return;
    labels_[index]->removeFromParent();
    addChild(label);
    labels_[index] = std::move(label);
    updateMultipleColorLabel();
}

void TmMultipleColorLabel::setAnchorPoint(Point anchor) {
    Node::setAnchorPoint(anchor);
    updateMultipleColorLabel();
}

// The pieces stand on whole points, so that a row of mixed sizes draws as sharply as one label.
void TmMultipleColorLabel::updateMultipleColorLabel() {
    float sum = 0;
    height_ = 0;
    for (const Ref<Label>& label : labels_) {
        sum = std::trunc(sum + label->getContentSize().width);
        height_ = std::max(height_, label->getContentSize().height);
    }
    width_ = sum;

    const Point anchor = getAnchorPoint();
    // The row is laid out around its middle and then shifted for the anchor: an anchor x of 0
    // moves it right by half its width.
    const Point shift{-(anchor.x - 0.5f) * width_, -(anchor.y - 0.5f) * height_};
    // Widths 31 and 20 give a sum of 51 and a start of -25; the centres fall on -9 and 16.
    float x = std::trunc(-sum * 0.5f);
    for (const Ref<Label>& label : labels_) {
        const float halfWidth = label->getContentSize().width * 0.5f;
        const float centre = std::trunc(x + halfWidth);
        label->setPosition(Point{centre, 0} + shift);
        x = std::trunc(centre + halfWidth);
    }
}

}  // namespace morvo
