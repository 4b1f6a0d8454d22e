#pragma once

#include <array>
#include <cstdint>

#include "core/Prelude.h"

namespace morvo {

/// One row of the room list: a blind level with its name, blinds, bring-in and how busy its tables are.
class RoomCell : public TableViewCell {
public:
    static constexpr float kHeight = 32;

    static Ref<RoomCell> create();

    bool getIsQuickCell() const { return isQuickCell_; }
    void setIsQuickCell(bool quick) { isQuickCell_ = quick; }

    /// Shows the room at this place of the list as it is sorted now; a place past the end leaves the row as it was.
    void refreshCell(std::uint8_t index);

    void setIsHighted(bool highlighted);
    void setIsSelected(bool) {}

    bool init();

    Node* getContainer() const { return container_; }
    Label* getLabel(int column) const { return labels_[static_cast<std::size_t>(column)]; }
    Node* getStripe() const { return stripe_; }
    Node* getVipBackground() const { return vipBackground_; }
    Node* getVipWord() const { return vipWord_; }
    Node* getLock() const { return lock_; }
    NineSlice* getHotBar() const { return hotBar_; }

private:
    bool isQuickCell_ = false;
    std::uint8_t index_ = 0;
    Ref<Node> container_;
    Ref<ColorLayer> stripe_;
    Ref<Sprite> vipBackground_;
    std::array<Ref<Label>, 3> labels_;
    Ref<Sprite> lock_;
    Ref<Sprite> vipWord_;
    Ref<NineSlice> hotBar_;
    Ref<NineSlice> hotBarBackground_;
};

}  // namespace morvo
